// A burst of stars where a prize changes or the jackpot appears.
import QtQuick
import Vorlix

MachineEffect {
    id: effect
    lifetime: 0.9

    Repeater {
        model: 8
        Icon {
            required property int index
            readonly property real angle: index * Math.PI / 4
            x: Math.cos(angle) * 70 * effect.progress - size / 2
            y: Math.sin(angle) * 70 * effect.progress - size / 2
            name: "sparkle"
            size: 26
            color: Theme.goldLight
            opacity: 1 - effect.progress
            rotation: 180 * effect.progress
        }
    }
}
