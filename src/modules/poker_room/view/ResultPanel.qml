// The banner over the own seat: a win, a result, or what to do next.
import QtQuick
import Vorlix

PokerGameResultView {
    id: result

    width: 340
    height: 64
    visible: panel !== "" && animator.state !== "Closed"
    scale: animator.state === "Opening" ? Theme.spring(animator.progress) : 1
    opacity: animator.state === "Opening" ? animator.progress : 1

    PokerGameResultSfxHandler { id: sfx; resultView: result }
    onPanelChanged: if (panel !== "") sfx.TriggerShowPanelSound()

    Panel {
        anchors.fill: parent
        radius: 20
        highlighted: result.panel === "win"
        topColor: result.panel === "win" ? "#3a2a08" : Theme.raised
        bottomColor: result.panel === "win" ? "#1c1404" : Theme.surface
    }
    Column {
        anchors.centerIn: parent
        visible: result.panel === "win" || result.panel === "result"
        spacing: 0
        PlainLabel {
            objectName: "ResultHeadline"
            anchors.horizontalCenter: parent.horizontalCenter
            text: result.panel === "win" ? "YOU WIN " + result.potText : result.winnerText
            size: Theme.bodySize
            weight: Font.Bold
            color: result.panel === "win" ? Theme.gold : Theme.text
        }
        PlainLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: result.panel === "win" ? result.handNameText : result.handNameText + (result.handNameText ? "  ·  " : "") + result.potText
            size: Theme.tinySize
            color: Theme.textSoft
        }
    }
    PlainLabel {
        anchors.centerIn: parent
        visible: result.panel === "waiting" || result.panel === "allIn"
        text: result.panel === "allIn" ? "ALL IN!" : result.waitingText
        size: Theme.bodySize
        weight: Font.Bold
        color: result.panel === "allIn" ? Theme.gold : Theme.textSoft
    }
    GlossButton {
        objectName: "SitBackInButton"
        anchors.centerIn: parent
        width: 300; height: 56
        visible: result.panel === "sitBackIn"
        interactable: result.sitBackInClickable
        tone: "green"
        text: result.stackEmpty ? "ADD CHIPS" : "SIT BACK IN"
        onClicked: result.SitBackInClicked()
    }
    Row {
        anchors.centerIn: parent
        visible: result.panel === "chipSale"
        spacing: 10
        PlainLabel { anchors.verticalCenter: parent.verticalCenter; text: result.chipSaleInfo; size: Theme.tinySize; width: 202; wrap: true }
        GlossButton { objectName: "ChipSaleButton"; width: 106; height: 50; text: "BUY"; onClicked: result.OnBigChipSaleClick() }
    }
}
