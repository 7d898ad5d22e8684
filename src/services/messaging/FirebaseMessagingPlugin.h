#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/model/LocalizationType.h"
#include "engine/Owner.h"
#include "engine/Singleton.h"

namespace lumarix {

struct PushMessage;

/// Keeps the install subscribed to the global push topic and to the one of its language, and takes in the messages.
class FirebaseMessagingPlugin : public Singleton<FirebaseMessagingPlugin>, Owner {
public:
    void Init();
    void RunSubscribeToAllTopicsAtStart();
    /// Moves the language topics to the current language.
    void UpdateSubscriptionToAllTopics();
    /// Hands over, once, the data of the message that brought the app to the front.
    void GetFirebaseNotificationIntentData();

    /// None before the first answer, and empty after a failed one. Never to be logged or shown.
    std::optional<std::string> FCMToken;

private:
    void GetFCMToken();
    Routine GetFCMTokenCoroutine();
    Routine SubscribeToAllTopicsAtStart();
    void UnSubscribeFromAllLanguageSpecificTopics();
    void SubscribeToTopic(const std::string& topic);
    void UnSubscribeFromTopic(const std::string& topic);
    void OnMessageReceived(const PushMessage& message);

    bool isSubscribed = false;
    std::vector<std::string> tmpNotificationIdsRecived;
    LocalizationType tmpLocalizationType = LocalizationType::None;  ///< Of the last language subscription.

    RoutineHandle tokenRequest;
    RoutineHandle subscriptions{Segment::Update, Overlap::Queue};
    RoutineHandle unsubscriptions{Segment::Update, Overlap::Queue};
    RoutineHandle startUpSubscription;
};

}  // namespace lumarix
