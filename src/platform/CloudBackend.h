#pragma once

#include <memory>
#include <string>

#include "engine/Singleton.h"
#include "platform/CloudAuth.h"
#include "platform/CloudConfig.h"
#include "platform/CloudStorage.h"

namespace lumarix {

/// Which project of the backend an environment is.
struct AppOptions {
    std::string ProjectId;
    std::string AppId;
    std::string ApiKey;
    std::string ContentBucket;
    std::string SavesBucket;
    std::string WebClientId;
};

/// The services of one environment.
struct CloudApp {
    AppOptions Options;
    std::unique_ptr<CloudAuth> auth;
    std::unique_ptr<CloudStorage> storage;
    std::unique_ptr<CloudStorage> storageUsers;
    std::unique_ptr<CloudConfig> remoteConfig;
};

/// The backend that holds accounts, files and configuration.
class CloudBackend : public Singleton<CloudBackend> {
public:
    virtual ~CloudBackend() = default;

    /// What the device lacks for the backend to work; empty when nothing.
    virtual std::string CheckDependencies() const = 0;
    virtual CloudApp CreateApp(const AppOptions& options) = 0;
};

}  // namespace lumarix
