#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Items.h"

namespace lumarix {

/// The screen of the stand-in advertising service. As on a phone, the game is paused for as long as it is up.
class AdScreen final : public Component {
public:
    struct Page {
        std::string title;
        std::string text;
        std::string buttonText{};  ///< Empty for no button.
        Action onButton{};
        Action onWatched{};  ///< A page that has this counts down to it.
        Action onClosed{};
    };

    AdScreen();

    bool IsOpen() const { return Root().IsActive(); }
    void Show(Page shown);
    void SetButtonText(const std::string& text);

private:
    void Click() const { Invoke(page.onButton); }
    void Close();
    void SetOpen(bool isOpen);
    Routine Play();

    Rig& mascot = Find("mascot");
    Node& countdown = Find("countdown");
    Label& secondsLeft = Find("secondsLeft");
    Plate& progress = Find("progress");
    Node& watchedMark = Find("watchedMark");
    Page page;
    RoutineHandle playing{Segment::Realtime};
};

}  // namespace lumarix
