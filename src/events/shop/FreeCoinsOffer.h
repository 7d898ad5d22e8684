#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Items.h"

namespace lumarix {

/// Coins for an advertisement, every eight hours. Wherever it stands, it shares the one waiting time of the record.
class FreeCoinsOffer final : public Component {
public:
    /// Its button counts among the controls of the view named `hostName`.
    /// `onPaid` runs after the offer has paid and refreshed itself.
    FreeCoinsOffer(Node& parent, std::string_view hostName, Action onPaid = {});

    void OnLocalizationChanged();
    void UpdateCoins3Button();
    static bool IsAvailable();

private:
    void On3CoinsOfferClicked();
    void Pay();

    Node& coins3ButtonSmallActive = Find("coins3ButtonSmallActive");
    Node& coins3ButtonSmallNotActive = Find("coins3ButtonSmallNotActive");
    Label& priceLabel3SmallNotActive = Find("priceLabel3SmallNotActive");
    const Action onPaid;
};

}  // namespace lumarix
