// A peg of the machine, which lights up gold when the ball strikes near it.
import QtQuick
import Vorlix

Item {
    property bool lit: false

    width: 14
    height: 14

    Glow { anchors.centerIn: parent; width: 46; height: 46; color: Theme.gold; opacity: lit ? 0.9 : 0; Behavior on opacity { NumberAnimation { duration: 160 } } }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: lit ? "#fff6c9" : "#e6ecff" }
            GradientStop { position: 1; color: lit ? Theme.goldDark : "#6d7bb0" }
        }
        border.color: lit ? Theme.goldLight : "#2a3466"
        border.width: 1.5
    }
}
