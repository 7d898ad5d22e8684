/*
 * Writes JSON to a temporary file and loads `Settings` from it, then checks either the static
 * lookups or the message of the exception thrown while loading.
 */
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "engine/Files.h"
#include "platform/Settings.h"

namespace lumarix {
namespace {

struct SettingsFile : testing::Test {
    std::filesystem::path Holding(std::string_view text) const {
        const std::filesystem::path file = folder.filePath("settings.json").toStdString();
        EXPECT_TRUE(WriteFile(file, text));
        return file;
    }

    const QTemporaryDir folder;
};

TEST_F(SettingsFile, OverridesKeyByKey) {
    // Two hex digits make one byte, so these 16 digits give 8 letters. The file leaves out
    // `saves.iv`, which must still have its 8 bytes.
    const Settings settings(Holding(R"({"saves": {"key": "4142434445464748"}})"));
    EXPECT_EQ(Settings::Bytes("saves.key"), "ABCDEFGH");
    EXPECT_EQ(Settings::Bytes("saves.iv").size(), 8U);
}

TEST_F(SettingsFile, ABadSettingIsNamed) {
    // The message must contain the full dotted key. Text that does not parse has no key to blame,
    // so there the file's name is expected.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"saves": {"key": "4142"}})", "saves.key"},
        {R"({"saves": {"iv": 7}})", "saves.iv"},
        {R"({"saves": {"pepper": "x"}})", "saves.pepper"},
        {R"({"deepLinks": {"xorKey": "not hex, this one"}})", "deepLinks.xorKey"},
        {R"({"cloud": {"authUrl": "nowhere"}})", "cloud.authUrl"},
        {R"({"testMode": {"devices": [1]}})", "testMode.devices"},
        {"{", "settings.json"},
    };
    for (const auto& [text, name] : cases)
        EXPECT_THAT([file = Holding(text)] { const Settings settings(file); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(name)));
}

}  // namespace
}  // namespace lumarix
