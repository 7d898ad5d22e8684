#pragma once

#include <map>
#include <string>

#include "engine/Event.h"
#include "engine/Future.h"
#include "engine/Singleton.h"

namespace lumarix {

struct PushMessage {
    using Data = std::map<std::string, std::string>;

    std::string id;  ///< May be empty.
    std::string title;
    std::string body;
    Data data;
};

/// The push service. A request that fails throws where it is awaited.
class PushMessaging : public Singleton<PushMessaging> {
public:
    virtual ~PushMessaging() = default;

    virtual Future<std::string> GetToken() = 0;
    /// Answers with the request's final status.
    virtual Future<std::string> SetSubscribed(const std::string& topic, bool isSubscribed) = 0;
    virtual bool IsAppFocused() const = 0;

    Event<const PushMessage&> MessageReceived;
    /// The data of the message that brought the app to the front, where the system shows messages by itself.
    PushMessage::Data launchData;
};

}  // namespace lumarix
