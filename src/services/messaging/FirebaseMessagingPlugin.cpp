/*
 * Fetches the push token, keeps the topic subscriptions in line with the chosen language and
 * passes the type of incoming messages to NotificationsManager. Init requests the token, and only
 * a successful answer starts the topic setup from there. That setup joins the global topics,
 * leaves the topic of each available language and then joins the current one. Joining and leaving
 * run in two separate queues, so the setup waits for one to drain before it fills the other. A
 * later language change goes through UpdateSubscriptionToAllTopics, which relies on the language
 * remembered in tmpLocalizationType.
 */
#include "services/messaging/FirebaseMessagingPlugin.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/Strings.h"
#include "platform/PushMessaging.h"
#include "shell/localization/LocalizationController.h"
#include "shell/notifications/NotificationsManager.h"

namespace lumarix {
namespace {

constexpr std::array topicKeys = {"important"};
constexpr std::array topicKeysLanguageSpecific = {"general"};
constexpr const char* kTypeKey = "type";

LocalizationType CurrentLanguage() { return LocalizationController::Instance->CurrentLocalizationType; }

// The stem "general" with a language named English gives "general_english". Joining and leaving
// both build the name here, so they agree on it.
std::string LanguageTopic(const std::string& stem, LocalizationType language) {
    return stem + "_" + ToLower(NameOf(language));
}

// The topic is taken by value because the routine outlives the call that started it. Errors end
// here in the log, so one failed topic does not keep the others from being tried.
Routine SetSubscribed(std::string topic, bool isOn) {
    try {
        const std::string status = co_await PushMessaging::Instance->SetSubscribed(topic, isOn);
        Log::Info("{0} {1} successfully: {2}", isOn ? "Subscribed to" : "UnSubscribed from", topic, status);
    } catch (const std::exception& error) {
        Log::Error("{0} topic {1} encountered an error: {2}", isOn ? "Subscription to" : "UnSubscription from", topic,
                   error.what());
    }
}

// The condition keeps a reference to the handle, which must therefore outlive the wait. The
// callers pass members of the plugin.
Until Drained(const RoutineHandle& queue) {
    return Until([&queue] { return !queue.IsRunning(); });
}

}  // namespace

void FirebaseMessagingPlugin::Init() {
    GetFCMToken();
    // The exchange sets the flag and returns its old value, so repeated calls ask for the token
    // again but add the message handler once. A second handler would run OnMessageReceived twice
    // for each message.
    if (std::exchange(isSubscribed, true)) return;
    PushMessaging::Instance->MessageReceived.Subscribe(
        *this, [this](const PushMessage& message) { OnMessageReceived(message); });
}

void FirebaseMessagingPlugin::GetFCMToken() { tokenRequest.Start(GetFCMTokenCoroutine()); }

Routine FirebaseMessagingPlugin::GetFCMTokenCoroutine() {
    try {
        FCMToken = co_await PushMessaging::Instance->GetToken();
    } catch (const std::exception& error) {
        Log::Error("GetFCMTokenCoroutine encountered an error: {0}", error.what());
        // The early return after a failure also skips the topic setup below.
        FCMToken = "";
        co_return;
    }
    Log::Info("FCMToken got successfully");
    RunSubscribeToAllTopicsAtStart();
}

void FirebaseMessagingPlugin::RunSubscribeToAllTopicsAtStart() {
    startUpSubscription.Start(SubscribeToAllTopicsAtStart());
}

Routine FirebaseMessagingPlugin::SubscribeToAllTopicsAtStart() {
    Log::Info("SubscribeToAllTopicsAtStart");
    tmpLocalizationType = CurrentLanguage();
    for (const char* topic : topicKeys) SubscribeToTopic(topic);
    co_await Drained(subscriptions);
    // The service cannot be asked which topics an earlier run left behind.
    UnSubscribeFromAllLanguageSpecificTopics();
    // The current language's topic is among those being left, so it may be joined only when the
    // last removal has finished. Otherwise a late removal could undo the new subscription.
    co_await Drained(unsubscriptions);
    for (const char* stem : topicKeysLanguageSpecific) SubscribeToTopic(LanguageTopic(stem, CurrentLanguage()));
    co_await Drained(subscriptions);
}

void FirebaseMessagingPlugin::UnSubscribeFromAllLanguageSpecificTopics() {
    for (const char* stem : topicKeysLanguageSpecific)
        for (const LocalizationType language : LocalizationController::AvailableLocalizations)
            UnSubscribeFromTopic(LanguageTopic(stem, language));
}

void FirebaseMessagingPlugin::UpdateSubscriptionToAllTopics() {
    Log::Info("UpdateSubscriptionToAllTopics");
    for (const char* stem : topicKeysLanguageSpecific) {
        // The two queues race, so leaving and joining the same topic could end outside it.
        if (tmpLocalizationType != CurrentLanguage()) UnSubscribeFromTopic(LanguageTopic(stem, tmpLocalizationType));
        SubscribeToTopic(LanguageTopic(stem, CurrentLanguage()));
    }
    // Set after the loop, since every stem has to compare with, and leave, the same previous
    // language.
    tmpLocalizationType = CurrentLanguage();
}

void FirebaseMessagingPlugin::SubscribeToTopic(const std::string& topic) {
    subscriptions.Start(SetSubscribed(topic, true));
}

void FirebaseMessagingPlugin::UnSubscribeFromTopic(const std::string& topic) {
    unsubscriptions.Start(SetSubscribed(topic, false));
}

void FirebaseMessagingPlugin::OnMessageReceived(const PushMessage& message) try {
    Log::Info("OnMessageReceived Android: App isFocused = {0}",
              PushMessaging::Instance->IsAppFocused() ? "True" : "False");
    Log::Info("Received a new push notification: Title: {0} Body:{1}", message.title, message.body);
    // An id that was seen before is dropped. Messages without an id are not remembered, so each of
    // them is handled.
    if (std::ranges::count(tmpNotificationIdsRecived, message.id) > 0) return;
    if (!message.id.empty()) tmpNotificationIdsRecived.push_back(message.id);
    if (message.data.contains(kTypeKey))
        NotificationsManager::Instance->RunOnSuccessMessageReceived(message.data.at(kTypeKey));
} catch (const std::exception& error) {
    Log::Error("{0}", error.what());
}

void FirebaseMessagingPlugin::GetFirebaseNotificationIntentData() try {
    // Extracting removes the entry from the launch data, so a second call finds nothing and
    // returns at the check below.
    const auto type = PushMessaging::Instance->launchData.extract(kTypeKey);
    if (!type) return;
    Log::Info("Received a new push notification data: type={0}", type.mapped());
    NotificationsManager::Instance->RunOnSuccessMessageReceived(type.mapped());
} catch (const std::exception& error) {
    Log::Error("{0}", error.what());
}

}  // namespace lumarix
