/*
 * Writes preferences to a file in a temporary folder and mostly reads them back through a new
 * `FilePreferences`, so that the checks see the disk and not the memory of the writer. Writes are
 * made to fail by a path whose folder is missing or by a size limit on the process. Results of
 * background writes are looked at only after the engine has run.
 */
#include <QTemporaryDir>
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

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
    // Built from `folder`, so it must stay declared below it.
    const std::filesystem::path file = folder.filePath("preferences.json").toStdString();
};

// Each entry gets a background write and then a direct change, and the later change must win, so
// `deleted` has to stay absent. The inner block destroys the writer before the file is read again.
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
    // `[1]` is valid JSON but no object, and counts as damage too. The copy from the first round
    // still exists in the second, which therefore has to use `.damaged2`.
    for (const auto& [damage, aside] : {std::pair{R"({"cut": "sho)", ".damaged"}, {"[1]", ".damaged2"}}) {
        ASSERT_TRUE(WriteFile(file, damage));
        EXPECT_TRUE(FilePreferences(file).Set("name", "value"));
        EXPECT_EQ(ReadFile(file.string() + aside), damage);
        EXPECT_EQ(Reread("name"), "value");
    }
}

/// Files of this process cannot grow past the limit while it lives, as on a disk that is nearly full.
class NearlyFullDisk {
public:
    // Growing a file past the limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write fails with an error instead.
    explicit NearlyFullDisk(rlim_t bytes) : unlimited(Limit()), ignored(std::signal(SIGXFSZ, SIG_IGN)) {
        rlimit limit = unlimited;
        // Only the soft limit drops, because an unprivileged process could not raise a lowered
        // hard limit again.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~NearlyFullDisk() {
        setrlimit(RLIMIT_FSIZE, &unlimited);
        std::signal(SIGXFSZ, ignored);
    }

private:
    static rlimit Limit() {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        return limit;
    }

    const rlimit unlimited;
    void (*const ignored)(int);
};

TEST_F(StoredPreferences, AFullDiskLeavesTheOldFileWhole) {
    FilePreferences preferences(file);
    ASSERT_TRUE(preferences.Set("record", std::string(3000, 'o')));
    const std::optional<std::string> before = ReadFile(file);
    bool isStored = true;
    {
        // The old file would fit with 100 bytes to spare, but the 100,000 new ones do not. The
        // limit binds the whole process, so it is lifted at the end of this block, before the
        // checks.
        const NearlyFullDisk disk(before->size() + 100);
        isStored = preferences.Set("record", std::string(100'000, 'n'));
    }
    EXPECT_FALSE(isStored);
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_EQ(Reread("record"), std::string(3000, 'o'));
}

TEST_F(StoredPreferences, AFailedWriteSaysSo) {
    FilePreferences preferences(file / "no such folder" / "preferences.json");
    EXPECT_FALSE(preferences.Set("name", "value"));
    const Future<bool> later = preferences.SetInBackground("name", "value");
    engine.Wait(0.1);
    EXPECT_FALSE(later.Result());
}

TEST_F(StoredPreferences, AChangeThatCannotBeStoredInTheBackgroundIsTakenBack) {
    const struct {
        const char* story;
        std::optional<std::string> before;
        std::optional<std::string> meanwhile;
        std::optional<std::string> after;
    } cases[] = {
        {"an entry that was there", "old", {}, "old"},
        {"a new entry", {}, {}, std::nullopt},
        {"an entry changed again since", "old", "newer", "newer"},
    };
    for (const auto& [story, before, meanwhile, after] : cases) {
        FilePreferences preferences(file / "no such folder" / "preferences.json");
        // This write cannot reach the disk either, yet its value is expected to stay in memory.
        // That is why a failed background write falls back to "old", but must leave "newer" alone.
        if (before) preferences.Set("name", *before);
        preferences.SetInBackground("name", "new");
        if (meanwhile) preferences.Set("name", *meanwhile);
        engine.Wait(0.1);
        EXPECT_EQ(preferences.Get("name"), after) << story;
    }
}

}  // namespace
}  // namespace lumarix
