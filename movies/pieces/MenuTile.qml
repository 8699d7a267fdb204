import QtQuick

// One choice of a menu movie: a big card with a picture, a name and a line saying what it does.
Item {
    id: tile

    property string icon
    property string title
    property string subtitle
    property color color: Theme.sky
    property real u: 1
    property int order: 0

    signal clicked()
    function click() { tile.clicked() }

    implicitWidth: 250 * u
    implicitHeight: 300 * u
    scale: mouse.containsMouse ? 1.06 : 1.0
    Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutBack } }

    // Each tile bobs a little, out of step with its neighbours.
    SequentialAnimation on y {
        loops: Animation.Infinite
        running: tile.visible && Movie.lively
        onStopped: tile.y = 0
        PauseAnimation { duration: tile.order * 350 }
        NumberAnimation { to: -8 * tile.u; duration: 1100; easing.type: Easing.InOutSine }
        NumberAnimation { to: 0; duration: 1100; easing.type: Easing.InOutSine }
    }

    Rectangle {
        anchors.fill: card
        anchors.topMargin: 8 * tile.u
        anchors.bottomMargin: -8 * tile.u
        radius: card.radius
        color: Qt.darker(tile.color, 1.4)
    }
    Rectangle {
        id: card
        width: tile.width
        height: tile.height
        y: mouse.pressed ? 5 * tile.u : 0
        radius: 30 * tile.u
        color: "white"
        border.color: tile.color
        border.width: 5 * tile.u

        Rectangle {
            id: badge
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24 * tile.u
            width: Math.min(parent.width * 0.62, parent.height * 0.44)
            height: width
            radius: width / 2
            color: tile.color
            Rectangle {
                anchors.fill: parent
                anchors.margins: 8 * tile.u
                radius: width / 2
                color: Qt.lighter(tile.color, 1.25)
            }
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: tile.icon
                font.family: Theme.emoji
                font.pixelSize: badge.height * 0.5
            }
        }
        Text {
            textFormat: Text.PlainText
            id: name
            anchors.top: badge.bottom
            anchors.topMargin: 14 * tile.u
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: tile.title
            color: Qt.darker(tile.color, 1.3)
            font.family: Theme.font
            font.pixelSize: 34 * tile.u
            font.bold: true
        }
        Text {
            textFormat: Text.PlainText
            anchors.top: name.bottom
            anchors.topMargin: 6 * tile.u
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 32 * tile.u
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: tile.subtitle
            color: Theme.softInk
            font.family: Theme.font
            font.pixelSize: 19 * tile.u
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.click()
    }
}
