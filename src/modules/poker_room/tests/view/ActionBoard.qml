// The player's controls alone, for the tests.
import QtQuick
import Vorlix

Item {
    width: 1280
    height: 720
    ActionMenu { objectName: "Menu"; anchors.right: parent.right; anchors.bottom: parent.bottom }
}
