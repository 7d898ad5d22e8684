/*
 * Collects a reason and a description for a faulty question and sends them by one of two channels.
 * Every change to either input passes through ActivateSendButton, so the button is enabled only
 * while both are filled in. Sending does not wait for an outcome: the thanks follow as soon as the
 * popup closes.
 */
#include "play/reports/IssuesView.h"

#include "play/reports/IssuesSuccessView.h"
#include "play/reports/OrvellUserReportPlugin.h"
#include "services/analytics/FirebaseAnalyticsPlugin.h"
#include "services/connectivity/InternetConnectionManager.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

IssuesView::IssuesView() : BlurPopup("IssuesView", Entrance::Scale) {
    HANDLE(SelectReason);
    HANDLE(OnClickSendReportButton);
    Handle("OnClickCloseButton", [this] { CloseView(); });
    reportDescription.Changed.Subscribe(*this, [this] { ActivateSendButton(); });
}

void IssuesView::ShowView(std::string levelTaskName, int levelIndex, std::string pairOnRings) {
    taskName = std::move(levelTaskName);
    index = levelIndex;
    wheelInfo = std::move(pairOnRings);
    reportDescription.SetText("");
    // Resets the toggles and, with the text already emptied, leaves the send button disabled.
    SelectReason(ProblemType::None);
    Open();
}

void IssuesView::SelectReason(ProblemType reason) {
    selectedReason = reason;
    for (size_t button = 0; button < issueTogglesImage.size(); ++button) {
        // Value 0 is None and has no toggle, so toggle n stands for value n + 1: the third toggle,
        // at position 2, is Formulation. For None no toggle matches and all are cleared.
        const bool isSelected = reason == static_cast<ProblemType>(button + 1);
        issueTogglesImage[button]->SetLook(isSelected);
        issueTicks[button]->SetActive(isSelected);
    }
    ActivateSendButton();
}

void IssuesView::ActivateSendButton() { sendReportButton.interactable = CouldSendReport(); }

bool IssuesView::CouldSendReport() const {
    return selectedReason != ProblemType::None && !reportDescription.Text().empty();
}

void IssuesView::OnClickSendReportButton() {
    SendReport();
    CloseView([] { Views().issuesSuccessView->ShowView(); });
}

void IssuesView::SendReport() const {
    // The index is zero-based, while reports count levels from 1. Offline the report becomes an
    // analytics event, and that route alone carries wheelInfo.
    const ProblemReport report{index + 1, taskName, selectedReason, reportDescription.Text()};
    if (InternetConnectionManager::Instance->IsOnline)
        OrvellUserReportPlugin::Instance->SubmitUserReport(report);
    else
        FirebaseAnalyticsPlugin::Instance->LogEventProblemInTask(
            report.levelNumber, report.levelFilename, ReportWord(report.problem), report.description, wheelInfo);
}

}  // namespace lumarix
