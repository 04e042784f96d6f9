// The look of the stock dialogs.
import QtQuick
import Vorlix

MultiusePopUpView {
    id: view

    // The view's measures are those of a canvas 1200 units high.
    readonly property real unit: 720 / 1200

    animator: frame.animator
    closeButton: frame.closeButton
    popUpTitle: frame.titleLabel
    popUpTextArea: paragraph
    popUpFootNote: footNote
    popUpInputText: input
    gameObjectContainer: middle
    buttonLeft: left
    buttonRight: right
    buttonSmall1: small1
    buttonSmall2: small2

    PopupFrame {
        id: frame

        titleLabel.objectName: "INT_Title"
        panelWidth: Math.max(view.textAreaSize.width * view.unit, buttons.width, middle.width) + 100
        panelHeight: headerHeight + contentGroup.height + padding + 4

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: contentGroup.y + (contentGroup.topPadding - height) / 2 + 4
            visible: !middle.visible
            spacing: 12

            Repeater {
                model: ["spade", "heart", "club", "diamond"]

                Icon { name: modelData; size: 26; color: index % 2 ? Theme.red : Theme.gold }
            }
        }
        Column {
            id: contentGroup

            y: -frame.padding
            width: parent.width
            topPadding: view.topPadding * view.unit
            spacing: 26

            ScrollPane {
                anchors.horizontalCenter: parent.horizontalCenter
                width: view.textAreaSize.width * view.unit
                height: Math.min(paragraph.height, view.textAreaSize.height * view.unit)
                visible: paragraph.text !== ""

                PlainLabel {
                    id: paragraph

                    objectName: "INT_Paragraph"
                    width: parent.width
                    size: middle.visible ? Theme.bodySize : 23
                    align: Text.AlignHCenter
                    wrap: true
                }
            }
            Item {
                id: middle

                objectName: "INT_GameObjectContainer"
                anchors.horizontalCenter: parent.horizontalCenter
                width: childrenRect.x + childrenRect.width
                height: childrenRect.y + childrenRect.height
            }
            TextField {
                id: input

                objectName: "INT_InputField"
                anchors.horizontalCenter: parent.horizontalCenter
                width: buttons.width
                height: 60
                size: 23
            }
            Row {
                id: buttons

                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: 6
                spacing: 18

                GlossButton { id: left; objectName: "INT_ButtonBlue"; width: 230; tone: "blue"; sound: "ui_back" }
                GlossButton { id: small1; objectName: "INT_ButtonBlueSmall_1"; y: 12; width: 180; height: 54; tone: "blue" }
                GlossButton { id: right; objectName: "INT_ButtonGreen"; width: 230; tone: "green" }
                GlossButton { id: small2; objectName: "INT_ButtonBlueSmall_2"; y: 12; width: 180; height: 54; tone: "blue" }
            }
            PlainLabel {
                id: footNote

                objectName: "INT_FootNote"
                width: parent.width
                visible: text !== ""
                size: Theme.tinySize
                color: Theme.textFaint
                align: Text.AlignHCenter
                wrap: true
            }
        }
    }
    Connections {
        target: frame.animator

        function onStateChanged() {
            if (frame.animator.state === "Open" && input.visible) input.takeFocus();
        }
    }
}
