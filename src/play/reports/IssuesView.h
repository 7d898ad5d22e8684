/*
 * Declares the report form, which keeps the question's details from ShowView until the player
 * sends them.
 */
#pragma once

#include "play/reports/ProblemReport.h"
#include "shell/views/Popup.h"

namespace lumarix {

/// Lets the player report a faulty question, with a reason and a description.
class IssuesView final : public BlurPopup {
public:
    IssuesView();

    void ShowView(std::string levelTaskName, int levelIndex, std::string pairOnRings);

private:
    void SelectReason(ProblemType reason);
    void ActivateSendButton();
    bool CouldSendReport() const;
    void OnClickSendReportButton();
    void SendReport() const;

    // Toggles and ticks are paired by position, and the position also gives the ProblemType. The
    // layout must therefore list both in the enum's order, with a tick for each toggle.
    const std::vector<Plate*> issueTogglesImage = FindAll<Plate>("issueToggleImage");
    const std::vector<Node*> issueTicks = FindAll("issueTick");
    TextField& reportDescription = Find("reportDescription");
    Button& sendReportButton = Find("sendReportButton");

    std::string taskName;
    int index = 0;
    std::string wheelInfo;
    ProblemType selectedReason = ProblemType::None;
};

}  // namespace lumarix
