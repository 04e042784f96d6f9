// A document with the links to what it refers to, a box that must be ticked, one that may be, and Continue.
import QtQuick
import Vorlix

PopupFrame {
    id: form
    signal readTerms()
    signal readPrivacyPolicy()
    property alias text: document.text
    readonly property alias mandatory: mandatory
    readonly property alias optional: optional
    readonly property alias continueButton: proceed

    panelWidth: 820
    bodyHeight: 468
    closeButton.visible: false

    LegalText { id: document; width: parent.width; height: 210; icon: "shield" }
    LegalLinks { anchors.horizontalCenter: parent.horizontalCenter; y: 216; onReadTerms: form.readTerms(); onReadPrivacyPolicy: form.readPrivacyPolicy() }
    CheckBox { id: mandatory; objectName: "MandatoryCheckbox"; x: 8; y: 262; width: parent.width - x; size: 19 }
    CheckBox { id: optional; objectName: "OptionalCheckbox"; x: 8; y: 314; width: parent.width - x; size: 19 }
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
