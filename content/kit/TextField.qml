// A line to type in.
import QtQuick
import Vorlix

InputField {
    id: field

    property int size: Theme.bodySize
    property int align: Text.AlignLeft
    property color textColor: Theme.text
    property alias font: input.font

    function takeFocus() {
        input.forceActiveFocus();
    }

    implicitWidth: 360
    implicitHeight: 56
    opacity: interactable ? 1 : 0.45

    Well { anchors.fill: parent; radius: 14; border.width: 2; border.color: input.activeFocus ? Theme.gold : Theme.line }
    PlainLabel {
        anchors.fill: input
        visible: input.displayText === ""
        text: field.placeholder
        size: field.size
        align: field.align
        color: Theme.textFaint
    }
    TextInput {
        id: input

        anchors.fill: parent
        anchors.leftMargin: 18
        anchors.rightMargin: 18
        clip: true
        enabled: field.interactable
        text: field.text
        maximumLength: field.characterLimit > 0 ? field.characterLimit : 32767
        color: field.textColor
        selectionColor: Theme.tones.blue.bottom
        selectByMouse: true
        font.family: Theme.font
        font.pixelSize: field.size
        font.weight: Font.DemiBold
        horizontalAlignment: field.align
        verticalAlignment: TextInput.AlignVCenter
        onTextEdited: field.Edit(text)
        onAccepted: field.Submit()

        HoverHandler { cursorShape: Qt.IBeamCursor }
    }
}
