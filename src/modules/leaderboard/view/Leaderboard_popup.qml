// The leaderboards: hands won, biggest pot and most chips this week, with the time left.
import QtQuick
import Vorlix

LeaderboardView {
    id: popup
    animator: frame.animator
    closeButton: frame.closeButton
    timerView: countdown
    rowHeight: 64
    items: [r0, r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11]

    TimerView { id: countdown; timeFormat: "mm'm 'ss's'"; timeFormatHours: "h'h 'mm'm'"; timeFormatDays: "d'd 'h'h'" }
    Sound { id: tabSound; asset: "ui_toggle" }

    PopupFrame {
        id: frame
        title: "Leaderboards"
        panelWidth: 820
        bodyHeight: 500

        Tabs {
            id: tabs
            width: 560
            anchors.horizontalCenter: parent.horizontalCenter
            TabButton { objectName: "HandsTab"; icon: "trophy"; text: "Hands won"; selected: popup.stateSelector === 0; onClicked: { if (!selected) tabSound.play(); popup.OnTabClick(0) } }
            TabButton { objectName: "PotTab"; icon: "diamond"; text: "Biggest pot"; selected: popup.stateSelector === 1; onClicked: { if (!selected) tabSound.play(); popup.OnTabClick(1) } }
            TabButton { objectName: "ChipsTab"; icon: "crown"; text: "Most chips"; selected: popup.stateSelector === 2; onClicked: { if (!selected) tabSound.play(); popup.OnTabClick(2) } }
        }
        Item {
            id: heading
            anchors { top: tabs.bottom; topMargin: 12; left: parent.left; right: parent.right }
            height: 40
            TitleLabel { anchors.verticalCenter: parent.verticalCenter; size: Theme.largeSize; color: Theme.gold; text: popup.typeText }
            Row {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: 8
                Icon { anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 24; color: Theme.textSoft }
                PlainLabel { objectName: "Countdown"; anchors.verticalCenter: parent.verticalCenter; size: Theme.bodySize; color: Theme.textSoft; text: "Ends in " + countdown.text }
                Item { width: 16; height: 1; visible: popup.friendsToggleActive }
                PlainLabel { anchors.verticalCenter: parent.verticalCenter; visible: popup.friendsToggleActive; text: "Friends" }
                ToggleSwitch { visible: popup.friendsToggleActive; on: popup.onlyFriends; onClicked: popup.OnFriendsToggled(on) }
            }
        }
        Flickable {
            id: list
            objectName: "RankList"
            anchors { top: heading.bottom; topMargin: 10; left: parent.left; right: parent.right; bottom: parent.bottom }
            clip: true
            contentHeight: popup.listHeight
            boundsBehavior: Flickable.StopAtBounds
            visible: popup.itemsShown
            onContentYChanged: popup.OnScrolled(contentY)
            // Another board starts at its top, where its rows are placed.
            Connections { target: popup; function onStateSelectorChanged() { list.contentY = 0 } }

            Item {
                width: list.width
                height: popup.listHeight
                LeaderboardRow { id: r0 }
                LeaderboardRow { id: r1 }
                LeaderboardRow { id: r2 }
                LeaderboardRow { id: r3 }
                LeaderboardRow { id: r4 }
                LeaderboardRow { id: r5 }
                LeaderboardRow { id: r6 }
                LeaderboardRow { id: r7 }
                LeaderboardRow { id: r8 }
                LeaderboardRow { id: r9 }
                LeaderboardRow { id: r10 }
                LeaderboardRow { id: r11 }
            }
        }
        PlainLabel {
            anchors.centerIn: list
            visible: popup.itemsShown && popup.listHeight === 0
            color: Theme.textSoft
            text: "Nobody is on this board yet. Win a hand to be the first!"
        }
    }
}
