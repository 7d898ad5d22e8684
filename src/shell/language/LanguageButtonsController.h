#pragma once

#include <memory>
#include <vector>

#include "shell/language/LanguageButton.h"

namespace lumarix {

/// Shows, orders and marks the language buttons of one popup: the suggested languages, or all the others.
class LanguageButtonsController {
public:
    LanguageButtonsController(Node& list, bool isSelectLanguageFullView);

    void UpdateLanguageButtons();
    void UpdateLanguageButtonsState();

    const bool isSelectLanguageFullView;

private:
    std::vector<std::unique_ptr<LanguageButton>> languageButtons;
};

}  // namespace lumarix
