import QtQuick
import Vorlix

ForceUpgradePromptView {
    animator: frame.animator
    openStoreButton: update

    Backdrop {}

    PopupFrame {
        id: frame
        title: "Time for an update"
        panelWidth: 640
        bodyHeight: 390
        closeButton.visible: false

        Logo { anchors.horizontalCenter: parent.horizontalCenter; width: 340 }
        PlainLabel {
            y: 216
            width: parent.width
            wrap: true
            align: Text.AlignHCenter
            color: Theme.textSoft
            text: "This version of Vorlix Poker can no longer join the tables. Update it to keep playing; your chips are safe."
        }
        GlossButton {
            id: update
            objectName: "OpenStoreButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 300
            height: 72
            text: "UPDATE NOW"
        }
    }
}
