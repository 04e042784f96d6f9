import QtQuick
import Vorlix

USATermsOfServicePopupView {
    id: popup
    mainText: "Please accept our Terms of Service and Privacy Policy before you play."
    animator: form.animator
    continueButton: form.continueButton
    defaultButton: form.continueButton
    mandatoryCheckbox: form.mandatory
    optionalCheckbox: form.optional

    ConsentForm {
        id: form
        title: "Terms of Service"
        text: popup.mainText
        onReadTerms: popup.ReadTerms()
        onReadPrivacyPolicy: popup.ReadPrivacyPolicy()
        mandatory.text: "I accept the Terms of Service and the Privacy Policy"
        optional.text: "I am a resident of California (optional)"
    }
}
