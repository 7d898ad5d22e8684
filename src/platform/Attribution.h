#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/Singleton.h"

namespace lumarix {

/// The service that knows which campaign brought an install, and learns what the install is worth.
class Attribution : public Singleton<Attribution> {
public:
    using Info = std::map<std::string, std::string>;

    virtual ~Attribution() = default;

    virtual void Connect(const std::string& apiKey, const std::string& customerUserId, const std::string& store) = 0;
    /// A request that fails is never answered.
    virtual void GetAttributionInfo(std::function<void(const Info&)> onAnswer) = 0;
    virtual void SendEvent(const std::string& name, const std::string& value) = 0;
    virtual void SendAdImpression(const std::string& json) = 0;
};

}  // namespace lumarix
