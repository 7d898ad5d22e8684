#pragma once

#include "engine/scene/Component.h"

namespace lumarix {

/// What is drawn over what, from the back. Within a layer the popup opened last is in front.
enum class Layer { Main, Detail, Level, Result, Popup, Loading, System, Overlay };

/// A screen or a popup: a component that covers the canvas and is reached through `ViewsManager`.
class View : public Component {
public:
    /// Runs each time all views are built, that is at start-up and at every in-app restart.
    virtual void Construct() { OnLocalizationChanged(); }
    virtual void OnLocalizationChanged() { TranslateLabels(); }

    bool IsActive() const { return container.Alpha() > kOpenAlpha; }
    void SetLayer(Layer layer) { container.SetSortingOrder(static_cast<int>(layer)); }

    CanvasGroup& container;

protected:
    View(std::string_view layout, Layer layer);

private:
    static constexpr double kOpenAlpha = 0.1;
};

}  // namespace lumarix
