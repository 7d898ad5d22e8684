#pragma once

#include "devtools/FastDownloader.h"

namespace lumarix {

/// Empties the level cache and fetches the content anew in every language, to prove that all of it is there and
/// readable. Each run shows its log in the test menu's console and ends with a verdict. One runs at a time.
class BulkPreload {
public:
    void LoadFromRemoteStorageAllQuestions() { running.Start(Judged(&BulkPreload::LoadAllFromStorageCor)); }
    void LoadFromRemoteStorageFirstQuestions() { running.Start(Judged(&BulkPreload::LoadFirstFromStorageCor)); }
    void LoadFromRemoteStorageUniqueQuestions() { running.Start(Judged(&BulkPreload::LoadUniqueFromStorageCor)); }

private:
    using LevelSource = std::vector<int> (*)(LocalizationType);
    /// Tells its time from the start it is given.
    using Run = Routine (BulkPreload::*)(double start);

    Routine Judged(Run run);
    Routine LoadAllFromStorageCor(double start);
    Routine LoadFirstFromStorageCor(double start);
    Routine LoadUniqueFromStorageCor(double start);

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
