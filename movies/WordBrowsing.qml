// Browsing the lesson's words one after another: the picture (or the meaning), the word and its
// sound, and the meaning read aloud when the pupil wants it. The program steps the words.
import QtQuick
import Lumoro.Movies

Stage {
    id: movie

    property string str_read
    property string str_quick
    property string str_word
    property string str_word_img
    property string str_word_path
    property string str_chinese
    property string str_hanzi
    property string str_yingyu

    signal fsCommand(string command, string args)

    // The switches show the pupil's choice at once; the program confirms it at the next word.
    property bool readOn: false
    property bool quickOn: false
    readonly property bool hasPicture: str_word_img === "1" && picture.status === Image.Ready

    onStr_readChanged: readOn = str_read === "1"
    onStr_quickChanged: quickOn = str_quick === "1"

    function gotoFrame(frame) { meaningLater.stop() }
    function callFrame(frame) { showWord() }
    function play() { running = true }
    function stop() {
        running = false
        meaningLater.stop()
        Movie.stopSounds()
    }
    function showWord() {
        card.pop()
        wordIn.restart()
        say()
    }
    function say() {
        Movie.playSound(str_yingyu)
        if (readOn)
            meaningLater.restart()
    }

    topColor: "#b39ddb"
    bottomColor: "#f3e5f5"

    Timer {
        id: meaningLater
        interval: 1800
        onTriggered: Movie.playSound(movie.str_hanzi)
    }

    GameBar {
        id: bar
        width: parent.width
        u: movie.u
        title: "看图识词"
        backCommand: "btn_study_exit"
        onBack: movie.fsCommand("btn_study_exit", "")

        ToggleChip {
            objectName: "chk_quick"
            u: movie.u
            text: "快速浏览"
            color: Theme.orange
            checked: movie.quickOn
            onToggled: on => {
                movie.quickOn = on
                movie.fsCommand(on ? "chkquick" : "chknotquick", "")
            }
        }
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
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16 * movie.u

        WordCard {
            id: card
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4 * movie.u
            width: Math.min(body.width * 0.7, 560 * movie.u)
            height: Math.min(body.height * 0.55, 340 * movie.u)
            u: movie.u
            accent: Theme.grape
            text: movie.hasPicture ? "" : (movie.str_chinese.length > 0 ? movie.str_chinese : "🌟")
            fontSize: 88 * movie.u

            Image {
                id: picture
                anchors.fill: parent
                anchors.margins: 18 * movie.u
                fillMode: Image.PreserveAspectFit
                smooth: true
                source: movie.str_word_img === "1" ? Movie.fileUrl(movie.str_word_path) : ""
                visible: movie.hasPicture
            }
        }

        Text {
            textFormat: Text.PlainText
            id: english
            anchors.top: card.bottom
            anchors.topMargin: 18 * movie.u
            anchors.horizontalCenter: parent.horizontalCenter
            width: body.width - 40 * movie.u
            height: 110 * movie.u
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: movie.str_word
            color: "#4a148c"
            style: Text.Outline
            styleColor: "white"
            font.family: Theme.font
            font.pixelSize: 92 * movie.u
            font.bold: true
            fontSizeMode: Text.Fit
            minimumPixelSize: 18

            SequentialAnimation {
                id: wordIn
                NumberAnimation { target: english; property: "opacity"; from: 0; to: 1; duration: 350 }
                NumberAnimation { target: english; property: "scale"; from: 1; to: 1.12; duration: 160 }
                NumberAnimation { target: english; property: "scale"; to: 1; duration: 200 }
            }
        }

        SpeakerButton {
            objectName: "btn_again"
            anchors.top: english.bottom
            anchors.topMargin: 6 * movie.u
            anchors.horizontalCenter: parent.horizontalCenter
            u: movie.u * 0.85
            label: "再听一遍"
            color: Theme.grape
            pulsing: movie.running
            onClicked: movie.say()
        }
    }
}
