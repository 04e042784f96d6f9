import QtQuick
import Vorlix

Item {
    anchors.fill: parent

    Backdrop {}

    // Sub-screens fill the room below the top bar.
    SubscreenMasterView {
        id: master
        anchors.fill: parent
        anchors.topMargin: topBar.height
        defaultScreenId: "HOME"
        commonElements: [topBar]
        subscreens: [
            SubscreenEntry { screenId: "HOME"; instance: home },
            SubscreenEntry { screenId: "SELECT.YOUR.STAKES"; instance: stakes },
            SubscreenEntry { screenId: "SIT.N.GO"; instance: sitNGo },
            SubscreenEntry { screenId: "SHOP"; assetId: "Shop_subscreen" },
            SubscreenEntry { screenId: "MORE.FRESH_LOOKS"; assetId: "FreshLooks_subscreen" },
            SubscreenEntry { screenId: "SETTINGS"; assetId: "Settings_subscreen" }
        ]

        DashboardHome { id: home }
        SelectYourStakesLobby { id: stakes; visible: false }
        SitNGoLobby { id: sitNGo; visible: false }
        DashboardSubscreenSelectorView {}
    }

    DashboardTopBar { id: topBar; width: parent.width; navigator: master }
}
