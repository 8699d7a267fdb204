import QtQuick

// One answer of a choice question: a big white card with its number in a coloured disc. Once the
// question is answered the card shows how it went: the right answer green with a tick, a wrong
// choice red with a cross (and a shake), the others faded.
Item {
    id: card

    property string text
    property int number: 1
    property color accent: Theme.sky
    // "" while open, then "right", "wrong" or "other".
    property string mark
    property real u: 1
    property real fontSize: 44 * u

    signal clicked()
    function click() { card.clicked() }

    readonly property color tone: mark === "right" ? Theme.grass : (mark === "wrong" ? Theme.wrong : (mark === "other" ? "#b0bec5" : accent))

    onMarkChanged: if (mark === "wrong") shake.restart()

    Rectangle {
        anchors.fill: face
        anchors.topMargin: 7 * card.u
        anchors.bottomMargin: -7 * card.u
        radius: face.radius
        color: Qt.darker(card.tone, 1.3)
    }
    Rectangle {
        id: face
        width: card.width
        height: card.height
        y: hover.pressed ? 4 * card.u : 0
        radius: 26 * card.u
        color: card.mark === "right" ? "#c8e6c9" : (card.mark === "wrong" ? "#ffcdd2" : (card.mark === "other" ? "#eceff1" : "white"))
        border.color: card.tone
        border.width: 6 * card.u
        scale: hover.containsMouse && card.mark === "" ? 1.04 : 1
        Behavior on scale { NumberAnimation { duration: 110 } }
        Behavior on color { ColorAnimation { duration: 200 } }
        Rectangle {
            id: disc
            anchors.left: parent.left
            anchors.leftMargin: 16 * card.u
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(44 * card.u, face.height * 0.6)
            height: width
            radius: width / 2
            color: card.tone
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: card.mark === "right" ? "✓" : (card.mark === "wrong" ? "✗" : String(card.number))
                color: "white"
                font.family: Theme.font
                font.pixelSize: disc.width * 0.6
                font.bold: true
            }
        }
        Text {
            textFormat: Text.PlainText
            anchors.left: disc.right
            anchors.right: parent.right
            anchors.margins: 12 * card.u
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height - 16 * card.u
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: card.text
            color: card.mark === "other" ? "#90a4ae" : Theme.ink
            font.family: Theme.font
            font.pixelSize: card.fontSize
            font.bold: true
            fontSizeMode: Text.Fit
            minimumPixelSize: 14
            wrapMode: Text.WordWrap
        }
    }
    SequentialAnimation {
        id: shake
        loops: 2
        NumberAnimation { target: face; property: "x"; to: -12 * card.u; duration: 60 }
        NumberAnimation { target: face; property: "x"; to: 12 * card.u; duration: 120 }
        NumberAnimation { target: face; property: "x"; to: 0; duration: 60 }
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: card.mark === "" ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: card.click()
    }
}
