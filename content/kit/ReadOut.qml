// A figure that matters, under its `caption`: blinds, a buy-in, a prize. It pops when its `text` changes.
import QtQuick
import Vorlix

Item {
    id: readOut

    property string caption: ""
    property string text: ""
    property string currency: "chip"
    property color ink: Theme.text

    implicitWidth: 240
    implicitHeight: 96

    Well { anchors.fill: parent }
    Column {
        anchors.centerIn: parent
        width: parent.width - 24
        spacing: 4

        PlainLabel { width: parent.width; align: Text.AlignHCenter; size: Theme.smallSize; color: Theme.textFaint; text: readOut.caption; fit: true }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            CurrencyMark { anchors.verticalCenter: parent.verticalCenter; visible: readOut.currency !== ""; currency: readOut.currency; size: 30 }
            TitleLabel {
                id: figure
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, readOut.width - 70)
                text: readOut.text
                color: readOut.ink
                onTextChanged: pop.restart()

                SequentialAnimation on scale {
                    id: pop
                    running: false
                    NumberAnimation { to: 1.12; duration: Theme.quick; easing.type: Easing.OutQuad }
                    NumberAnimation { to: 1; duration: Theme.smooth; easing.type: Easing.OutBack }
                }
            }
        }
    }
}
