// The table: a padded leather rail around green felt, lit from above.
import QtQuick
import Vorlix

Item {
    id: felt
    objectName: "TableFelt"

    // The skin's colours.
    property color feltColor: Theme.felt
    property color feltEdge: Theme.feltDark
    property color railTop: "#5a3420"
    property color railBottom: "#2a160c"
    property color seam: "#f4c98a"

    // A soft shadow beneath the rail.
    Glow { x: -40; y: -10; width: parent.width + 80; height: parent.height + 70; color: Theme.alpha("#000000", 0.75) }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: felt.railTop }
            GradientStop { position: 1; color: felt.railBottom }
        }
        border.width: 3
        border.color: "#140a05"
    }
    // The padding's stitched seam.
    Rectangle {
        anchors.fill: parent
        anchors.margins: 13
        radius: height / 2
        color: "transparent"
        border.width: 2
        border.color: Theme.alpha(felt.seam, 0.35)
    }
    Rectangle {
        id: cloth
        anchors.fill: parent
        anchors.margins: 28
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(felt.feltColor, 1.18) }
            GradientStop { position: 0.55; color: felt.feltColor }
            GradientStop { position: 1; color: felt.feltEdge }
        }
        border.width: 4
        border.color: Theme.alpha("#000000", 0.35)
    }
    Glow { anchors.centerIn: cloth; width: cloth.width * 0.8; height: cloth.height * 0.7; color: Theme.alpha("#b8ffdc", 0.16) }
    // The betting line.
    Rectangle {
        anchors.fill: cloth
        anchors.margins: 46
        radius: height / 2
        color: "transparent"
        border.width: 2
        border.color: Theme.alpha("#ffffff", 0.1)
    }
    PlainLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.68
        text: "V O R L I X"
        size: 26
        weight: Font.Black
        color: Theme.alpha("#ffffff", 0.13)
    }
}
