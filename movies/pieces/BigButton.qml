import QtQuick

// A large, round, colourful button that sinks when pressed.
Item {
    id: button

    property string text
    property string icon
    property color color: Theme.sky
    property color textColor: "white"
    property real u: 1
    property real fontSize: 28 * u

    signal clicked()
    // What a click does, for scripts as for the mouse.
    function click() { button.clicked() }

    implicitWidth: label.implicitWidth + (icon.length > 0 ? glyph.implicitWidth + 12 * u : 0) + 52 * u
    implicitHeight: Math.max(64 * u, fontSize * 2.1)
    opacity: enabled ? 1.0 : 0.4
    scale: mouse.containsMouse && enabled ? 1.05 : 1.0
    Behavior on scale { NumberAnimation { duration: 120 } }

    Rectangle {
        anchors.fill: face
        anchors.topMargin: 6 * button.u
        anchors.bottomMargin: -6 * button.u
        radius: face.radius
        color: Qt.darker(button.color, 1.35)
    }
    Rectangle {
        id: face
        width: button.width
        height: button.height
        y: mouse.pressed ? 4 * button.u : 0
        radius: Math.min(height / 2, 26 * button.u)
        color: mouse.containsMouse ? Qt.lighter(button.color, 1.1) : button.color
        border.color: Qt.lighter(button.color, 1.35)
        border.width: 2 * button.u

        Row {
            anchors.centerIn: parent
            spacing: 12 * button.u
            Text {
                textFormat: Text.PlainText
                id: glyph
                visible: button.icon.length > 0
                text: button.icon
                font.family: Theme.emoji
                font.pixelSize: button.fontSize
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                textFormat: Text.PlainText
                id: label
                text: button.text
                color: button.textColor
                font.family: Theme.font
                font.pixelSize: button.fontSize
                font.bold: true
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.click()
    }
}
