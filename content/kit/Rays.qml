// Slowly turning rays of light, to put behind a prize.
import QtQuick
import Vorlix

TintedImage {
    id: rays

    property real size: 420

    implicitWidth: size
    implicitHeight: size
    file: Qt.resolvedUrl("art/rays.svg")
    color: Theme.alpha(Theme.gold, 0.5)
    // The rays are faint and turn, so large ones need no more than 512 pixels across.
    detail: Math.min(1, 512 / Math.max(width, height, 1))

    // They hold still while nobody uses the window or something covers them, and turn on from there.
    NumberAnimation on rotation { from: 0; to: 360; duration: 40000; loops: Animation.Infinite; running: rays.visible; paused: running && rays.Motion.resting }
}
