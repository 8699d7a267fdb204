import QtQuick

// A round loudspeaker: click to hear again. Rings pulse around it while `pulsing`.
Item {
    id: speaker

    property real u: 1
    property bool pulsing: false
    property color color: Theme.orange
    property string label

    signal clicked()
    function click() { speaker.clicked() }

    implicitWidth: 96 * u
    implicitHeight: 96 * u + (label.length > 0 ? caption.implicitHeight + 4 * u : 0)

    Rectangle {
        id: ring
        anchors.centerIn: disc
        width: disc.width
        height: width
        radius: width / 2
        color: "transparent"
        border.color: speaker.color
        border.width: 4 * speaker.u
        opacity: 0
        ParallelAnimation {
            running: speaker.pulsing && speaker.visible && Movie.lively
            loops: Animation.Infinite
            onStopped: {
                ring.opacity = 0
                ring.scale = 1
            }
            NumberAnimation { target: ring; property: "scale"; from: 1; to: 1.6; duration: 900 }
            NumberAnimation { target: ring; property: "opacity"; from: 0.8; to: 0; duration: 900 }
        }
    }
    Rectangle {
        id: disc
        anchors.horizontalCenter: parent.horizontalCenter
        width: 96 * speaker.u
        height: width
        radius: width / 2
        color: mouse.containsMouse ? Qt.lighter(speaker.color, 1.1) : speaker.color
        border.color: "white"
        border.width: 5 * speaker.u
        scale: mouse.pressed ? 0.92 : 1
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: "🔊"
            font.family: Theme.emoji
            font.pixelSize: disc.width * 0.45
        }
    }
    Text {
        textFormat: Text.PlainText
        id: caption
        anchors.top: disc.bottom
        anchors.topMargin: 4 * speaker.u
        anchors.horizontalCenter: parent.horizontalCenter
        visible: speaker.label.length > 0
        text: speaker.label
        color: Theme.ink
        font.family: Theme.font
        font.pixelSize: 18 * speaker.u
        font.bold: true
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: speaker.click()
    }
}
