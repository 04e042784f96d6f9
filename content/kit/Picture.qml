// A picture of a loaded bundle (`asset`), or the sprite that a view sets. It needs a width and a height.
import QtQuick
import Vorlix

AssetSpriteView {
    id: picture

    property alias fillMode: image.fillMode
    property alias mirror: image.mirror
    property alias detail: image.detail

    SharpImage { id: image; anchors.fill: parent; source: picture.source }
}
