// A toggle without a look of its own.
import QtQuick
import Vorlix

Toggle {
    id: toggle

    opacity: interactable ? 1 : 0.45
    onClicked: click.play()

    FocusRing { visible: toggle.focused; cornerRadius: Math.min(toggle.height / 2, 18) }
    Sound { id: click; asset: "ui_toggle" }
    HoverHandler { cursorShape: toggle.interactable ? Qt.PointingHandCursor : Qt.ArrowCursor }
}
