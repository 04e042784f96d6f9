// A glossy plate of some `tone` that stands on its lip. Its children lie on its face.
import QtQuick
import Vorlix

Item {
    id: gloss

    property string tone: "blue"
    property real radius: Theme.radius
    property real depth: 5
    property bool sunk: false
    property bool lit: false
    readonly property var colors: Theme.tones[tone]
    default property alias content: face.data

    Rectangle {
        anchors.fill: parent
        anchors.margins: -1
        anchors.topMargin: face.y - 1
        anchors.bottomMargin: -gloss.depth * 0.6
        radius: gloss.radius + 2
        color: Theme.alpha(Theme.night, 0.4)
    }
    Rectangle { anchors.fill: parent; anchors.topMargin: face.y + 1; radius: gloss.radius; color: gloss.colors.lip }
    Rectangle {
        id: face

        y: gloss.sunk ? gloss.depth * 0.7 : 0
        width: gloss.width
        height: gloss.height - gloss.depth
        radius: gloss.radius
        gradient: Gradient {
            GradientStop { position: 0; color: gloss.colors.top }
            GradientStop { position: 1; color: gloss.colors.bottom }
        }

        Behavior on y { NumberAnimation { duration: Theme.quick / 2 } }

        Rectangle {
            readonly property real inset: Math.max(3, Math.min(gloss.radius, face.height / 2) * 0.24)

            x: inset
            y: Math.min(3, face.height / 8)
            width: face.width - 2 * inset
            height: face.height * 0.46
            radius: Math.max(2, gloss.radius - 3)
            gradient: Gradient {
                GradientStop { position: 0; color: "#59ffffff" }
                GradientStop { position: 1; color: "#0affffff" }
            }
            opacity: gloss.tone === "quiet" || gloss.tone === "disabled" ? 0.4 : 1
        }
        Rectangle {
            anchors.fill: parent
            radius: gloss.radius
            color: gloss.sunk ? "#22000000" : gloss.lit ? "#24ffffff" : "#00ffffff"
            border.width: 1
            border.color: gloss.colors.top

            Behavior on color { ColorAnimation { duration: Theme.quick } }
        }
    }
}
