/*
 * Declares a configuration client with three layers of values: defaults from the game, active ones
 * from the service, and fetched ones that wait for activation.
 */
#pragma once

#include <filesystem>
#include <optional>

#include "engine/Owner.h"
#include "platform/CloudBackend.h"
#include "platform/HttpTypes.h"

namespace lumarix {

/// The client of the remote-configuration service.
class RestConfig final : public CloudConfig, Owner {
public:
    RestConfig(AppOptions options, std::filesystem::path activeFile);

    void SetDefaults(Values values) override { defaults = std::move(values); }
    Future<FetchInfo> FetchAsync() override { return Launch(Fetch()); }
    Future<bool> ActivateAsync() override;
    std::string GetValue(const std::string& key) const override;

private:
    HttpRequest FetchRequest() const;
    RoutineOf<FetchInfo> Fetch();
    FetchInfo Accept(const HttpResponse& response);
    RoutineOf<bool> Activate();

    const AppOptions options;
    const std::filesystem::path activeFile;
    Values defaults;
    Values active;
    // Empty when no fetch is waiting, which differs from a fetch that brought an empty map: the
    // latter can still clear the active values.
    std::optional<Values> fetched;
};

}  // namespace lumarix
