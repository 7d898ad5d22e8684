#pragma once

#include "platform/CloudBackend.h"

namespace lumarix {

/// The backend through its public REST interfaces, which the local cloud and a hosted project both speak.
class RestBackend final : public CloudBackend {
public:
    std::string CheckDependencies() const override;
    CloudApp CreateApp(const AppOptions& options) override;
};

}  // namespace lumarix
