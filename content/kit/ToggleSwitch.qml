// An on-off switch.
import QtQuick
import Vorlix

BareToggle {
    id: toggle

    implicitWidth: 76
    implicitHeight: 40

    Well { anchors.fill: parent; radius: height / 2 }
    Gloss {
        anchors.fill: parent
        tone: "green"
        radius: height / 2
        depth: 0
        opacity: toggle.on ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.quick } }
    }
    Knob {
        x: toggle.on ? toggle.width - width - 4 : 4
        y: 4
        size: toggle.height - 8
        scale: toggle.pressed ? 0.9 : 1

        Behavior on x { NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutBack } }
    }
}
