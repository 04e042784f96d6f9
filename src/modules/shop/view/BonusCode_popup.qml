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
        bodyHeight: 200

        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: Theme.gap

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
