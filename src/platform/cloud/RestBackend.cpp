/*
 * Checks that the configured services can be reached with the TLS support at hand, then builds one
 * app's clients. Both storage clients share the app's single sign-in client, and the project id in
 * the file names keeps the stored state of different projects apart.
 */
#include "platform/cloud/RestBackend.h"

#include <QSslSocket>

#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/cloud/RestAuth.h"
#include "platform/cloud/RestConfig.h"
#include "platform/cloud/RestStorage.h"

namespace lumarix {

std::string RestBackend::CheckDependencies() const {
    // TLS is needed only if an address starts with "https:", so a plain local set-up passes
    // without it.
    for (const char* setting : {"cloud.authUrl", "cloud.tokenUrl", "cloud.storageUrl", "cloud.configUrl"})
        if (Settings::Text(setting).starts_with("https:") && !QSslSocket::supportsSsl()) return "UnavailableTls";
    return {};
}

CloudApp RestBackend::CreateApp(const AppOptions& options) {
    const std::filesystem::path& folder = Device::Instance->facts.dataFolder;
    auto auth = std::make_unique<RestAuth>(options.ApiKey, folder / ("sign-in." + options.ProjectId + ".json"));
    // The storages refer to the object itself, which stays where it is when its unique_ptr is
    // moved below.
    auto content = std::make_unique<RestStorage>(options.ContentBucket, *auth);
    auto saves = std::make_unique<RestStorage>(options.SavesBucket, *auth);
    auto config = std::make_unique<RestConfig>(options, folder / ("config." + options.ProjectId + ".json"));
    return {options, std::move(auth), std::move(content), std::move(saves), std::move(config)};
}

}  // namespace lumarix
