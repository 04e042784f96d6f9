// The overlay while the table is being found, with the indicator of a connection that is coming back.
import QtQuick
import Vorlix

PokerLobbyView {
    id: lobby

    // Over a screen of its own, such as the Sit-n-Go's waiting room, it keeps to a corner.
    property bool compact: false

    Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.night, 0.62); visible: !lobby.compact }
    MouseArea { anchors.fill: parent; enabled: !lobby.compact }
    Panel {
        x: lobby.compact ? 16 : (lobby.width - width) / 2
        y: lobby.compact ? 16 : (lobby.height - height) / 2
        width: 460
        height: 180
        radius: 24
        scale: lobby.compact ? 0.6 : 1
        transformOrigin: Item.TopLeft

        BusyRing { anchors.horizontalCenter: parent.horizontalCenter; y: 28; size: 56 }
        PlainLabel {
            objectName: "LobbyInfo"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 104
            width: parent.width - 40
            align: Text.AlignHCenter
            text: lobby.infoText
            size: Theme.largeSize
            weight: Font.DemiBold
        }
    }
}
