// Memorising the lesson's words: the pupil hears a word and says whether it is remembered; the
// meaning shows once the pupil has answered, so that it is checked, not read. The program keeps
// the words that are not remembered and brings them back later.
import QtQuick
import Lumoro.Movies

Stage {
    id: movie

    property string txttotal
    property string str_read
    property string str_word
    property string str_chinese
    property string str_hanzi
    property string str_yingyu

    signal fsCommand(string command, string args)

    property bool readOn: false
    property bool autoAddOn: true
    property bool answered: false

    onStr_readChanged: readOn = str_read === "1"

    function gotoFrame(frame) {
        meaningLater.stop()
        feedback.reset()
    }
    function callFrame(frame) {
        answered = false
        card.pop()
        say()
    }
    function play() { running = true }
    function stop() {
        running = false
        meaningLater.stop()
        Movie.stopSounds()
    }
    function say() {
        Movie.playSound(str_yingyu)
        if (readOn)
            meaningLater.restart()
    }
    function answer(remembered) {
        if (answered)
            return
        answered = true
        meaningLater.stop()
        if (remembered)
            feedback.cheer()
        else
            feedback.nudge("没关系，等会儿再来！")
        meaningIn.restart()
        fsCommand(remembered ? "btnrember" : "btnnorember", "")
    }

    topColor: "#80deea"
    bottomColor: "#e0f7fa"

    Timer {
        id: meaningLater
        interval: 1600
        onTriggered: Movie.playSound(movie.str_hanzi)
    }

    GameBar {
        id: bar
        width: parent.width
        u: movie.u
        title: "记忆单词"
        count: movie.txttotal
        backCommand: "btn_study_exit"
        onBack: movie.fsCommand("btn_study_exit", "")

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
            text: "没记住的放进生词本"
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
            text: "这个单词你记住了吗？"
            color: "#006064"
            font.family: Theme.font
            font.pixelSize: 28 * movie.u
            font.bold: true
        }
        WordCard {
            id: card
            anchors.top: question.bottom
            anchors.topMargin: 14 * movie.u
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(body.width * 0.75, 620 * movie.u)
            height: Math.min(body.height - question.height - answers.height - 60 * movie.u, 250 * movie.u)
            u: movie.u
            accent: Theme.teal
            textColor: "#00838f"
            text: movie.str_word
            fontSize: 100 * movie.u
            bottomSpace: height * 0.3

            Text {
                textFormat: Text.PlainText
                id: meaning
                objectName: "lbl_meaning"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 16 * movie.u
                height: card.bottomSpace
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: movie.str_chinese
                // The answer first, then the meaning to check it against.
                opacity: movie.answered ? 1 : 0
                color: Theme.grape
                font.family: Theme.font
                font.pixelSize: 44 * movie.u
                font.bold: true
                fontSizeMode: Text.Fit
                minimumPixelSize: 14
                NumberAnimation { id: meaningIn; target: meaning; property: "scale"; from: 0.5; to: 1; duration: 300; easing.type: Easing.OutBack }
            }

            SpeakerButton {
                objectName: "btn_again"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 10 * movie.u
                u: movie.u * 0.6
                color: Theme.teal
                onClicked: movie.say()
            }
        }
        Row {
            id: answers
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10 * movie.u
            spacing: 40 * movie.u
            BigButton {
                objectName: "btnrember"
                u: movie.u
                fontSize: 32 * movie.u
                height: 84 * movie.u
                icon: "😊"
                text: "记住了"
                color: Theme.grass
                enabled: !movie.answered
                onClicked: movie.answer(true)
            }
            BigButton {
                objectName: "btnnorember"
                u: movie.u
                fontSize: 32 * movie.u
                height: 84 * movie.u
                icon: "🤔"
                text: "没记住"
                color: Theme.orange
                enabled: !movie.answered
                onClicked: movie.answer(false)
            }
        }
        Feedback {
            id: feedback
            anchors.top: card.bottom
            anchors.bottom: answers.top
            anchors.left: parent.left
            anchors.right: parent.right
            u: movie.u
        }
    }
}
