// One of the player's balances, in a pill behind its mark. `room` keeps its right end free, for a button.
import QtQuick
import Vorlix

BalanceView {
    id: counter
    property real room: 18
    readonly property alias mark: mark

    implicitWidth: 240
    implicitHeight: 46

    Well { anchors.fill: parent; anchors.leftMargin: 14; radius: height / 2; border.color: counter.counting ? Theme.gold : Theme.line }
    CurrencyMark {
        id: mark
        anchors.verticalCenter: parent.verticalCenter
        currency: counter.balanceId
        size: 52
        scale: counter.counting ? 1.15 : 1

        Behavior on scale { NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutBack } }
    }
    TitleLabel {
        x: mark.width + 4
        width: parent.width - x - counter.room
        height: parent.height
        size: 23
        color: counter.counting ? Theme.goldLight : Theme.text
        text: counter.balanceText
    }
}
