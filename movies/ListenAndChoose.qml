// Listening and choosing: the pupil hears a word (or its meaning) and picks it among four cards.
// A wrong card may be followed by another try; the right one moves on to the next word. What was
// said is written under the loudspeaker only once it is found: before, the pupil would read it
// instead of listening.
import QtQuick
import Lumoro.Movies

Stage {
    id: movie

    property string str_read
    property string txtspeek
    property string txt1
    property string txt2
    property string txt3
    property string txt4
    property string txttotal
    property string str_key
    property string str_word_path

    signal fsCommand(string command, string args)

    property bool chineseAsked: false
    property bool autoAddOn: true
    property bool solved: false
    property int wrongTried: 0 // one bit per card
    readonly property var options: [txt1, txt2, txt3, txt4]

    onStr_readChanged: chineseAsked = str_read !== "0"

    function gotoFrame(frame) { feedback.reset() }
    function callFrame(frame) {
        solved = false
        wrongTried = 0
        speaker.pop()
        listenSoon.restart()
    }
    function play() { running = true }
    function stop() {
        running = false
        listenSoon.stop()
        Movie.stopSounds()
    }
    function listen() { Movie.playSound(str_word_path) }
    function choose(index) {
        if (solved || (wrongTried & (1 << index)))
            return
        if (options[index] === str_key) {
            solved = true
            heardIn.restart()
            feedback.cheer()
            fsCommand("btnright", "tingyinlianxi")
        } else {
            wrongTried |= 1 << index
            feedback.nudge()
            fsCommand("btnbuquan_notright", "")
        }
    }

    topColor: "#f48fb1"
    bottomColor: "#fce4ec"

    Timer {
        id: listenSoon
        interval: 250
        onTriggered: movie.listen()
    }

    GameBar {
        id: bar
        width: parent.width
        u: movie.u
        title: "听音选词"
        count: movie.txttotal
        backCommand: "btn_practice_exit"
        onBack: movie.fsCommand("btn_practice_exit", "")

        ToggleChip {
            objectName: "chk_chinese"
            u: movie.u
            text: "听中文选英文"
            color: Theme.grape
            checked: movie.chineseAsked
            onToggled: on => {
                movie.chineseAsked = on
                movie.fsCommand(on ? "chkchinese" : "chknotchinese", "")
            }
        }
        ToggleChip {
            objectName: "chk_autosz"
            u: movie.u
            text: "做错的放进生词本"
            color: Theme.berry
            checked: movie.autoAddOn
            onToggled: on => {
                movie.autoAddOn = on
                movie.fsCommand(on ? "chkautosz" : "chknoautosz", "")
            }
        }
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16 * movie.u

        Row {
            id: prompt
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24 * movie.u
            SpeakerButton {
                id: speaker
                objectName: "btn_listen"
                anchors.verticalCenter: parent.verticalCenter
                u: movie.u * 1.1
                color: Theme.berry
                pulsing: !movie.solved && movie.running
                onClicked: movie.listen()
                function pop() { popIn.restart() }
                NumberAnimation { id: popIn; target: speaker; property: "scale"; from: 0.5; to: 1; duration: 400; easing.type: Easing.OutBack }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4 * movie.u
                Text {
                    textFormat: Text.PlainText
                    text: "听一听，选一选！"
                    color: "#ad1457"
                    font.family: Theme.font
                    font.pixelSize: 28 * movie.u
                    font.bold: true
                }
                Item {
                    width: Math.max(heard.implicitWidth, unknown.implicitWidth)
                    height: heard.implicitHeight
                    Text {
                        textFormat: Text.PlainText
                        id: heard
                        objectName: "lbl_heard"
                        text: movie.txtspeek
                        opacity: movie.solved ? 1 : 0
                        color: Theme.ink
                        font.family: Theme.font
                        font.pixelSize: 56 * movie.u
                        font.bold: true
                        NumberAnimation { id: heardIn; target: heard; property: "scale"; from: 0.5; to: 1; duration: 300; easing.type: Easing.OutBack }
                    }
                    Text {
                        textFormat: Text.PlainText
                        id: unknown
                        text: "？？？"
                        opacity: movie.solved ? 0 : 0.45
                        color: "#ad1457"
                        font.family: Theme.font
                        font.pixelSize: 56 * movie.u
                        font.bold: true
                    }
                }
            }
        }

        Grid {
            id: cards
            readonly property real cardWidth: Math.min(360 * movie.u, (body.width - columnSpacing) / 2)
            readonly property real cardHeight: Math.min(150 * movie.u, (body.height - prompt.height - 40 * movie.u - rowSpacing) / 2)
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: prompt.bottom
            anchors.topMargin: 24 * movie.u
            columns: 2
            columnSpacing: 26 * movie.u
            rowSpacing: 22 * movie.u
            Repeater {
                model: 4
                delegate: Item {
                    id: card
                    required property int index
                    readonly property bool tried: (movie.wrongTried & (1 << index)) !== 0
                    readonly property bool isKey: movie.solved && movie.options[index] === movie.str_key
                    objectName: "opt_" + (index + 1)
                    width: cards.cardWidth
                    height: cards.cardHeight
                    function click() { movie.choose(index) }

                    Rectangle {
                        anchors.fill: face
                        anchors.topMargin: 7 * movie.u
                        anchors.bottomMargin: -7 * movie.u
                        radius: face.radius
                        color: Qt.darker(face.color, 1.3)
                    }
                    Rectangle {
                        id: face
                        width: card.width
                        height: card.height
                        y: hover.pressed ? 4 * movie.u : 0
                        radius: 26 * movie.u
                        color: card.isKey ? "#c8e6c9" : (card.tried ? "#eceff1" : "white")
                        border.color: card.isKey ? Theme.grass : (card.tried ? "#b0bec5" : ["#29b6f6", "#ab47bc", "#ff7043", "#26a69a"][card.index])
                        border.width: 6 * movie.u
                        scale: hover.containsMouse && !card.tried ? 1.04 : 1
                        Behavior on scale { NumberAnimation { duration: 110 } }
                        Rectangle {
                            id: number
                            anchors.left: parent.left
                            anchors.leftMargin: 16 * movie.u
                            anchors.verticalCenter: parent.verticalCenter
                            width: 44 * movie.u
                            height: width
                            radius: width / 2
                            color: face.border.color
                            Text {
                                textFormat: Text.PlainText
                                anchors.centerIn: parent
                                text: card.isKey ? "✓" : (card.tried ? "✗" : String(card.index + 1))
                                color: "white"
                                font.family: Theme.font
                                font.pixelSize: 26 * movie.u
                                font.bold: true
                            }
                        }
                        Text {
                            textFormat: Text.PlainText
                            anchors.left: number.right
                            anchors.right: parent.right
                            anchors.margins: 12 * movie.u
                            anchors.verticalCenter: parent.verticalCenter
                            height: parent.height - 16 * movie.u
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: movie.options[card.index]
                            color: card.tried ? "#90a4ae" : Theme.ink
                            font.family: Theme.font
                            font.pixelSize: 44 * movie.u
                            font.bold: true
                            fontSizeMode: Text.Fit
                            minimumPixelSize: 14
                            wrapMode: Text.WordWrap
                        }
                    }
                    SequentialAnimation {
                        id: shake
                        loops: 2
                        NumberAnimation { target: face; property: "x"; to: -12 * movie.u; duration: 60 }
                        NumberAnimation { target: face; property: "x"; to: 12 * movie.u; duration: 120 }
                        NumberAnimation { target: face; property: "x"; to: 0; duration: 60 }
                    }
                    onTriedChanged: if (tried) shake.restart()
                    MouseArea {
                        id: hover
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: card.click()
                    }
                }
            }
        }
    }

    Feedback {
        id: feedback
        anchors.fill: parent
        u: movie.u
    }
}
