/*
 * Sorts each press on a pointer area by its duration and its distance, and times the long press
 * alongside.
 */
#include "play/rings/InputArea.h"

#include "engine/Clock.h"
#include "engine/scene/PointerArea.h"

namespace lumarix {

// The handlers capture this, so the object must stay where it is.
InputArea::InputArea(PointerArea& rectTransform) : RectTransform(rectTransform) {
    RectTransform.OnDown = [this](const PointerEvent& event) { OnPointerDown(event); };
    RectTransform.OnDrag = [this](const PointerEvent& event) { OnDrag(event); };
    RectTransform.OnUp = [this](const PointerEvent& event) { OnPointerUp(event); };
}

void InputArea::OnPointerDown(const PointerEvent& eventData) {
    OnItemDown(eventData.position);
    downTime = Clock::GameTime();
    downPosition = eventData.pixels;
    longPress = RectTransform.After(CLICK_LONGPRESS_TIME, [this] { OnLongPress(); });
}

void InputArea::OnDrag(const PointerEvent& eventData) {
    OnItemDragged(eventData.position);
    // Even a tiny drag cancels the long press.
    longPress.Kill();
}

void InputArea::OnPointerUp(const PointerEvent& eventData) {
    // Time is tested before distance: 0.4 seconds without moving is OnItemUp, while 0.2 seconds
    // over 15 pixels is a swipe.
    if (Clock::GameTime() - downTime >= CLICK_SWIPE_TIME)
        OnItemUp();
    else if ((eventData.pixels - downPosition).Length() > CLICK_SWIPE_OFFSET)
        OnItemSwiped();
    else
        OnItemClicked();
    longPress.Kill();
    OnPressEnded();
}

}  // namespace lumarix
