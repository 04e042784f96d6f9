// Lets a guest connect a social account.
import QtQuick
import Vorlix

FBUpgradeView {
    id: upgrade
    implicitWidth: 190
    implicitHeight: 50
    button: connect

    GlossButton {
        id: connect
        objectName: "UpgradeButton"
        anchors.fill: parent
        tone: upgrade.connected ? "quiet" : "blue"
        icon: upgrade.connected ? "check" : "users"
        text: upgrade.connected ? "Connected" : "Connect"
    }
}
