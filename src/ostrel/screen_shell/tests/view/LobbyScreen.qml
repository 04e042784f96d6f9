// A screen with three sub-screens, one of them placed.
import QtQuick
import Vorlix

SubscreenMasterView {
    id: master

    anchors.fill: parent
    defaultScreenId: "home"
    commonElements: [bar]
    subscreens: [
        SubscreenEntry { screenId: "home"; instance: home },
        SubscreenEntry { screenId: "shop"; assetId: "ShopPage" },
        SubscreenEntry { screenId: "rules"; instance: rules; commonElementsEnabled: false }
    ]

    SubscreenView { id: home; objectName: "Home"; closeBehaviour: SubscreenView.Disable }
    SubscreenView { id: rules; objectName: "Rules"; closeBehaviour: SubscreenView.Disable }
    Row {
        id: bar

        objectName: "Bar"

        GlossButton { text: "To home"; onClicked: master.SelectScreen("home") }
        GlossButton { text: "To shop"; onClicked: master.SelectScreen("shop") }
    }
}
