// One tab of a Tabs bar. Its view says which is `selected`.
import QtQuick
import QtQuick.Layouts
import Vorlix

BareButton {
    id: tab

    property bool selected: false
    property string icon: ""
    property string tone: "gold"
    readonly property color ink: selected ? plate.colors.ink
                               : !interactable ? Theme.tones.disabled.top : hovered ? Theme.text : Theme.textSoft

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: 160
    implicitHeight: 46
    swell: selected ? 0 : 0.03
    sound: "ui_toggle"

    Gloss {
        id: plate

        anchors.fill: parent
        tone: tab.tone
        radius: height / 2
        depth: 2
        opacity: tab.selected ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.quick } }
    }
    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -1
        spacing: 8

        Icon { anchors.verticalCenter: parent.verticalCenter; visible: name !== ""; name: tab.icon; size: 22; color: tab.ink }
        PlainLabel { text: tab.text; size: 19; weight: Font.Bold; color: tab.ink }
    }
}
