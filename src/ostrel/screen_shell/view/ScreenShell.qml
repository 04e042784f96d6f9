// The root of the UI. Use it as a scene's root, or place it in one.
import QtQuick
import Vorlix

ScreenShellView {
    anchors.fill: parent
    darkOverlay: overlay
    preloadedInitialScreen: firstScreen

    LoadingLook { id: firstScreen; objectName: "LoadAssets_screen" }
    UiCanvas {
        id: overlay

        objectName: "DarkOverlay"
        anchors.fill: parent
        visible: false
        Motion.covers: true

        Rectangle {
            anchors.fill: parent
            color: Theme.night
            opacity: overlay.visible ? 0.72 : 0

            Behavior on opacity { NumberAnimation { duration: Theme.smooth } }
        }
    }
}
