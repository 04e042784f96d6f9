// One of everything in the kit.
import QtQuick
import QtQuick.Layouts
import Vorlix

Item {
    id: gallery

    property var icons: []
    property int tab: 0

    anchors.fill: parent

    Backdrop {}
    ScreenHeader {
        title: "The kit"

        CurrencyAmount { objectName: "Chips"; value: 1250000 }
        CurrencyAmount { currency: "gold"; value: 48200; abbreviated: true; color: Theme.gold }
        CurrencyAmount { currency: "scratcher"; text: "3" }
    }
    Column {
        x: Theme.margin
        y: 108
        spacing: 18

        Row {
            spacing: 12

            GlossButton { text: "PLAY NOW"; icon: "play" }
            GlossButton { text: "25,000"; tone: "green"; currency: "chip" }
            GlossButton { text: "Cancel"; tone: "blue" }
            GlossButton { text: "Fold"; tone: "red" }
            GlossButton { text: "Far too many words"; tone: "quiet"; width: 170 }
            GlossButton { text: "Locked"; icon: "lock"; interactable: false }
            IconButton { icon: "settings"; Badge { x: 36; y: -6; text: "3" } }
            IconButton { icon: "plus"; tone: "purple" }
        }
        Row {
            spacing: 20

            Tabs {
                width: 420

                Repeater {
                    model: ["Chips", "Gold", "Looks"]

                    TabButton { text: modelData; selected: gallery.tab === index; onClicked: gallery.tab = index }
                }
            }
            TextField { objectName: "Field"; width: 280; placeholder: "Gift code"; characterLimit: 6 }
            ToggleSwitch { objectName: "Switch"; y: 8 }
            ToggleSwitch { y: 8; on: true }
            CheckBox { y: 10; text: "I agree"; on: true }
            LinkButton { y: 8; text: "Not now" }
        }
        Row {
            spacing: 24

            Panel {
                width: 400
                height: 300

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 20

                    TitleLabel { Layout.fillWidth: true; text: "A title too long to fit at its size" }
                    Divider { Layout.fillWidth: true }
                    RichLabel { Layout.fillWidth: true; text: "Rich text is <b>bold</b> in places, wraps, and has <a href='terms'>links</a>." }
                    PlainLabel { objectName: "Plain"; Layout.fillWidth: true; text: "<b>Plain</b> text shows its markup and ends in dots" }
                    ProgressBar { Layout.fillWidth: true; value: 0.6; text: "6 / 10" }
                    ProgressBar { objectName: "GoldBar"; Layout.fillWidth: true; value: 1; tone: "gold"; text: "Complete" }
                    ValueSlider { objectName: "Slider"; Layout.fillWidth: true; value: 0.3 }
                }
            }
            ScrollPane {
                objectName: "List"
                width: 220
                height: 300

                Repeater {
                    model: 8

                    Panel {
                        width: 220
                        height: 58
                        elevation: 0
                        highlighted: index === 1

                        PlainLabel { anchors.centerIn: parent; text: "Row " + index }
                    }
                }
            }
            Logo { width: 440; Rays { objectName: "Rays"; z: -1; anchors.centerIn: parent } }
            BusyRing {}
        }
        Flow {
            width: 1224
            spacing: 12

            Repeater { model: gallery.icons; Icon { name: modelData; size: 34 } }
        }
    }
}
