import QtQuick
import Vorlix

Probe {
    id: tree
    label: "parent"

    Probe { objectName: "hidden"; label: "child"; visible: false }
    Repeater {
        model: tree.copies
        Probe { label: "copy" }
    }
}
