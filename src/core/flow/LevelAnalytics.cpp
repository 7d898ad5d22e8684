/*
 * Reports the player's way through the levels to analytics and the marketing networks. At the end
 * of a level the result goes out first, then the detailed counters of the play, then a milestone
 * if a win has reached one. Levels are counted from 0 inside the game and reported from 1. The
 * functions read GameManager, the localization and the game view at the moment of the call, so
 * they must run while these still describe the level in question.
 */
#include "core/flow/LevelAnalytics.h"

#include <fmt/core.h>

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "engine/EnumNames.h"
#include "play/logic/Type1LevelLogicView.h"
#include "play/screen/GameView.h"
#include "services/analytics/FirebaseAnalyticsPlugin.h"
#include "services/analytics/LevelInfo.h"
#include "services/marketing/FacebookPlugin.h"
#include "services/marketing/TenjinPlugin.h"
#include "services/marketing/TiktokPlugin.h"
#include "shell/localization/LocalizationController.h"
#include "shell/views/ViewsManager.h"

namespace lumarix::LevelAnalytics {
namespace {

struct Milestone {
    int levelsPassed;
    bool isAConversion;  ///< The advertising networks hear of it too.
};

// The wins that reach 10 and 50 levels go to Firebase, Facebook and TikTok, while 100 goes to
// Firebase alone.
constexpr Milestone kMilestones[] = {{10, true}, {50, true}, {100, false}};

std::string_view Language() { return NameOf(LocalizationController::Instance->CurrentLocalizationType); }

// A view of the controller's own text, meant to be passed on at once and not kept.
std::string_view Country() { return LocalizationController::Instance->CurrentCountryCode; }

// Joins three sources: the level entry for progress and rating, the counters of the play for
// answers and tips, and the singletons for the player's totals. Numeric flags become booleans
// through the comparison with 0. The designated initializers must keep the order in which
// LevelInfo declares its fields.
LevelInfo DescribePlay(const TaskInfo& taskInfo, const LevelCounters& play) {
    return {.level_filename = taskInfo.TaskName,
            .answer_first_is_correct = play.answer_first_is_correct != 0,
            .answer_second_is_correct = play.answer_second_is_correct != 0,
            .answer_third_is_correct = play.answer_third_is_correct != 0,
            .level_correct_answer_count = play.level_correct_answer_count,
            .level_fail_answer_count = play.level_fail_answer_count,
            .level_non_answer_count = play.level_non_answer_count,
            .level_progress = taskInfo.Progress,
            .level_tips_count = play.level_tips_count,
            .level_category = play.level_category,
            .level_is_skiped = taskInfo.IsSkipped(),
            .level_engagement_time = play.level_engagement_time,
            .level_has_additional_hearts = play.level_has_additional_hearts != 0,
            .level_first_tip_using = play.level_first_tip_using,
            .level_rating = static_cast<int>(taskInfo.PassedState),
            .user_total_level_achived = GameManager::Instance->CurrentLevelIndex,
            .user_score = GameManager::Instance->countOfAllStars,
            .user_engagement_time = GameConfig::Instance->GetEngagementTime()};
}

void LogMilestone(const Milestone& milestone) {
    // The number is part of the event's name, so the milestone of 10 levels is sent as
    // level_achieved_10.
    const std::string name = fmt::format("level_achieved_{0}", milestone.levelsPassed);
    FirebaseAnalyticsPlugin::Instance->LogAnalyticsEvent(name);
    if (!milestone.isAConversion) return;
    FacebookPlugin::Instance->LogEvent(name);
    TiktokPlugin::Instance->LogEvent(name);
}

}  // namespace

void LogLevelActivated(const TaskInfo& taskInfo) {
    FirebaseAnalyticsPlugin::Instance->LogEventLevelActivated(taskInfo.Index + 1, taskInfo.TaskName, Language(),
                                                              Country());
}

// Progress and PassedState are read from the argument, so it must already carry the result of this
// play.
void LogEndLevelEvents(const TaskInfo& taskInfo, bool isWin) {
    const FirebaseAnalyticsPlugin& analytics = *FirebaseAnalyticsPlugin::Instance;
    analytics.LogEventLevelPassed(taskInfo.Index + 1, taskInfo.TaskName, Language(), taskInfo.Progress, Country(),
                                  static_cast<int>(taskInfo.PassedState));
    TenjinPlugin::Instance->LogEventLevelAchieved(taskInfo.Index + 1);
    analytics.LogEventLevelInfo(DescribePlay(taskInfo, *Views().gameView->type1LevelLogic));

    for (const Milestone& milestone : kMilestones) {
        // The match is exact: the first milestone fires when CurrentLevelIndex is 10, with levels
        // 0 to 9 behind the player. Without the isWin test, a level lost while the index stands at
        // 10 would report it again.
        if (isWin && milestone.levelsPassed == GameManager::Instance->CurrentLevelIndex) LogMilestone(milestone);
    }
}

void LogAllLevelsAchieved(int levelIndex) {
    // Tells whether the player came from a level button or went on from within the game.
    const char* category = GameManager::Instance->isLevelStartedFromButton ? "main_page" : "game_page";
    FirebaseAnalyticsPlugin::Instance->LogEventAllLevelAchievement(category, Language(), Country(), levelIndex + 1);
}

}  // namespace lumarix::LevelAnalytics
