#pragma once

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Items.h"

namespace lumarix {

/// The hint button of a level: it spends a hint, or offers more when there is none.
class HintButtonHelper final : public Component {
public:
    explicit HintButtonHelper(Node& parent);

    void Construct();
    void SetupButton();

    Button& hintButton = Found{Root()};
    Action OnUseHint;

private:
    void SetButtonAvailable();
    void SetButtonNotAvailable();
    void OnClickUseHint();
    void OnClickShowHintPopup();

    const Sprite hintAvailable = Sprite::Art("play/hintAvailable");
    const Sprite hintNotAvailable = Sprite::Art("play/hintNotAvailable");
    Image& hintImage = Find("hintImage");
    Label& amountOfHints = Find("amountOfHints");
    Node& moreMark = Find("moreMark");
};

}  // namespace lumarix
