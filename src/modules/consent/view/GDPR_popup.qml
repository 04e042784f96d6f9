import QtQuick
import Vorlix

GDPRPopupView {
    id: popup
    mainText: "To run your account and your games, we store some data about you and your device."
    animator: form.animator
    continueButton: form.continueButton
    defaultButton: form.continueButton
    mandatoryCheckbox: form.mandatory
    optionalCheckbox: form.optional

    ConsentForm {
        id: form
        title: "Your privacy"
        text: popup.mainText
        onReadTerms: popup.ReadTerms()
        onReadPrivacyPolicy: popup.ReadPrivacyPolicy()
        mandatory.text: "I agree to the use of my data as described above"
        optional.text: "You may also use it to show me offers (optional)"
    }
}
