#include "core/model/LevelsSchemeHelpers.h"

#include <deque>
#include <unordered_map>

#include "engine/EnumNames.h"
#include "engine/Strings.h"

namespace lumarix::LevelsSchemeHelpers {
namespace {

ItemState StateOfPlayed(const CardModelData& card) {
    if (card.Progress() == 1) return ItemState::done;
    return card.IsSkiped ? ItemState::skiped : ItemState::passed;
}

/// The levels of one kind, pro or normal, lined up for the slots of that kind.
class LevelQueue {
public:
    void Add(TaskInfo level) {
        firstPositions.try_emplace(level.TaskName, pool.size());
        pool.push_back(std::move(level));
    }

    /// Moves the card's level out of the pool and behind the played ones, if the player is through with it.
    void TryCutAndPasteLevel(const CardModelData& card) {
        if (card.IsLucrative && !card.IsSkiped) return;
        const auto found = firstPositions.extract(card.Name);
        if (!found) return;

        TaskInfo& level = pool[found.mapped()];
        level.ItemState = StateOfPlayed(card);
        level.Progress = card.Progress();
        order.push_back(found.mapped());
    }

    /// Lines up the levels that are still to be played behind the played ones.
    void Join() {
        for (std::size_t i = 0; i < pool.size(); ++i) {
            if (pool[i].ItemState == ItemState::closed) order.push_back(i);
        }
    }

    TaskInfo TakeFirst() {
        TaskInfo level = std::move(pool[order.front()]);
        order.pop_front();
        return level;
    }

private:
    std::vector<TaskInfo> pool;
    std::unordered_map<std::string, std::size_t> firstPositions;
    std::deque<std::size_t> order;
};

/// A pro level never holds the player up: it opens together with the next normal one, which is the current level.
int OpenNextLevels(std::vector<TaskInfo>& levels) {
    for (int i = 0; i < std::ssize(levels); ++i) {
        if (levels[i].ItemState != ItemState::closed) continue;
        levels[i].ItemState = ItemState::playing;
        if (!levels[i].IsPro) return i;
    }
    return static_cast<int>(levels.size());
}

}  // namespace

LevelList ConvertToTaskInfoArray(const std::vector<std::string>& taskNameArray, const CardMap& cardModelArray) {
    LevelQueue pro;
    LevelQueue normal;
    for (TaskInfo& level : ConvertSchemeToTaskInfoList(taskNameArray))
        (level.IsPro ? pro : normal).Add(std::move(level));
    for (LevelQueue* queue : {&pro, &normal}) {
        for (const auto& [name, card] : cardModelArray) queue->TryCutAndPasteLevel(card);
        queue->Join();
    }

    LevelList list;
    std::unordered_map<std::string_view, int> firstSlots;
    for (const std::string& entry : taskNameArray) {
        TaskInfo level = (Contains(entry, proPrefix) ? pro : normal).TakeFirst();
        level.Index = firstSlots.try_emplace(entry, static_cast<int>(list.taskInfos.size())).first->second;
        list.taskInfos.push_back(std::move(level));
    }
    list.currentIndex = OpenNextLevels(list.taskInfos);
    return list;
}

std::vector<TaskInfo> ConvertSchemeToTaskInfoList(const std::vector<std::string>& taskNameArray) {
    std::vector<TaskInfo> levels;
    for (const std::string& entry : taskNameArray) {
        const std::string name = Replace(entry, proPrefix, "");
        levels.push_back(
            {.TaskName = name, .TaskId = GetTaskIdFromTaskName(name), .IsPro = Contains(entry, proPrefix)});
    }
    return levels;
}

std::string GetTaskIdFromTaskName(std::string_view taskName) {
    std::string id = Replace(std::string(taskName), "Task", "");
    for (const LocalizationType language : kAllLanguages) id = Replace(std::move(id), NameOf(language), "");
    return Replace(id, "_", "");
}

}  // namespace lumarix::LevelsSchemeHelpers
