// The bar along the top of a screen: a back button, a `title`, and its children on the right.
import QtQuick
import Vorlix

Rectangle {
    property alias title: heading.text
    readonly property alias backButton: back
    default property alias extras: right.data

    width: parent.width
    height: 88
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.alpha(Theme.night, 0.85) }
        GradientStop { position: 1; color: Theme.alpha(Theme.navy, 0.6) }
    }

    Divider { anchors.bottom: parent.bottom; width: parent.width; tint: Theme.gold }
    IconButton {
        id: back

        objectName: "BackButton"
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.margin
        icon: "back"
        tone: "blue"
        sound: "ui_back"
    }
    TitleLabel { id: heading; anchors.verticalCenter: parent.verticalCenter; x: back.visible ? back.x + back.width + 20 : back.x }
    Row { id: right; anchors.verticalCenter: parent.verticalCenter; x: parent.width - width - Theme.margin; spacing: 12 }
}
