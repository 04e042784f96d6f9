// The spinner. It holds back for a moment, so that a short wait shows nothing.
import QtQuick
import Vorlix

LoadingSpinnerView {
    id: view

    Item {
        id: look

        anchors.centerIn: parent
        opacity: 0

        Panel { anchors.centerIn: parent; width: 176; height: 176; radius: 88; topColor: Theme.surface; bottomColor: Theme.navy; elevation: 0 }
        BusyRing { anchors.centerIn: parent; size: 132 }
        TitleLabel { x: -width / 2; y: 104; width: 800; text: view.spinnerText; size: Theme.largeSize }
    }
    SequentialAnimation {
        running: view.visible

        PropertyAction { target: look; property: "opacity"; value: 0 }
        PauseAnimation { duration: 150 }
        NumberAnimation { target: look; property: "opacity"; to: 1; duration: Theme.smooth }
    }
}
