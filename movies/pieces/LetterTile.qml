import QtQuick

// A square, colourful tile with a large letter or symbol and, below it, a small line: the letters
// of A to Z, the phonetic symbols, the letters of a word to spell. It bounces when clicked;
// `chosen` rings it, `used` greys it out.
Item {
    id: tile

    property string text
    property string subtitle
    property color color: Theme.sky
    property bool chosen: false
    property bool used: false
    property real u: 1
    property string fontFamily: Theme.font

    signal clicked()
    function click() {
        bounce.restart()
        tile.clicked()
    }

    implicitWidth: 84 * u
    implicitHeight: 84 * u
    scale: hover.containsMouse && !used ? 1.08 : 1
    Behavior on scale { NumberAnimation { duration: 110 } }

    Rectangle {
        anchors.fill: face
        anchors.topMargin: 5 * tile.u
        anchors.bottomMargin: -5 * tile.u
        radius: face.radius
        color: Qt.darker(tile.used ? "#cfd8dc" : tile.color, 1.35)
    }
    Rectangle {
        id: face
        width: tile.width
        height: tile.height
        y: hover.pressed ? 4 * tile.u : 0
        radius: Math.min(width, height) * 0.22
        color: tile.used ? "#cfd8dc" : tile.color
        border.color: tile.chosen ? Theme.sun : "white"
        border.width: (tile.chosen ? 6 : 3) * tile.u
        Column {
            anchors.centerIn: parent
            width: parent.width - 8 * tile.u
            Text {
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: tile.text
                color: "white"
                style: Text.Outline
                styleColor: Qt.rgba(0, 0, 0, 0.18)
                font.family: tile.fontFamily
                font.pixelSize: Math.min(face.height * (tile.subtitle.length > 0 ? 0.46 : 0.6), face.width * 0.5)
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
            }
            Text {
                textFormat: Text.PlainText
                visible: tile.subtitle.length > 0
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: tile.subtitle
                color: Qt.rgba(1, 1, 1, 0.92)
                font.family: Theme.font
                font.pixelSize: Math.max(10, face.height * 0.17)
                font.bold: true
                elide: Text.ElideRight
            }
        }
    }
    SequentialAnimation {
        id: bounce
        NumberAnimation { target: face; property: "scale"; to: 0.86; duration: 70 }
        NumberAnimation { target: face; property: "scale"; to: 1; duration: 260; easing.type: Easing.OutBack }
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: tile.used ? Qt.ArrowCursor : Qt.PointingHandCursor
        onClicked: tile.click()
    }
}
