// A screen with one container of each kind.
import QtQuick
import Vorlix

Item {
    Row { id: listed }
    Row { id: separated }
    Row { id: slots }

    DynamicWidgetsContainer {
        objectName: "Listed"
        containerID: "listed"
        container: listed
    }

    DynamicWidgetsSeparatorContainer {
        objectName: "Separated"
        containerID: "separated"
        container: separated
        separator: Item { objectName: "Separator" }
    }

    FixedWidgetsContainer {
        objectName: "Slots"
        containerID: "slots"
        container: slots
    }
}
