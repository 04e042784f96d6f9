// The testers' panel: a drawer over the game, with the pages down its side and the chosen page's entries in groups.
import QtQuick
import Vorlix

DebugPanelView {
    id: panel

    objectName: "DebugPanel"
    anchors.fill: parent
    z: 1500000

    Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.night, 0.55) }
    MouseArea { anchors.fill: parent; hoverEnabled: true; onClicked: panel.Close() }

    Item {
        id: drawer

        anchors.right: parent.right
        width: Math.min(parent.width - 40, 860)
        height: parent.height
        x: parent.width - width

        MouseArea { anchors.fill: parent; hoverEnabled: true }
        Shadow { blur: 40; opacity: 0.8 }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#1c3380" }
                GradientStop { position: 1; color: Theme.navy }
            }
        }
        Rectangle { width: 3; height: parent.height; color: Theme.gold }

        Item {
            id: header

            width: parent.width
            height: 76

            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: "#3a68e0" }
                    GradientStop { position: 1; color: "#1d3a9e" }
                }
            }
            SuitPattern { anchors.fill: parent; tile: 73; opacity: 0.06 }
            Icon { x: 28; anchors.verticalCenter: parent.verticalCenter; name: "settings"; size: 34; color: Theme.gold }
            TitleLabel { x: 76; anchors.verticalCenter: parent.verticalCenter; text: "Debug Panel" }
            PlainLabel {
                anchors.right: closeButton.left
                anchors.rightMargin: 18
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.smallSize
                color: Theme.textSoft
                text: "F12 to close"
            }
            IconButton {
                id: closeButton

                objectName: "DebugPanelClose"
                anchors.right: parent.right
                anchors.rightMargin: 18
                anchors.verticalCenter: parent.verticalCenter
                diameter: 48
                tone: "red"
                icon: "close"
                sound: "ui_back"
                onClicked: panel.Close()
            }
            Divider { anchors.bottom: parent.bottom; width: parent.width; tint: Theme.gold }
        }

        Flickable {
            id: pages

            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            anchors.margins: 14
            x: 14
            width: 210
            clip: true
            contentHeight: pageColumn.height
            interactive: contentHeight > height

            Column {
                id: pageColumn

                width: parent.width
                spacing: 4

                Repeater {
                    model: panel.pageTitles

                    TabButton {
                        objectName: "DebugPage_" + modelData
                        width: pageColumn.width
                        height: 46
                        selected: index === panel.pageIndex
                        text: modelData
                        onClicked: panel.SelectPage(index)
                    }
                }
            }
        }

        Well {
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            anchors.left: pages.right
            anchors.right: parent.right
            anchors.margins: 14
            radius: 18

            Flickable {
                id: entries

                anchors.fill: parent
                anchors.margins: 16
                clip: true
                contentHeight: entryColumn.height
                interactive: contentHeight > height

                Column {
                    id: entryColumn

                    width: parent.width
                    spacing: 10

                    PlainLabel {
                        visible: panel.problem !== ""
                        width: parent.width
                        wrap: true
                        color: Theme.red
                        size: Theme.smallSize
                        text: panel.problem
                    }

                    Repeater {
                        model: panel.rows

                        Item {
                            id: row

                            readonly property var entry: modelData
                            readonly property bool isHeader: entry.header !== undefined
                            readonly property string key: isHeader ? "" : "DebugEntry_" + entry.name

                            width: entryColumn.width
                            height: isHeader ? 44 : 56

                            PlainLabel {
                                visible: row.isHeader
                                anchors.bottom: parent.bottom
                                anchors.bottomMargin: 6
                                weight: Font.Bold
                                color: Theme.gold
                                text: row.isHeader ? row.entry.header.toUpperCase() : ""
                            }
                            Divider { visible: row.isHeader; anchors.bottom: parent.bottom; width: parent.width; tint: Theme.gold; opacity: 0.4 }

                            PlainLabel {
                                visible: !row.isHeader && row.entry.kind !== "button"
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width * 0.42
                                fit: true
                                text: row.isHeader ? "" : row.entry.label
                            }

                            GlossButton {
                                visible: !row.isHeader && row.entry.kind === "button"
                                objectName: row.key
                                width: Math.min(parent.width, Math.max(260, implicitWidth))
                                height: 50
                                tone: "blue"
                                text: row.isHeader ? "" : row.entry.label
                                onClicked: panel.Press(index)
                            }

                            ToggleSwitch {
                                visible: !row.isHeader && row.entry.kind === "switch"
                                objectName: row.key
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                on: row.entry.value === true
                                onClicked: panel.Change(index, on)
                            }

                            Row {
                                visible: !row.isHeader && (row.entry.kind === "number" || row.entry.kind === "text")
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 8

                                TextField {
                                    id: field

                                    objectName: row.key
                                    width: entryColumn.width * 0.58 - 96
                                    height: 50
                                    size: Theme.smallSize
                                    text: row.entry.value === undefined ? "" : String(row.entry.value)
                                }
                                GlossButton {
                                    objectName: row.key + "_Set"
                                    width: 88
                                    height: 50
                                    tone: "gold"
                                    text: "Set"
                                    onClicked: panel.Change(index, field.text)
                                }
                            }

                            Row {
                                id: chooser

                                visible: !row.isHeader && row.entry.kind === "choice"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 8

                                readonly property int count: row.isHeader ? 0 : row.entry.choices.length
                                readonly property int chosen: !row.isHeader && row.entry.kind === "choice" ? row.entry.value : 0

                                IconButton {
                                    objectName: row.key + "_Previous"
                                    diameter: 44
                                    tone: "quiet"
                                    icon: "chevron-left"
                                    onClicked: panel.Change(index, (chooser.chosen + chooser.count - 1) % Math.max(1, chooser.count))
                                }
                                Well {
                                    width: entryColumn.width * 0.58 - 116
                                    height: 48
                                    radius: 14

                                    PlainLabel {
                                        objectName: row.key
                                        anchors.centerIn: parent
                                        weight: Font.DemiBold
                                        text: chooser.count === 0 ? "" : row.entry.choices[chooser.chosen]
                                    }
                                }
                                IconButton {
                                    objectName: row.key + "_Next"
                                    diameter: 44
                                    tone: "quiet"
                                    icon: "chevron-right"
                                    onClicked: panel.Change(index, (chooser.chosen + 1) % Math.max(1, chooser.count))
                                }
                            }

                            PlainLabel {
                                visible: !row.isHeader && row.entry.kind === "readOnly"
                                objectName: row.key
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                color: Theme.textSoft
                                text: row.isHeader || row.entry.value === undefined ? "" : String(row.entry.value)
                            }
                        }
                    }
                }
            }
        }
    }
}
