// The outline of the control that the keyboard is on, just outside its edge.
import QtQuick
import Vorlix

Rectangle {
    // The radius of the control's own corners.
    property real cornerRadius: 18

    anchors.fill: parent
    anchors.margins: -6
    radius: cornerRadius + 6
    color: "transparent"
    border.width: 3
    border.color: Theme.goldLight
    z: 1
}
