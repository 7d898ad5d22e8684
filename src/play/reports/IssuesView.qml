import Lumarix

BlurPopup {
    frameSize: "1220x1720"; titleKey: "Title_IssueView"; closeHandler: "OnClickCloseButton"

    Stack {
        anchor: Node.Top; at: "0,-170"; spacing: 24

        ReasonButton { argument: 1; key: "OrthographyType_IssueView" }
        ReasonButton { argument: 2; key: "WrongAnswerType_IssueView" }
        ReasonButton { argument: 3; key: "FormulationType_IssueView" }
        ReasonButton { argument: 4; key: "RepeatedQuestionType_IssueView" }
    }
    TextBox { objectName: "reportDescription"; at: "0,-280"; size: "1040x440"; placeholderKey: "PlaceHolder_IssueView" }
    TextButton {
        objectName: "sendReportButton"; anchor: Node.Bottom; at: "0,100"
        key: "SendButton_IssueView"; handler: "OnClickSendReportButton"
    }
}
