#pragma once

#include <map>
#include <string>

#include "engine/Future.h"
#include "engine/Time.h"

namespace lumarix {

/// The remote configuration of one environment. Fetched values count once activated, and then outlast the app.
class CloudConfig {
public:
    using Values = std::map<std::string, std::string>;
    enum class FetchStatus { Success, Throttled, Error };
    struct FetchInfo {
        FetchStatus status;
        Instant time{};  ///< Of the fetch, or the end of the throttling.
    };

    virtual ~CloudConfig() = default;

    virtual void SetDefaults(Values values) = 0;
    virtual Future<FetchInfo> FetchAsync() = 0;
    /// Tells whether there was anything new.
    virtual Future<bool> ActivateAsync() = 0;
    /// The activated value, else the default, else an empty text.
    virtual std::string GetValue(const std::string& key) const = 0;
};

}  // namespace lumarix
