// A box to tick, with its `text` beside it.
import QtQuick
import Vorlix

BareToggle {
    id: toggle

    property alias size: label.size
    property alias wrap: label.wrap

    implicitWidth: text ? label.x + label.implicitWidth : box.width
    implicitHeight: Math.max(36, label.implicitHeight)

    Well {
        id: box

        anchors.verticalCenter: parent.verticalCenter
        width: 34
        height: 34
        radius: 9
        border.width: 2
        border.color: toggle.hovered ? Theme.textSoft : Theme.line
        scale: toggle.pressed ? 0.9 : 1

        Gloss {
            anchors.fill: parent
            tone: "green"
            radius: box.radius
            depth: 0
            scale: toggle.on ? 1 : 0
            visible: scale > 0

            // Only a tick that comes springs past its size: one that goes would pass through nothing and come out
            // turned inside out, which the software renderer cannot draw.
            Behavior on scale {
                NumberAnimation { duration: Theme.quick; easing.type: toggle.on ? Easing.OutBack : Easing.InQuad }
            }

            Icon { anchors.centerIn: parent; name: "check"; size: 22 }
        }
    }
    PlainLabel { id: label; x: box.width + 12; width: toggle.width - x; height: toggle.height; text: toggle.text }
}
