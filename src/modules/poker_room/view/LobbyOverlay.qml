// The overlay while the table is being found, with the indicator of a connection that is coming back.
import QtQuick
import Vorlix

PokerLobbyView {
    id: lobby

    Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.night, 0.62) }
    MouseArea { anchors.fill: parent }
    Panel {
        anchors.centerIn: parent
        width: 460
        height: 180
        radius: 24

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
