// A bar of TabButtons, which share its width.
import QtQuick
import QtQuick.Layouts
import Vorlix

Well {
    default property alias tabs: row.data

    implicitWidth: 480
    implicitHeight: 56
    radius: height / 2

    RowLayout { id: row; anchors.fill: parent; anchors.margins: 5; spacing: 4 }
}
