// A compiled-in SVG `file`, whose "currentColor" becomes `color`.
import QtQuick
import Vorlix

TintedSpriteView {
    id: tinted

    property alias fillMode: image.fillMode
    property alias detail: image.detail

    SharpImage { id: image; anchors.fill: parent; source: tinted.source; opacity: tinted.color.a }
}
