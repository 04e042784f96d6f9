// The mark of a `currency`: "chip", "gold" or "scratcher".
import QtQuick
import Vorlix

SharpImage {
    property string currency: "chip"
    property real size: 32

    implicitWidth: size
    implicitHeight: size
    source: currency ? Qt.resolvedUrl("art/" + currency + ".svg") : ""
}
