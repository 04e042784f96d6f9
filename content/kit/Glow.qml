// A soft light that fills its bounds.
import QtQuick
import Vorlix

TintedImage {
    file: Qt.resolvedUrl("art/glow.svg")
    color: Theme.gold
    fillMode: Image.Stretch
    // A soft light has no edge to keep sharp: a small picture, stretched, looks the same and saves decoding a large one.
    detail: Math.min(0.5, 160 / Math.max(width, height, 1))
}
