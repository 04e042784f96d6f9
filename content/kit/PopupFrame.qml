// The window of a popup, which springs open and shut. Its children lie in the body, below the title.
import QtQuick
import Vorlix

Item {
    id: frame

    property alias title: heading.text
    property real panelWidth: 720
    // Or leave this, and set `bodyHeight`.
    property real panelHeight: headerHeight + bodyHeight + 2 * padding
    property real bodyHeight: 320
    property real padding: Theme.margin
    readonly property real headerHeight: 76
    readonly property alias animator: motion.animator
    // From 0 (shut) to 1 (open).
    readonly property alias openness: motion.openness
    readonly property alias closeButton: close
    readonly property alias titleLabel: heading
    readonly property alias body: body
    default property alias content: body.data

    anchors.fill: parent

    PopupMotion {
        id: motion

        anchors.centerIn: parent
        width: frame.panelWidth
        height: frame.panelHeight
        restingScale: Math.min(1, (frame.width - 48) / width, (frame.height - 40) / height)

        Shadow { blur: 48; opacity: 0.75 }
        Rectangle {
            anchors.fill: parent
            radius: 28
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.goldLight }
                GradientStop { position: 0.3; color: Theme.gold }
                GradientStop { position: 1; color: Theme.goldDark }
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 3
            radius: 25
            gradient: Gradient {
                GradientStop { position: 0; color: "#1c3380" }
                GradientStop { position: 1; color: Theme.navy }
            }

            Item {
                id: header

                width: parent.width
                height: frame.headerHeight - 3
                clip: true

                Rectangle {
                    width: parent.width
                    height: parent.height * 2
                    radius: 25
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#3a68e0" }
                        GradientStop { position: 0.5; color: "#1d3a9e" }
                    }
                }
                SuitPattern { anchors.fill: parent; anchors.leftMargin: 14; anchors.rightMargin: 14; tile: 73; opacity: 0.06 }
            }
            Rectangle {
                anchors.top: header.bottom
                width: parent.width
                height: 14
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.alpha(Theme.night, 0.45) }
                    GradientStop { position: 1; color: Theme.alpha(Theme.night, 0) }
                }
            }
            Divider { anchors.verticalCenter: header.bottom; width: parent.width; tint: Theme.gold }
        }
        TitleLabel { id: heading; x: 56; y: 2; width: parent.width - 2 * x; height: frame.headerHeight - y }
        Item {
            id: body

            anchors.fill: parent
            anchors.margins: frame.padding
            anchors.topMargin: frame.headerHeight + frame.padding
        }
        IconButton {
            id: close

            objectName: "CloseButton"
            x: parent.width - width + 14
            y: -14
            diameter: 52
            tone: "red"
            icon: "close"
            sound: "ui_back"
        }
    }
}
