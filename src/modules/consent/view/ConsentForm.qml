// A document, a box that must be ticked, one that may be, and Continue.
import QtQuick
import Vorlix

PopupFrame {
    property alias text: document.text
    readonly property alias mandatory: mandatory
    readonly property alias optional: optional
    readonly property alias continueButton: proceed

    panelWidth: 820
    bodyHeight: 430
    closeButton.visible: false

    LegalText { id: document; width: parent.width; height: 210; icon: "shield" }
    CheckBox { id: mandatory; objectName: "MandatoryCheckbox"; x: 8; y: 232; width: parent.width - x; size: 19 }
    CheckBox { id: optional; objectName: "OptionalCheckbox"; x: 8; y: 286; width: parent.width - x; size: 19 }
    GlossButton {
        id: proceed
        objectName: "ContinueButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 300
        height: 72
        text: "Continue"
    }
}
