// A toggle without a look of its own.
import QtQuick
import Vorlix

Toggle {
    id: toggle

    opacity: interactable ? 1 : 0.45
    onClicked: click.play()

    Sound { id: click; asset: "ui_toggle" }
    HoverHandler { cursorShape: toggle.interactable ? Qt.PointingHandCursor : Qt.ArrowCursor }
}
