// A button that steps through a short list: its `caption` above, the current `text` below, and a turn arrow.
import QtQuick
import Vorlix

BareButton {
    id: button

    property string caption: ""
    property string icon: "refresh"

    implicitWidth: 220
    implicitHeight: 92
    sound: "lobby_step"

    Panel { anchors.fill: parent; elevation: 6; highlighted: button.hovered && button.interactable }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: 20
        width: parent.width - 84
        spacing: 2

        PlainLabel { width: parent.width; size: Theme.smallSize; color: Theme.textFaint; text: button.caption; fit: true }
        TitleLabel { width: parent.width; align: Text.AlignLeft; size: Theme.largeSize; text: button.text }
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: parent.width - width - 16
        width: 44
        height: 44
        radius: 22
        color: Theme.alpha(Theme.night, 0.45)
        border { color: Theme.alpha(Theme.gold, 0.7); width: 1.5 }

        Icon { anchors.centerIn: parent; name: button.icon; size: 24; color: Theme.gold; rotation: button.pressed ? 90 : 0

            Behavior on rotation { NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutBack } }
        }
    }
}
