// Filling in the missing letter: one letter of the word is hidden and four letters are offered.
// A wrong letter may be tried again; a right one completes the word.
import QtQuick
import Lumoro.Movies

Stage {
    id: movie

    property string txttotal
    property string str_read
    property string str_word
    property string txta
    property string txtb
    property string txtc
    property string txtd
    property string str_key
    property string str_hanzi
    property string str_yingyu

    signal fsCommand(string command, string args)

    property bool readOn: false
    property bool autoAddOn: true
    property bool solved: false
    property int wrongTried: 0 // one bit per option
    readonly property var letters: [txta, txtb, txtc, txtd]
    readonly property var keys: ["a", "b", "c", "d"]
    readonly property int gap: str_word.indexOf("__")

    onStr_readChanged: readOn = str_read === "1"

    function gotoFrame(frame) { feedback.reset() }
    function callFrame(frame) {
        solved = false
        wrongTried = 0
        card.pop()
        if (readOn)
            Movie.playSound(str_hanzi)
    }
    function play() { running = true }
    function stop() {
        running = false
        Movie.stopSounds()
    }
    function choose(index) {
        if (solved || (wrongTried & (1 << index)))
            return
        if (keys[index] === str_key) {
            solved = true
            feedback.cheer()
            Movie.playSound(str_yingyu)
            fsCommand("btnright", "buquanword")
        } else {
            wrongTried |= 1 << index
            feedback.nudge()
            fsCommand("btnbuquan_notright", "")
        }
    }

    topColor: "#ffcc80"
    bottomColor: "#fff8e1"

    GameBar {
        id: bar
        width: parent.width
        u: movie.u
        title: "补全单词"
        count: movie.txttotal
        backCommand: "btn_practice_exit"
        onBack: movie.fsCommand("btn_practice_exit", "")

        ToggleChip {
            objectName: "chk_chinese"
            u: movie.u
            text: "朗读中文"
            color: Theme.grape
            checked: movie.readOn
            onToggled: on => {
                movie.readOn = on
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

        Text {
            textFormat: Text.PlainText
            id: question
            anchors.horizontalCenter: parent.horizontalCenter
            text: "单词里少了哪个字母？"
            color: "#e65100"
            font.family: Theme.font
            font.pixelSize: 28 * movie.u
            font.bold: true
        }
        WordCard {
            id: card
            anchors.top: question.bottom
            anchors.topMargin: 12 * movie.u
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(body.width * 0.8, 660 * movie.u)
            height: Math.min(body.height - question.height - options.height - 60 * movie.u, 220 * movie.u)
            u: movie.u
            accent: Theme.orange

            Row {
                id: word
                anchors.centerIn: parent
                scale: Math.min(1, (card.width - 40 * movie.u) / Math.max(1, implicitWidth))
                spacing: 4 * movie.u
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: movie.gap >= 0 ? movie.str_word.slice(0, movie.gap) : movie.str_word
                    color: Theme.ink
                    font.family: Theme.font
                    font.pixelSize: 92 * movie.u
                    font.bold: true
                }
                Rectangle {
                    id: slot
                    visible: movie.gap >= 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(70 * movie.u, filled.implicitWidth + 20 * movie.u)
                    height: 104 * movie.u
                    radius: 16 * movie.u
                    color: movie.solved ? "#c8e6c9" : "#fff3e0"
                    border.color: movie.solved ? Theme.grass : Theme.orange
                    border.width: 5 * movie.u
                    SequentialAnimation on opacity {
                        running: !movie.solved && movie.running && Movie.lively
                        loops: Animation.Infinite
                        NumberAnimation { to: 0.45; duration: 600 }
                        NumberAnimation { to: 1; duration: 600 }
                        onStopped: slot.opacity = 1
                    }
                    Text {
                        textFormat: Text.PlainText
                        id: filled
                        anchors.centerIn: parent
                        text: movie.solved ? movie.letters[movie.keys.indexOf(movie.str_key)] : "?"
                        color: movie.solved ? Theme.right : Theme.orange
                        font.family: Theme.font
                        font.pixelSize: 84 * movie.u
                        font.bold: true
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: movie.gap >= 0 ? movie.str_word.slice(movie.gap + 2) : ""
                    color: Theme.ink
                    font.family: Theme.font
                    font.pixelSize: 92 * movie.u
                    font.bold: true
                }
            }
            SpeakerButton {
                objectName: "btn_again"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 10 * movie.u
                u: movie.u * 0.55
                color: Theme.orange
                onClicked: Movie.playSound(movie.solved ? movie.str_yingyu : movie.str_hanzi)
            }
        }
        Row {
            id: options
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10 * movie.u
            spacing: 26 * movie.u
            Repeater {
                model: 4
                delegate: Item {
                    id: option
                    required property int index
                    readonly property bool tried: (movie.wrongTried & (1 << index)) !== 0
                    readonly property bool isKey: movie.solved && movie.keys[index] === movie.str_key
                    objectName: "opt_" + movie.keys[index]
                    width: 118 * movie.u
                    height: 118 * movie.u
                    function click() { movie.choose(index) }

                    Rectangle {
                        id: face
                        anchors.fill: parent
                        radius: 28 * movie.u
                        color: option.isKey ? Theme.grass : (option.tried ? "#cfd8dc" : ["#29b6f6", "#ab47bc", "#ff7043", "#26a69a"][option.index])
                        border.color: "white"
                        border.width: 6 * movie.u
                        scale: hover.pressed ? 0.92 : (hover.containsMouse ? 1.07 : 1)
                        Behavior on scale { NumberAnimation { duration: 110 } }
                        Text {
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            text: movie.letters[option.index]
                            color: "white"
                            font.family: Theme.font
                            font.pixelSize: 70 * movie.u
                            font.bold: true
                        }
                        Text {
                            textFormat: Text.PlainText
                            anchors.left: parent.left
                            anchors.top: parent.top
                            anchors.margins: 10 * movie.u
                            text: movie.keys[option.index].toUpperCase()
                            color: Qt.rgba(1, 1, 1, 0.8)
                            font.family: Theme.font
                            font.pixelSize: 18 * movie.u
                            font.bold: true
                        }
                    }
                    SequentialAnimation {
                        id: shake
                        loops: 2
                        NumberAnimation { target: face; property: "rotation"; to: -10; duration: 60 }
                        NumberAnimation { target: face; property: "rotation"; to: 10; duration: 120 }
                        NumberAnimation { target: face; property: "rotation"; to: 0; duration: 60 }
                    }
                    onTriedChanged: if (tried) shake.restart()
                    MouseArea {
                        id: hover
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: option.click()
                    }
                }
            }
        }
        Feedback {
            id: feedback
            anchors.top: card.bottom
            anchors.bottom: options.top
            anchors.left: parent.left
            anchors.right: parent.right
            u: movie.u
        }
    }
}
