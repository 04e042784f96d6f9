// The ground of a screen: navy, lit from above, with the suits as wallpaper.
import QtQuick
import Vorlix

Rectangle {
    id: backdrop

    property color light: "#2f63e8"

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: "#112468" }
        GradientStop { position: 1; color: Theme.navy }
    }

    Glow {
        x: -parent.width * 0.1
        y: -parent.height * 0.35
        width: parent.width * 1.2
        height: parent.height * 1.4
        color: Theme.alpha(backdrop.light, 0.72)
    }
    Glow {
        y: parent.height * 0.62
        width: parent.width
        height: parent.height * 0.9
        color: Theme.alpha(Theme.purple, 0.2)
    }
    SuitPattern { anchors.fill: parent }
    // Soft all over, so a small picture stretched looks the same as a large one and is quicker to draw.
    Image { anchors.fill: parent; source: "art/vignette.svg"; sourceSize: Qt.size(128, 128) }
}
