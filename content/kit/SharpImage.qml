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

    onSourceChanged: image.show()

    Image {
        id: image

        readonly property real density: stage.pixelRatio * frame.detail
        // The size to draw at, taken once the layout has settled: each size on the way there, some of them empty or
        // negative, would cost a drawing of its own.
        property size pixels

        // The size goes first, so that a new picture is drawn once, and at that size.
        function show() {
            const drawable = pixels.width > 0 && pixels.height > 0;
            if (drawable) sourceSize = pixels;
            source = drawable ? address(frame.source) : "";
        }

        // A compiled-in SVG goes through the sprites, which keep what they have drawn.
        function address(url) {
            const text = String(url);
            return text.startsWith("qrc:/") && text.endsWith(".svg") ? "image://sprites/file" + text.substring(4) : url;
        }

        Binding on pixels {
            value: Qt.size(Math.ceil(frame.width * image.density), Math.ceil(frame.height * image.density))
            delayed: true
        }
        onPixelsChanged: show()

        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
    }
}
