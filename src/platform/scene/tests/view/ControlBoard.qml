import QtQuick
import Vorlix

Item {
    anchors.fill: parent

    Button { objectName: "corner"; anchors.right: parent.right; anchors.bottom: parent.bottom; width: 80; height: 40 }
    Button { objectName: "covered"; width: 80; height: 40 }
    MouseArea { width: 100; height: 100 }
    Toggle { objectName: "toggle"; y: 300; width: 80; height: 40 }
    Slider { objectName: "slider"; y: 200; width: 220; height: 40; inset: 10; maximum: 10; wholeNumbers: true }
    Item {
        objectName: "mover"
        NumberAnimation on x { from: 0; to: 1000; duration: 10000 }
    }
}
