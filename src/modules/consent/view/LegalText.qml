// A document to read, beside an `icon`. Its `text` comes from the backend.
import QtQuick
import Vorlix

Well {
    id: page
    property alias text: words.text
    property alias icon: mark.name

    Glow { anchors.centerIn: mark; width: 170; height: 170; opacity: 0.3 }
    Icon { id: mark; anchors.verticalCenter: parent.verticalCenter; x: 32; size: 84; color: Theme.gold }

    ScrollPane {
        id: pane
        anchors.fill: parent
        anchors.margins: 18
        anchors.leftMargin: 144

        PlainLabel {
            id: words
            width: pane.width - 16
            height: Math.max(implicitHeight, pane.height)
            wrap: true
            size: 19
            lineHeight: 1.15
            color: Theme.textSoft
        }
    }
}
