// The default room: green felt on a padded leather rail.
import QtQuick
import Vorlix

PokerRoomSkinContentReference {
    anchors.fill: parent
    TableFelt { anchors.fill: parent }
}
