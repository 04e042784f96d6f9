// Where a player types the code of a gift, and redeems it.
import QtQuick
import Vorlix

GiftCodePopupView {
    id: popup
    animator: frame.animator
    closeButton: frame.closeButton
    codeField: field
    redeemButton: redeem

    PopupFrame {
        id: frame
        title: "Redeem a gift"
        panelWidth: 620
        bodyHeight: 330

        Rays { anchors.horizontalCenter: parent.horizontalCenter; y: -36; size: 200; opacity: 0.5 }
        Icon { id: present; anchors.horizontalCenter: parent.horizontalCenter; name: "gift"; size: 88; color: Theme.gold }
        PlainLabel {
            anchors.top: present.bottom
            anchors.topMargin: 6
            width: parent.width
            align: Text.AlignHCenter
            color: Theme.textSoft
            text: "Got a gift code? Type it in and collect your reward."
        }
        TextField {
            id: field
            objectName: "GiftCodeField"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            width: 420
            align: Text.AlignHCenter
            placeholder: "GIFT CODE"
            characterLimit: 32
            interactable: !popup.busy
        }
        PlainLabel {
            objectName: "GiftCodeMessage"
            anchors.top: field.bottom
            anchors.topMargin: 8
            width: parent.width
            align: Text.AlignHCenter
            size: Theme.smallSize
            color: popup.failed ? Theme.red : Theme.textSoft
            text: popup.message
        }
        GlossButton {
            id: redeem
            objectName: "RedeemGiftButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 280
            height: 70
            interactable: !popup.busy
            icon: "gift"
            text: "REDEEM"
        }
    }
}
