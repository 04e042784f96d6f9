// A picture by address, drawn at the screen's own resolution. It needs a width and a height.
import QtQuick
import Vorlix

Item {
    id: frame

    property url source
    property alias fillMode: image.fillMode
    property alias mirror: image.mirror
    // Below 1 for soft pictures; above 1 for those that are scaled up.
    property real detail: 1

    Image {
        id: image

        readonly property real density: stage.pixelRatio * frame.detail

        anchors.fill: parent
        source: frame.width > 0 && frame.height > 0 ? frame.source : ""
        sourceSize: Qt.size(Math.ceil(frame.width * density), Math.ceil(frame.height * density))
        fillMode: Image.PreserveAspectFit
    }
}
