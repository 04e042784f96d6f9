import QtQuick
import Vorlix

Item {
    UserCheckerProxy {
        objectName: "GuestsOnly"
        checks: UserCheck { cause: UserCheck.WhenTheUserHasFacebook; effect: UserCheck.DestroySelf }
    }
    UserCheckerProxy {
        objectName: "LinkedOnly"
        visible: false
        checks: UserCheck { cause: UserCheck.WhenTheUserHasFacebook; effect: UserCheck.Enable }
    }
    UserCheckerProxy {
        objectName: "StopsEarly"
        checks: [
            UserCheck { cause: UserCheck.WhenTheUserIsGuest; effect: UserCheck.Enable },
            UserCheck { cause: UserCheck.WhenTheUserHasFacebook; effect: UserCheck.Disable }
        ]
    }
}
