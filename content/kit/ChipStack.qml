// Chips in columns, one for each colour in `chips`, bottom first. It grows upwards from its bounds, which hold one chip.
import QtQuick
import Vorlix

Item {
    id: stack

    property var chips: []
    property real size: 34
    property int perColumn: 8

    implicitWidth: size * (1 + 0.9 * Math.max(0, Math.ceil(chips.length / perColumn) - 1))
    implicitHeight: size * 0.8

    Glow {
        visible: stack.chips.length > 0
        anchors.fill: parent
        anchors.margins: -stack.size * 0.25
        anchors.topMargin: stack.size * 0.1
        color: Theme.alpha(Theme.night, 0.8)
    }
    Repeater {
        model: stack.chips

        TintedImage {
            required property int index
            required property color modelData
            readonly property int column: Math.floor(index / stack.perColumn)

            // No pile is stacked quite straight.
            x: stack.size * (0.9 * column + 0.03 * Math.sin(index * 2.4))
            y: stack.size * (0.12 * (column % 2) - 0.125 * (index % stack.perColumn))
            width: stack.size
            height: stack.size * 0.8
            file: Qt.resolvedUrl("art/chip-flat.svg")
            color: modelData
            detail: 1.5
        }
    }
}
