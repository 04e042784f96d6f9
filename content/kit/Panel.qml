// A raised surface: a card, a row, a side bar. A `highlighted` one has a golden edge.
import QtQuick
import Vorlix

Item {
    id: panel

    property real radius: Theme.radius
    property color topColor: Theme.raised
    property color bottomColor: Theme.surface
    property bool highlighted: false
    property color edge: highlighted ? Theme.gold : Theme.alpha(Theme.line, 0.8)
    property real edgeWidth: highlighted ? 2.5 : 1.5
    property real elevation: 12

    Shadow { visible: panel.elevation > 0; blur: Math.max(1, panel.elevation) }
    Rectangle {
        anchors.fill: parent
        radius: panel.radius
        gradient: Gradient {
            GradientStop { position: 0; color: panel.topColor }
            GradientStop { position: 1; color: panel.bottomColor }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: panel.radius
        color: "transparent"
        border.width: panel.edgeWidth
        border.color: panel.edge
    }
}
