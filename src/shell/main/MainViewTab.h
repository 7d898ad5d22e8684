/*
 * Numbers the main view's tabs from 1, in bar order.
 */
#pragma once

namespace lumarix {

enum class MainViewTab { Map = 1, Categories, CalendarEvents, Shop };

}  // namespace lumarix
