// One of the files in icons/, by `name`, in any `color`.
import QtQuick
import Vorlix

TintedImage {
    property string name
    property real size: 28

    implicitWidth: size
    implicitHeight: size
    file: name ? Qt.resolvedUrl("icons/" + name + ".svg") : ""
}
