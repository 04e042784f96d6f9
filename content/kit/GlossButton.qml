// The game's button: a `text`, with an `icon` or a `currency` mark before it if wanted.
import QtQuick
import Vorlix

BareButton {
    id: button

    property string tone: "gold"
    property string icon: ""
    property string currency: ""
    property int size: Math.min(Theme.titleSize, Math.round(height * 0.36))
    property real iconSize: Math.round(size * 1.2)
    property real padding: Math.min(24, height * 0.3)
    property alias radius: plate.radius
    readonly property color ink: plate.colors.ink
    readonly property real markWidth: icon || currency ? iconSize + (text ? caption.spacing : 0) : 0

    implicitWidth: Math.max(160, label.implicitWidth + markWidth + 2 * padding + 16)
    implicitHeight: 64
    swell: 0.02
    focusRadius: plate.radius

    Gloss {
        id: plate

        anchors.fill: parent
        tone: button.interactable ? button.tone : "disabled"
        radius: Math.min(18, button.height * 0.28)
        depth: button.height < 52 ? 4 : 5
        sunk: button.pressed
        lit: button.hovered && button.interactable

        Row {
            id: caption

            anchors.centerIn: parent
            spacing: 9

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: name !== ""
                name: button.icon
                size: button.iconSize
                color: button.ink
            }
            CurrencyMark {
                anchors.verticalCenter: parent.verticalCenter
                visible: currency !== ""
                currency: button.currency
                size: button.iconSize
            }
            TitleLabel {
                id: label

                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                width: Math.min(implicitWidth, button.width - button.markWidth - 2 * button.padding)
                text: button.text
                size: button.size
                color: button.ink
                shadow: plate.colors.inkShadow
            }
        }
    }
}
