// A button that is only its words, for the lesser choice.
import QtQuick
import Vorlix

BareButton {
    id: link

    property alias size: label.size
    property color color: Theme.textSoft

    implicitWidth: label.implicitWidth + Theme.gap
    implicitHeight: 40

    PlainLabel {
        id: label

        anchors.centerIn: parent
        text: link.text
        size: Theme.smallSize
        weight: Font.DemiBold
        font.underline: true
        color: !link.interactable ? Theme.tones.disabled.top : link.hovered ? Theme.gold : link.color
    }
}
