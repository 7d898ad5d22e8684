#pragma once

#include "devtools/FastDownloader.h"

namespace lumarix {

/// Empties the level cache and fetches the content anew in every language, to prove that all of it is there and
/// readable. Each run shows its log in the test menu's console and ends with a verdict. One runs at a time.
class BulkPreload {
public:
    void LoadFromRemoteStorageAllQuestions() { running.Start(Judged(LoadAllFromStorageCor())); }
    void LoadFromRemoteStorageFirstQuestions() { running.Start(Judged(LoadFirstFromStorageCor())); }
    void LoadFromRemoteStorageUniqueQuestions() { running.Start(Judged(LoadUniqueFromStorageCor())); }

private:
    using LevelSource = std::vector<int> (*)(LocalizationType);

    static Routine Judged(Routine run);
    Routine LoadAllFromStorageCor();
    Routine LoadFirstFromStorageCor();
    Routine LoadUniqueFromStorageCor();

    /// The first levels of every scheme; all of them for a count below 1.
    Routine FastLoadTasksCor(int countOfTasks);
    Routine LoadCategoryTasksCor();
    Routine LoadUniqueTasksCoroutine();
    Routine LoadCalendarEventsTasksCor();
    Routine LoadInEveryLanguage(std::string_view kind, LevelSource source);

    FastDownloader downloader;
    RoutineHandle running;
};

}  // namespace lumarix
