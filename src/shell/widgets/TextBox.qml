import QtQuick as Quick
import Lumarix

// A field to type in, on a card.
TextField {
    property alias placeholderKey: hint.key
    property alias placeholderName: hint.objectName

    size: "1000x420"
    padding: 36
    placeholder: hint
    editor: Quick.TextEdit {
        color: Theme.ink
        textFormat: Quick.TextEdit.PlainText
        wrapMode: Quick.TextEdit.Wrap
        font { family: Theme.families[0]; pixelSize: 50; weight: 600 }
    }

    Plate { anchor: Node.Fill; colors: Theme.well; radius: 44 }
    Body { id: hint; anchor: Node.Fill; size: "-72x-60"; align: "0,0"; fontSize: 50; weight: 600; alpha: 0.7 }
}
