// A sunken surface, for lists, fields and read-outs.
import QtQuick
import Vorlix

Rectangle {
    radius: Theme.radius
    border.width: 1.5
    border.color: Theme.alpha(Theme.line, 0.55)
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.alpha(Theme.night, 0.8) }
        GradientStop { position: 1; color: Theme.alpha(Theme.night, 0.5) }
    }
}
