// A button without a look of its own, for tiles and cards: it clicks, swells under the pointer and gives way.
import QtQuick
import Vorlix

Button {
    id: button

    property alias sound: click.asset
    property real swell: 0.03
    property real focusRadius: 18

    scale: pressed ? 1 - swell : hovered && interactable ? 1 + swell : 1
    onClicked: click.play()

    Behavior on scale { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad } }

    FocusRing { visible: button.focused; cornerRadius: button.focusRadius }
    Sound { id: click; asset: "ui_click" }
    HoverHandler { cursorShape: button.interactable ? Qt.PointingHandCursor : Qt.ArrowCursor }
}
