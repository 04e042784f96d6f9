// A soft light that fills its bounds.
import QtQuick
import Vorlix

TintedImage {
    file: Qt.resolvedUrl("art/glow.svg")
    color: Theme.gold
    fillMode: Image.Stretch
    detail: 0.5
}
