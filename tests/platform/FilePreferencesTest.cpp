#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "platform/desktop/FilePreferences.h"

namespace lumarix {
namespace {

struct StoredPreferences : testing::Test {
    std::optional<std::string> Reread(const std::string& name) {
        engine.Step();
        return FilePreferences(file).Get(name);
    }

    Engine engine{Instant{}, 1};
    const QTemporaryDir folder;
    const std::filesystem::path file = folder.filePath("preferences.json").toStdString();
};

TEST_F(StoredPreferences, ABackgroundWriteNeverOvertakesALaterChange) {
    {
        FilePreferences preferences(file);
        preferences.SetInBackground("kept", "old");
        preferences.Set("kept", "new");
        preferences.SetInBackground("deleted", "back again");
        preferences.Delete("deleted");
    }
    EXPECT_EQ(Reread("kept"), "new");
    EXPECT_EQ(Reread("deleted"), std::nullopt);
}

TEST_F(StoredPreferences, EachDamagedFileIsKeptAside) {
    for (const auto& [damage, aside] : {std::pair{R"({"cut": "sho)", ".damaged"}, {"[1]", ".damaged2"}}) {
        ASSERT_TRUE(WriteFile(file, damage));
        EXPECT_TRUE(FilePreferences(file).Set("name", "value"));
        EXPECT_EQ(ReadFile(file.string() + aside), damage);
        EXPECT_EQ(Reread("name"), "value");
    }
}

TEST_F(StoredPreferences, AFailedWriteSaysSo) {
    FilePreferences preferences(file / "no such folder" / "preferences.json");
    EXPECT_FALSE(preferences.Set("name", "value"));
    const Future<bool> later = preferences.SetInBackground("name", "value");
    engine.Wait(0.1);
    EXPECT_FALSE(later.Result());
}

}  // namespace
}  // namespace lumarix
