// A bar that fills as `value` goes from 0 to 1, with a `text` on it if wanted.
import QtQuick
import Vorlix

Well {
    id: bar

    property real value: 0
    property alias tone: fill.tone
    property alias text: label.text
    property int duration: Theme.smooth
    property real filled: Math.max(0, Math.min(1, value || 0))

    implicitWidth: 320
    implicitHeight: 24
    radius: height / 2

    Behavior on filled {
        enabled: bar.duration > 0
        NumberAnimation { duration: bar.duration; easing.type: Easing.OutCubic }
    }

    Gloss {
        id: fill

        x: Math.min(3, bar.height / 6)
        y: x
        width: height + (bar.width - 2 * x - height) * bar.filled
        height: bar.height - 2 * y
        visible: bar.filled > 0
        tone: "green"
        radius: height / 2
        depth: 0
    }
    // Over a fill that reaches the middle the text takes the fill's own ink, so that it stays readable on gold.
    TitleLabel {
        id: label
        readonly property bool onFill: bar.filled >= 0.5 && fill.visible
        anchors.fill: parent
        size: Math.max(8, Math.round(bar.height * 0.6))
        color: onFill ? Theme.tones[fill.tone].ink : Theme.text
        shadow: onFill ? Theme.tones[fill.tone].inkShadow : Theme.night
    }
}
