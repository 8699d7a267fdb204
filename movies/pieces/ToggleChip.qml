import QtQuick

// A switch the pupil flips (quick browsing, reading the meaning aloud, adding to the new-word
// book). It does not flip itself: a click asks for the other state with toggled(), and the movie
// sets `checked` from what the program then holds.
Item {
    id: chip

    property string text
    property bool checked
    property color color: Theme.grape
    property real u: 1

    signal toggled(bool checked)
    function click() { chip.toggled(!chip.checked) }

    implicitWidth: row.implicitWidth + 30 * u
    implicitHeight: 46 * u

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: chip.checked ? chip.color : "white"
        border.color: chip.color
        border.width: 3 * chip.u
        Behavior on color { ColorAnimation { duration: 150 } }

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8 * chip.u
            Rectangle {
                width: 26 * chip.u
                height: width
                radius: width / 2
                anchors.verticalCenter: parent.verticalCenter
                color: chip.checked ? "white" : "transparent"
                border.color: chip.checked ? "white" : chip.color
                border.width: 3 * chip.u
                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    visible: chip.checked
                    text: "✓"
                    color: chip.color
                    font.pixelSize: 20 * chip.u
                    font.bold: true
                }
            }
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: chip.text
                color: chip.checked ? "white" : chip.color
                font.family: Theme.font
                font.pixelSize: 21 * chip.u
                font.bold: true
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: chip.click()
    }
}
