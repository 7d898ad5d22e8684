/*
 * Shows a closing message with a single button that dismisses it.
 */
#include "play/reports/IssuesSuccessView.h"

namespace lumarix {

IssuesSuccessView::IssuesSuccessView() : SplitPopup("IssuesSuccessView") {
    Handle("OnClickContinueButton", [this] { CloseView(); });
}

}  // namespace lumarix
