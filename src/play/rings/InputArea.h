#pragma once

#include "engine/Event.h"
#include "engine/Owner.h"
#include "engine/scene/Pointer.h"

namespace lumarix {

class PointerArea;

/// Tells what a finger meant: a tap, a swipe, a drag, a long press, or letting go after holding on.
class InputArea {
public:
    static constexpr double CLICK_SWIPE_OFFSET = 10;  ///< Pixels.
    static constexpr double CLICK_SWIPE_TIME = 0.33;
    static constexpr double CLICK_LONGPRESS_TIME = 0.5;

    explicit InputArea(PointerArea& rectTransform);
    InputArea(const InputArea&) = delete;
    InputArea& operator=(const InputArea&) = delete;

    PointerArea& RectTransform;

    /// Both give a world position.
    Event<Vec2> OnItemDown;
    Event<Vec2> OnItemDragged;
    /// Every press ends in exactly one of these three.
    Event<> OnItemClicked;
    Event<> OnItemSwiped;
    Event<> OnItemUp;

protected:
    ~InputArea() = default;

    virtual void OnLongPress() {}
    virtual void OnPressEnded() {}

private:
    void OnPointerDown(const PointerEvent& eventData);
    void OnDrag(const PointerEvent& eventData);
    void OnPointerUp(const PointerEvent& eventData);

    Vec2 downPosition;
    double downTime = 0;
    Tween longPress;
};

}  // namespace lumarix
