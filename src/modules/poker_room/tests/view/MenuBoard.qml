// The table menu alone, for the tests.
import QtQuick
import Vorlix

Item {
    width: 1280
    height: 720
    RoomMenu { anchors.fill: parent }
}
