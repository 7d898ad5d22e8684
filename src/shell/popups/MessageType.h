/*
 * Lists the messages MessageView can show; their order indexes its table.
 */
#pragma once

namespace lumarix {

enum class MessageType { NoInternet, LastLevel, LowSpace };

}  // namespace lumarix
