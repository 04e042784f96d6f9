// A thin line that fades out towards its ends.
import QtQuick
import Vorlix

Rectangle {
    id: divider

    property color tint: Theme.line

    implicitWidth: 200
    implicitHeight: 2
    gradient: Gradient {
        orientation: Gradient.Horizontal

        GradientStop { position: 0; color: Theme.alpha(divider.tint, 0) }
        GradientStop { position: 0.5; color: divider.tint }
        GradientStop { position: 1; color: Theme.alpha(divider.tint, 0) }
    }
}
