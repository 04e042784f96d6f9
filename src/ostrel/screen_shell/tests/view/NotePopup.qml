// A feature's popup.
import QtQuick
import Vorlix

PopupScreenView {
    id: view

    animator: frame.animator
    closeButton: frame.closeButton

    PopupFrame { id: frame; title: "Note"; closeButton.onClicked: view.StartClosePopup() }
}
