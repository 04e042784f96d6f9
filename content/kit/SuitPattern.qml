// A faint wallpaper of the four suits.
import QtQuick
import Vorlix

Item {
    id: pattern

    property real tile: 144

    opacity: 0.045

    Image {
        readonly property int pixels: Math.round(pattern.tile * stage.pixelRatio)

        transformOrigin: Item.TopLeft
        scale: pattern.tile / pixels
        width: pattern.width / scale
        height: pattern.height / scale
        source: "art/suits.svg"
        sourceSize: Qt.size(pixels, pixels)
        fillMode: Image.Tile
    }
}
