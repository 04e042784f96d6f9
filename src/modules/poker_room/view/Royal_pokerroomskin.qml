// The royal room: crimson felt on a walnut rail with gold trim.
import QtQuick
import Vorlix

PokerRoomSkinContentReference {
    anchors.fill: parent
    TableFelt {
        anchors.fill: parent
        feltColor: "#a3203a"
        feltEdge: "#4d0b1a"
        railTop: "#6b4226"
        railBottom: "#2a160c"
        seam: "#ffd04a"
    }
}
