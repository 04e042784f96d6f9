// The logo over a progress bar and the loading line. It needs no bundle.
import QtQuick
import Vorlix

Item {
    anchors.fill: parent

    Backdrop {}
    Item {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -72

        Rays { anchors.centerIn: parent; size: 1000; color: Theme.alpha(Theme.blue, 0.3) }
        Glow { anchors.centerIn: parent; width: 760; height: 520; color: Theme.alpha(Theme.blue, 0.35) }
        Logo { anchors.centerIn: parent; width: 620 }
    }
    LoadingView {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 220
        width: 560
        height: 76

        InfoLoadingMessageView {
            id: info

            anchors.fill: parent

            ProgressBar {
                id: bar

                objectName: "LoadingBar"
                width: parent.width
                height: 28
                tone: "gold"
                value: info.progress
                border.color: Theme.line

                // Sweeps to and fro while nobody knows how long the wait will be.
                Gloss {
                    id: sweep

                    objectName: "LoadingSweep"
                    property real along: 0

                    x: 3 + (bar.width - width - 6) * (1 - Math.cos(2 * Math.PI * along)) / 2
                    y: 3
                    width: 140
                    height: bar.height - 6
                    visible: info.progress < 0 && bar.filled === 0
                    tone: "gold"
                    radius: height / 2
                    depth: 0

                    NumberAnimation on along { from: 0; to: 1; duration: 2200; loops: Animation.Infinite; running: sweep.visible; paused: running && sweep.Motion.covered }
                }
            }
            PlainLabel {
                objectName: "LoadingLine"
                anchors.horizontalCenter: parent.horizontalCenter
                y: bar.height + 18
                width: 1000
                text: info.message || "Shuffling up…"
                color: Theme.textSoft
                align: Text.AlignHCenter
                wrap: true
            }
        }
    }
}
