// The root of a scene that starts with nothing in it.
import QtQuick

Item {
    anchors.fill: parent
}
