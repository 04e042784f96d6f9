import QtQuick
import Vorlix

TermsOfServicePopupView {
    id: popup
    mainText: "Please accept our Terms of Service and Privacy Policy before you play."
    animator: frame.animator
    closeButton: frame.closeButton
    continueButton: terms.button
    defaultButton: terms.visible ? terms.button : farewell.button
    pleaseGoBackButton: farewell.button
    termsScreen: terms
    beforeYouGoScreen: farewell

    component Page: Item {
        property alias text: document.text
        property alias icon: document.icon
        property alias links: links
        readonly property alias button: action

        anchors.fill: parent

        LegalText { id: document; width: parent.width; height: 220 }
        LegalLinks { id: links; anchors.horizontalCenter: parent.horizontalCenter; y: 228; onReadTerms: popup.ReadTerms(); onReadPrivacyPolicy: popup.ReadPrivacyPolicy() }
        GlossButton { id: action; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; width: 300; height: 72 }
    }

    PopupFrame {
        id: frame
        title: terms.visible ? "Terms of Service" : "Before you go"
        panelWidth: 820
        bodyHeight: 356

        Page { id: terms; icon: "shield"; text: popup.mainText; button.objectName: "ContinueButton"; button.text: "Continue" }
        Page {
            id: farewell
            icon: "info"
            text: "We can only deal you in once you have accepted the Terms of Service and the Privacy Policy."
            button.objectName: "GoBackButton"
            button.tone: "blue"
            button.text: "Go back"
        }
    }
}
