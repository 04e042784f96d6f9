// The four current gigs, each with its time left and progress.
import QtQuick
import Vorlix

GigsPopupView {
    id: popup
    animator: frame.animator
    closeButton: frame.closeButton
    gigViews: [row0, row1, row2, row3]

    PopupFrame {
        id: frame
        title: "Gigs"
        panelWidth: 760
        bodyHeight: 4 * 92 + 3 * 12 + 40

        Column {
            id: list
            width: parent.width
            spacing: 12
            visible: !popup.noGigs

            GigRow { id: row0; objectName: "GigRow0" }
            GigRow { id: row1; objectName: "GigRow1" }
            GigRow { id: row2; objectName: "GigRow2" }
            GigRow { id: row3; objectName: "GigRow3" }
        }
        PlainLabel {
            objectName: "GigsHelp"
            anchors.bottom: parent.bottom
            width: parent.width
            align: Text.AlignHCenter
            size: Theme.smallSize
            color: Theme.textSoft
            visible: !popup.noGigs
            text: "Gigs count hands at cash tables; Sit-n-Go hands count on the leaderboards."
        }
        Column {
            anchors.centerIn: parent
            spacing: Theme.gap
            visible: popup.noGigs

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "target"; size: 96; color: Theme.textFaint }
            PlainLabel { objectName: "NoGigsMessage"; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.largeSize; text: "No gigs right now. Check back soon!" }
        }
    }
}
