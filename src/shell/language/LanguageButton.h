#pragma once

#include "core/model/LocalizationType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Items.h"

namespace lumarix {

class LanguageButtonsController;

/// One language, with its flag and its own name for itself.
class LanguageButton final : public Component {
public:
    LanguageButton(Node& parent, LanguageButtonsController& controller, LocalizationType localizationType);

    void SetState(bool isActive);

    const LocalizationType localizationType;

private:
    void OnLanguageButtonClicked();

    LanguageButtonsController& languageButtonsController;
    Plate& mainImage = Find("mainImage");
    Node& selectedImage = Find("selectedImage");
};

}  // namespace lumarix
