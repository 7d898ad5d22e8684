#pragma once

#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/Singleton.h"
#include "platform/Analytics.h"

namespace lumarix {

enum class ConversionNetwork { Social, ShortVideo };

/// The networks on which the game is advertised. They hear only what they are told: nothing is tracked automatically.
class Conversions : public Singleton<Conversions> {
public:
    struct Account {
        std::string appId;
        std::string accessToken;
    };

    virtual ~Conversions() = default;

    virtual void Initialize(ConversionNetwork network, const Account& account,
                            std::function<void(bool isInitialized)> onComplete) = 0;
    /// Tells the network that the app is in use.
    virtual void Activate(ConversionNetwork network) = 0;
    virtual void Track(ConversionNetwork network, const std::string& name, const Parameters& parameters) = 0;
    virtual bool KnowsCurrency(const std::string& currencyIso) const = 0;

    /// False while a screen of the social network hides the game, and true again afterwards.
    Event<bool> GameShown;
};

}  // namespace lumarix
