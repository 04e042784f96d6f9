// The offer to a player who is out of chips, with its countdown.
import QtQuick
import Vorlix

BustoView {
    id: popup
    animator: frame.animator
    dismissButton: frame.closeButton
    countdown: timer

    TimerView { id: timer }

    PopupFrame {
        id: frame
        title: "Out of chips?"
        panelWidth: 560
        bodyHeight: 330

        Rays { anchors.horizontalCenter: parent.horizontalCenter; y: -30; size: 260; opacity: 0.5 }
        ChipStack { anchors.horizontalCenter: parent.horizontalCenter; y: 64; size: 64; chips: ["#2f9e5a", "#ffd04a", "#e2364f", "#3f7cf0", "#ffd04a", "#8a4df0"] }
        PlainLabel { objectName: "BustoMessage"; anchors.horizontalCenter: parent.horizontalCenter; y: 120; width: parent.width - 60; align: Text.AlignHCenter; wrap: true; text: popup.message; size: Theme.largeSize; weight: Font.Bold }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 178
            spacing: 16
            PlainLabel { visible: popup.oldPrice !== "$0.00"; text: popup.oldPrice; size: Theme.bodySize; color: Theme.textFaint; font.strikeout: true }
            PlainLabel { text: popup.price; size: Theme.titleSize; weight: Font.Bold; color: Theme.gold }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            spacing: 16
            Well { width: 150; height: 64; Row { anchors.centerIn: parent; spacing: 8; Icon { name: "clock"; size: 26; color: Theme.textSoft } PlainLabel { objectName: "BustoCountdown"; text: timer.text; size: Theme.bodySize } } }
            GlossButton { objectName: "BustoBuyButton"; width: 260; height: 64; text: "BUY NOW"; onClicked: popup.OnBuyNow() }
        }
    }
}
