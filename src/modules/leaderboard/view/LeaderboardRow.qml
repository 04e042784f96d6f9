// One ranked player: rank, picture, name and level, and the score with a medal or chips.
import QtQuick
import Vorlix

LeaderboardItemView {
    id: row
    readonly property color ink: isMyUser ? Theme.gold : Theme.text

    width: parent ? parent.width : 700
    height: 60

    BareButton {
        anchors.fill: parent
        swell: 0.01
        onClicked: row.OpenUserProfile()

        Panel { anchors.fill: parent; radius: 12; highlighted: row.isMyUser; elevation: 4 }
        TitleLabel { id: rankLabel; x: 14; width: 56; anchors.verticalCenter: parent.verticalCenter; size: Theme.largeSize; color: row.ink; text: row.rank }
        Rectangle {
            id: frame
            anchors { left: rankLabel.right; leftMargin: 8; verticalCenter: parent.verticalCenter }
            width: 46; height: 46; radius: 23
            color: Theme.navy
            border.color: row.isMyUser ? Theme.gold : Theme.line
            border.width: 2
            clip: true
            Image { anchors.fill: parent; anchors.margins: 3; source: row.picture; visible: row.picture.toString() !== ""; fillMode: Image.PreserveAspectCrop; sourceSize: Qt.size(96, 96) }
            AvatarPortrait { objectName: "RankLook"; anchors.fill: parent; anchors.margins: 1; avatarId: row.avatarId; visible: row.picture.toString() === "" }
        }
        Column {
            anchors { left: frame.right; leftMargin: 14; verticalCenter: parent.verticalCenter }
            PlainLabel { size: Theme.bodySize; weight: Font.DemiBold; color: row.ink; text: row.playerName }
            PlainLabel { size: Theme.tinySize; color: Theme.textFaint; text: "Level " + row.level }
        }
        Row {
            anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
            spacing: 8
            Icon { anchors.verticalCenter: parent.verticalCenter; name: "trophy"; size: 26; color: Theme.gold; visible: !row.showsChips }
            CurrencyMark { anchors.verticalCenter: parent.verticalCenter; currency: "chip"; visible: row.showsChips }
            TitleLabel { anchors.verticalCenter: parent.verticalCenter; size: Theme.bodySize; color: row.ink; text: row.score }
        }
    }
}
