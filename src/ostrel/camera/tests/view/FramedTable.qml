// A world framed by a camera: its phone rectangle is 20 by 10, its tablet one 8 by 8, both moved with the frame.
import QtQuick
import Vorlix

OrthograficCamera {
    width: 1600
    height: 900
    world: table

    Item {
        id: table

        OrthograficCameraFrame {
            id: frame
            objectName: "Frame"
            x: 100
            y: 50
            phoneFrame: Qt.rect(0, 0, 20, 10)
            tabletFrame: Qt.rect(5, 5, 8, 8)
        }
    }

    OrthograficCameraController {
        frameReference: frame
    }
}
