// The midnight room: deep blue felt on a black rail with gold trim.
import QtQuick
import Vorlix

PokerRoomSkinContentReference {
    anchors.fill: parent
    TableFelt {
        anchors.fill: parent
        feltColor: "#1f4fb8"
        feltEdge: "#0c2466"
        railTop: "#2b2b34"
        railBottom: "#08080c"
        seam: "#ffd04a"
    }
}
