// A slider, lying or `vertical`.
import QtQuick
import Vorlix

Slider {
    id: slider

    property alias tone: track.tone
    readonly property real fraction: maximum > minimum ? (value - minimum) / (maximum - minimum) : 0

    implicitWidth: vertical ? 44 : 320
    implicitHeight: vertical ? 320 : 44
    inset: knob.size / 2
    opacity: interactable ? 1 : 0.45

    ProgressBar {
        id: track

        anchors.centerIn: parent
        width: (slider.vertical ? slider.height : slider.width) - slider.inset
        height: 18
        rotation: slider.vertical ? -90 : 0
        tone: "gold"
        value: slider.fraction
        duration: 0
    }
    Knob {
        id: knob

        x: (slider.width - size) * (slider.vertical ? 0.5 : slider.fraction)
        y: (slider.height - size) * (slider.vertical ? 1 - slider.fraction : 0.5)
        size: 36
        scale: slider.pressed ? 1.15 : 1

        Rectangle { anchors.centerIn: parent; width: 14; height: 14; radius: 7; color: Theme.tones[slider.tone].bottom }
    }
    HoverHandler { cursorShape: slider.interactable ? Qt.PointingHandCursor : Qt.ArrowCursor }
}
