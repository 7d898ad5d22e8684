#pragma once

#include "shell/popups/MessageType.h"

/// What the online services show of themselves. Each does nothing when the screen is that way already.
namespace lumarix::ServiceScreens {

void ShowLoading();
void CloseLoading();
/// A message that is open stays, whichever it is.
void ShowMessage(MessageType type);

}  // namespace lumarix::ServiceScreens
