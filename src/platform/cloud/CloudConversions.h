#pragma once

#include <map>

#include "platform/Conversions.h"

namespace lumarix {

class EventUplink;

/// Conversion events as events of our own cloud, each marked with the network it is meant for.
class CloudConversions final : public Conversions {
public:
    explicit CloudConversions(EventUplink& uplink) : uplink(uplink) {}

    void Initialize(ConversionNetwork network, const Account& account, std::function<void(bool)> onComplete) override;
    void Activate(ConversionNetwork network) override { Track(network, "activate_app", {}); }
    void Track(ConversionNetwork network, const std::string& name, const Parameters& parameters) override;
    bool KnowsCurrency(const std::string& currencyIso) const override;

private:
    EventUplink& uplink;
    std::map<ConversionNetwork, Account> accounts;
};

}  // namespace lumarix
