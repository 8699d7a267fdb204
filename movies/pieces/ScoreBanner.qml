import QtQuick

// How many words are still to go, with a star that spins whenever the number changes.
Rectangle {
    id: banner

    property string count
    property real u: 1

    implicitWidth: row.implicitWidth + 36 * u
    implicitHeight: 50 * u
    radius: height / 2
    color: "#fff8e1"
    border.color: Theme.sun
    border.width: 3 * u
    visible: count.length > 0

    onCountChanged: spin.restart()

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8 * banner.u
        Text {
            textFormat: Text.PlainText
            id: star
            text: "⭐"
            font.family: Theme.emoji
            font.pixelSize: 26 * banner.u
            anchors.verticalCenter: parent.verticalCenter
            RotationAnimation on rotation {
                id: spin
                from: 0
                to: 360
                duration: 600
                running: false
            }
        }
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: "还剩 " + banner.count + " 个"
            color: Theme.ink
            font.family: Theme.font
            font.pixelSize: 23 * banner.u
            font.bold: true
        }
    }
}
