// Where a player types a bonus code.
import QtQuick
import Vorlix

BonusCodeView {
    id: popup
    animator: frame.animator
    closeButton: frame.closeButton
    inputField: code
    doneButton: done

    PopupFrame {
        id: frame
        title: "Bonus code"
        panelWidth: 560
        bodyHeight: 240

        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: Theme.gap

            PlainLabel {
                width: parent.width
                align: Text.AlignHCenter
                color: Theme.textSoft
                text: "Type your code and collect its reward."
            }
            TextField {
                id: code
                objectName: "BonusCodeInput"
                width: parent.width
                placeholder: "Enter your code"
                characterLimit: 24
            }
            GlossButton {
                id: done
                objectName: "BonusCodeDone"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220
                height: 56
                text: "Done"
            }
        }
    }
}
