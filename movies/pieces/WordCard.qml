import QtQuick

// A big white card for the word of the round; pop() makes it bounce in.
Rectangle {
    id: card

    property string text
    property real u: 1
    property color textColor: Theme.ink
    property real fontSize: 96 * u
    property color accent: Theme.sky
    // Room kept free at the bottom of the card, for a line a movie shows under the word.
    property real bottomSpace: 0

    function pop() { popAnimation.restart() }

    radius: 34 * u
    color: "white"
    border.color: accent
    border.width: 6 * u

    Rectangle {
        z: -1
        anchors.fill: parent
        anchors.topMargin: 10 * card.u
        anchors.bottomMargin: -10 * card.u
        radius: card.radius
        color: Qt.darker(card.accent, 1.35)
        opacity: 0.55
    }
    Text {
        textFormat: Text.PlainText
        id: word
        anchors.fill: parent
        anchors.margins: 20 * card.u
        anchors.bottomMargin: 20 * card.u + card.bottomSpace
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: card.text
        color: card.textColor
        font.family: Theme.font
        font.pixelSize: card.fontSize
        font.bold: true
        fontSizeMode: Text.Fit
        minimumPixelSize: 16
        wrapMode: Text.WordWrap
    }
    SequentialAnimation {
        id: popAnimation
        NumberAnimation { target: card; property: "scale"; from: 0.6; to: 1.0; duration: 420; easing.type: Easing.OutBack }
    }
}
