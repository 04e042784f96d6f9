// The soft shadow of its parent. Declare it before the parent's other children.
import QtQuick
import Vorlix

Item {
    id: shadow

    property real blur: 20
    property real drop: blur / 3

    anchors.fill: parent
    z: -1
    opacity: 0.5

    // The picture fades out over 48 pixels, so it is scaled as a whole to fade over twice the blur.
    BorderImage {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: shadow.drop
        scale: shadow.blur / 24
        width: (shadow.width + 2 * shadow.blur) / scale
        height: (shadow.height + 2 * shadow.blur) / scale
        source: "art/shadow.svg"
        border { left: 48; top: 48; right: 48; bottom: 48 }
    }
}
