// The two documents that a consent refers to, to read before accepting them.
import QtQuick
import Vorlix

Row {
    signal readTerms()
    signal readPrivacyPolicy()

    spacing: 28
    LinkButton { objectName: "ReadTermsLink"; height: 32; text: "Read the Terms of Service"; onClicked: parent.readTerms() }
    LinkButton { objectName: "ReadPrivacyLink"; height: 32; text: "Read the Privacy Policy"; onClicked: parent.readPrivacyPolicy() }
}
