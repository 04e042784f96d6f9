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
            SubscreenEntry { screenId: "HOME"; instance: home }
        ]

        DashboardHome { id: home }
        DashboardSubscreenSelectorView {}
    }

    DashboardTopBar { id: topBar; width: parent.width; navigator: master }
}
