#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/model/AdScheme.h"
#include "core/model/CalendarEventsInfo.h"
#include "core/model/CategoriesListInfo.h"
#include "core/model/LevelsScheme.h"
#include "core/model/LocalizationType.h"
#include "core/model/SocialType.h"
#include "core/model/TasksDifficultyMapping.h"
#include "engine/Owner.h"
#include "engine/Singleton.h"

namespace lumarix {

/// Every value that can change without an update of the app. No getter hands out anything it has not checked.
class FirebaseRemoteConfigPlugin : public Singleton<FirebaseRemoteConfigPlugin>, Owner {
public:
    using RemoteContentMap = OrderedMap<std::string, std::string>;

    void SetDefaults();
    /// Start it on `handleFetchDataCoroutine`.
    Routine FetchDataCoroutine();
    void Reset() { IsFetched = false; }

    // These parse the live value at every call.
    TasksDifficultyMapping GetTasksDifficultyMapping() const;
    CategoriesListInfo GetCategoriesListInfo() const;
    AdScheme GetAdScheme() const;
    CalendarEventsInfo GetCalendarEventsInfo() const;
    RemoteContentMap GetRemoteContentMap() const;
    LevelsScheme GetLevelsScheme(LocalizationType localizationType, const std::string& countryCode) const;
    std::optional<LevelsScheme> GetDefaultLevelsScheme(LocalizationType localizationType,
                                                       const std::string& countryCode) const;

    // An empty list or text stands for none.
    std::vector<std::string> GetBrokenQuestions() const;
    std::vector<std::string> GetTestDevices() const;
    std::string GetSupportEmail() const;
    std::string GetUserReportEndpoint() const;
    std::string GetSocialLink(SocialType socialType) const;

    // A number out of its range is reported and gives 0. A flag is on at 2.
    int GetSkipProLevel() const;
    int GetNoAnyAdsForUsersWhoMadeAnyPurchase() const;
    int GetPrivacyPolicyAndTermsOfUseVersion() const;
    int GetAppAndroidLastBuildNumber() const;
    int GetAppIOSLastBuildNumber() const;
    int GetAppLastBuildNumber() const { return GetAppAndroidLastBuildNumber(); }

    bool IsFetched = false;
    RoutineHandle handleFetchDataCoroutine;

private:
    template <class Parse>
    auto ReadJson(const std::string& key, Parse parse) const;
    Routine Activate(Instant fetchTime);
    std::vector<std::string> List(const char* key) const;
    int Number(const char* key, std::string_view label, int lowest, int highest) const;

    std::map<std::string, std::string> defaults;
    // The scalar keys as of the last activation.
    std::map<std::string, std::string> texts;
    std::map<std::string, int> numbers;
};

}  // namespace lumarix
