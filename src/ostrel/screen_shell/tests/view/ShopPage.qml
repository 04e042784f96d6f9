// A sub-screen that is destroyed when it is left.
import QtQuick
import Vorlix

SubscreenView {
    id: page

    GlossButton { y: 200; text: "To rules"; onClicked: page.SelectScreen("rules") }
}
