import QtQuick

// The top of every game: the way back to its menu (where it has one), the game's name, the words
// still to go and the game's switches (placed as children).
Item {
    id: bar

    property string title
    property string count
    property string backCommand
    property bool backShown: true
    property real u: 1
    default property alias tools: tools.data

    signal back()

    // Where the switches do not fit beside the name they take a second line.
    readonly property bool narrow: banner.x + banner.width + tools.width + 40 * u > width
    height: narrow ? 76 * u + tools.height + 6 * u : 76 * u

    BigButton {
        id: backButton
        objectName: bar.backCommand
        anchors.left: parent.left
        anchors.leftMargin: 14 * bar.u
        y: 10 * bar.u
        visible: bar.backShown
        width: bar.backShown ? implicitWidth : 0
        u: bar.u
        height: 56 * bar.u
        fontSize: 22 * bar.u
        icon: "🏠"
        text: "返回"
        color: Theme.berry
        onClicked: bar.back()
    }
    Text {
        textFormat: Text.PlainText
        id: name
        anchors.left: backButton.right
        anchors.leftMargin: bar.backShown ? 18 * bar.u : 8 * bar.u
        anchors.verticalCenter: backButton.verticalCenter
        text: bar.title
        color: "white"
        style: Text.Outline
        styleColor: Qt.rgba(0, 0, 0, 0.25)
        font.family: Theme.font
        font.pixelSize: 36 * bar.u
        font.bold: true
    }
    ScoreBanner {
        id: banner
        anchors.left: name.right
        anchors.leftMargin: 18 * bar.u
        anchors.verticalCenter: backButton.verticalCenter
        u: bar.u
        count: bar.count
    }
    Row {
        id: tools
        x: bar.width - width - 14 * bar.u
        y: bar.narrow ? 76 * bar.u : backButton.y + (backButton.height - height) / 2
        spacing: 10 * bar.u
    }
}
