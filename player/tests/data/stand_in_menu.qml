// A stand-in menu movie: declares the variable the host sets and sends a command when clicked.
import QtQuick

Rectangle {
    id: movie
    property string str_choicebook: ""
    signal fsCommand(string command, string args)
    color: "#ffe082"

    Text {
        anchors.centerIn: parent
        text: movie.str_choicebook
        font.pixelSize: 32
    }
    MouseArea {
        anchors.fill: parent
        onClicked: movie.fsCommand("study_liulan", movie.str_choicebook)
    }
}
