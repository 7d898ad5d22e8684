/*
 * Reads levels back through the game manager and reports by logging alone, so a caller learns of
 * problems from the log.
 */
#include "devtools/ContentChecks.h"

#include <set>

#include "core/flow/GameManager.h"
#include "core/model/DiskUtils.h"
#include "engine/Log.h"

namespace lumarix::ContentChecks {

void TestTaskInfosForDuplicates(const std::vector<TaskInfo>& taskInfos, LocalizationType localizationType) {
    for (const TaskInfo& taskInfo : taskInfos) {
        Log::Info("{0}", taskInfo.TaskName);
        const auto task = GameManager::Instance->GetTaskFromExtraByTaskInfoWithLanguage(taskInfo, localizationType);
        if (!task) continue;
        // A new set for each level, so two levels may share a title. One that stands three times
        // in a level is logged twice.
        std::set<std::string> titles;
        for (const QuestionItem& item : task->QuestionItemArray)
            if (!titles.insert(item.Title).second)
                Log::Error("Duplicate! {0} in Task: {1}", item.Title, taskInfo.TaskName);
    }
}

void Test() { Log::Info("{0}", DiskUtils::CheckAvailableSpace()); }

}  // namespace lumarix::ContentChecks
