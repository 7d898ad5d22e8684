#pragma once

#include "shell/language/LanguageButtonsController.h"
#include "shell/views/Popup.h"

namespace lumarix {

/// Lists every language that the short popup does not.
class SelectLanguageFullView final : public SplitPopup {
public:
    SelectLanguageFullView();

    void ShowView();
    void OnCloseButtonClicked();

private:
    ScrollView& scrollRect = Find("scrollRect");
    LanguageButtonsController languageButtonsController{Find("scroolContentRect"), true};
};

}  // namespace lumarix
