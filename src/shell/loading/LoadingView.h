#pragma once

#include "shell/views/View.h"

namespace lumarix {

enum class LoadingViewType { Simple, SimpleWithAdviceBlock };

/// Covers the game while it starts, and while a level or an account operation is being prepared.
class LoadingView final : public View {
public:
    LoadingView();

    void OnLocalizationChanged() override;

    /// With delayed actions, a long wait first changes the title and later offers a way back.
    void ShowView(LoadingViewType loadingViewType, bool withDelayedActions);
    void CloseView();

private:
    void OnClickBackButton();
    void KillDelayedActions();

    Image& backgroundImage = Find("backgroundImage");
    Label& label = Find("label");
    Button& backButton = Find("backButton");
    Label& cultureText = Find("cultureText");
    Node& adviceBlock = Find("adviceBlock");
    Label& adviceText = Find("adviceText");

    const Sprite background1 = backgroundImage.GetSprite();
    Tween longTitleAction;
    Tween backButtonAction;
};

}  // namespace lumarix
