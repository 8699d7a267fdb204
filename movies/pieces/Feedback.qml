import QtQuick

// The answer's reward or nudge over the game: a big tick with a burst of stars for a right answer,
// a shaking cross for a wrong one, each with a short word of cheer; and a calm note for what is no
// answer yet (a word not finished), which must not look like a wrong one.
Item {
    id: feedback

    property real u: 1
    property bool good: true
    property bool neutral: false
    property string message
    property real burst: 0

    readonly property var cheers: ["真棒！", "太厉害了！", "答对啦！", "好样的！"]
    readonly property var nudges: ["再想一想～", "加油，再试试！", "差一点点！"]

    function cheer(text) {
        wrongAnimation.stop()
        hintAnimation.stop()
        neutral = false
        good = true
        message = text !== undefined ? text : cheers[Math.floor(Math.random() * cheers.length)]
        rightAnimation.restart()
    }
    function nudge(text) {
        rightAnimation.stop()
        hintAnimation.stop()
        neutral = false
        good = false
        message = text !== undefined ? text : nudges[Math.floor(Math.random() * nudges.length)]
        wrongAnimation.restart()
    }
    function hint(text) {
        rightAnimation.stop()
        wrongAnimation.stop()
        disc.rotation = 0
        neutral = true
        good = false
        message = text
        hintAnimation.restart()
    }
    function reset() {
        rightAnimation.stop()
        wrongAnimation.stop()
        hintAnimation.stop()
        badge.opacity = 0
        burst = 0
    }

    z: 100

    Repeater {
        model: 10
        delegate: Text {
            textFormat: Text.PlainText
            required property int index
            readonly property real angle: index * Math.PI * 2 / 10
            visible: feedback.good && feedback.burst > 0 && feedback.burst < 1
            text: index % 2 === 0 ? "⭐" : "✨"
            font.family: Theme.emoji
            font.pixelSize: 40 * feedback.u
            opacity: 1 - feedback.burst
            x: feedback.width / 2 + Math.cos(angle) * feedback.burst * 240 * feedback.u - width / 2
            y: feedback.height / 2 + Math.sin(angle) * feedback.burst * 200 * feedback.u - height / 2
        }
    }

    Column {
        id: badge
        anchors.centerIn: parent
        spacing: 10 * feedback.u
        opacity: 0
        Rectangle {
            id: disc
            anchors.horizontalCenter: parent.horizontalCenter
            // It fits the room it is given: between a word card and its buttons, say.
            width: Math.min(150 * feedback.u, feedback.height * 0.62)
            height: width
            radius: width / 2
            color: feedback.neutral ? Theme.sky : (feedback.good ? "#66bb6a" : "#ef5350")
            border.color: "white"
            border.width: 8 * feedback.u
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: feedback.neutral ? "…" : (feedback.good ? "✓" : "✗")
                color: "white"
                font.pixelSize: disc.width * 0.66
                font.bold: true
            }
        }
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: feedback.message
            color: feedback.neutral ? Theme.ink : (feedback.good ? Theme.right : Theme.wrong)
            style: Text.Outline
            styleColor: "white"
            font.family: Theme.font
            font.pixelSize: Math.min(40 * feedback.u, feedback.height * 0.24)
            font.bold: true
        }
    }

    SequentialAnimation {
        id: rightAnimation
        ParallelAnimation {
            NumberAnimation { target: badge; property: "opacity"; from: 0; to: 1; duration: 120 }
            NumberAnimation { target: badge; property: "scale"; from: 0.3; to: 1; duration: 420; easing.type: Easing.OutBack }
            NumberAnimation { target: feedback; property: "burst"; from: 0; to: 1; duration: 800; easing.type: Easing.OutCubic }
        }
        PauseAnimation { duration: 250 }
        NumberAnimation { target: badge; property: "opacity"; to: 0; duration: 250 }
    }
    SequentialAnimation {
        id: wrongAnimation
        PropertyAction { target: feedback; property: "burst"; value: 0 }
        ParallelAnimation {
            NumberAnimation { target: badge; property: "opacity"; from: 0; to: 1; duration: 120 }
            NumberAnimation { target: badge; property: "scale"; from: 0.5; to: 1; duration: 250; easing.type: Easing.OutBack }
        }
        SequentialAnimation {
            loops: 3
            NumberAnimation { target: disc; property: "rotation"; to: -14; duration: 70 }
            NumberAnimation { target: disc; property: "rotation"; to: 14; duration: 140 }
            NumberAnimation { target: disc; property: "rotation"; to: 0; duration: 70 }
        }
        PauseAnimation { duration: 300 }
        NumberAnimation { target: badge; property: "opacity"; to: 0; duration: 250 }
    }
    SequentialAnimation {
        id: hintAnimation
        PropertyAction { target: feedback; property: "burst"; value: 0 }
        ParallelAnimation {
            NumberAnimation { target: badge; property: "opacity"; from: 0; to: 1; duration: 120 }
            NumberAnimation { target: badge; property: "scale"; from: 0.8; to: 1; duration: 200 }
        }
        PauseAnimation { duration: 900 }
        NumberAnimation { target: badge; property: "opacity"; to: 0; duration: 250 }
    }
}
