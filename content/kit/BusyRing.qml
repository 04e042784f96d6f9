// Shows that the game is waiting: lights that chase round a chip.
import QtQuick
import Vorlix

Item {
    id: ring

    property real size: 96
    property real turn: 0
    readonly property int lights: 12

    implicitWidth: size
    implicitHeight: size

    // It holds while nobody uses the window or something covers it: a wait that nobody watches shows nothing new.
    NumberAnimation on turn { from: 0; to: 1; duration: 1100; loops: Animation.Infinite; running: ring.visible; paused: running && ring.Motion.covered }

    Repeater {
        model: ring.lights

        Rectangle {
            required property int index
            readonly property real angle: 2 * Math.PI * index / ring.lights
            readonly property real freshness: 1 - (ring.turn - index / ring.lights + 1) % 1

            x: (ring.width - width) / 2 * (1 + Math.sin(angle))
            y: (ring.height - height) / 2 * (1 - Math.cos(angle))
            width: ring.size * 0.11
            height: width
            radius: width / 2
            color: Theme.gold
            opacity: 0.15 + 0.85 * freshness * freshness
            scale: 0.6 + 0.4 * freshness
        }
    }
    CurrencyMark { anchors.centerIn: parent; size: ring.size * 0.58; scale: 1 + 0.04 * Math.sin(2 * Math.PI * ring.turn) }
}
