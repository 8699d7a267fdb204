// The comprehensive training: the end-of-volume test over the words of the volume's word book
// (strxmlpath + strfile, format in demo/generator/course_files.h). Up to twenty questions of three
// kinds: hearing a word and choosing it, seeing a word and choosing its meaning, spelling a word
// from its letters. One answer per question; a wrong answer shows the right one and reports the
// word to the program ("strListCuoCi"), which keeps the tally the pupil sees with "btncuoci". A
// word answered wrongly comes back at the end of the round in another kind, up to twice; the score
// counts the first asking of each word.
// Words are said by the program ("readsound"); the cheers play from the Data folder's effects.
import QtQuick
import Lumoro.Movies

Stage {
    id: movie

    property string bmyshow
    property string strpath
    property string strxmlpath
    property string strfile
    property string txtnianji

    signal fsCommand(string command, string args)

    readonly property int maxQuestions: 20
    readonly property int maxRetries: 2
    // The book's words: { english, chinese }, each English word once.
    property var words: []
    // The round: { kind: "listen" | "meaning" | "spell", word, options, right, tiles, retry }, the
    // words asked again after a wrong answer (retry 1, 2) at its end.
    property var questions: []
    property int index: 0
    property int firstCount: 0 // the words of the round
    // Answers to the first asking of each word.
    property int rightCount: 0
    property int wrongCount: 0
    // "start", "question", "score", or "empty" for a book without words.
    property string page: "start"
    property bool answered: false
    property bool answeredRight: false
    property int chosen: -1
    // The spelling so far: indexes into the question's tiles.
    property var spelled: []

    readonly property var current: page === "question" && index < questions.length ? questions[index] : null
    readonly property string questionKind: current ? current.kind : ""
    readonly property string questionWord: current ? current.word.english : ""
    readonly property int rightOption: current ? current.right : -1
    readonly property var questionTiles: current && current.tiles ? current.tiles : []
    readonly property var spellSlots: slotsOf(current, spelled)
    readonly property bool askedAgain: current !== null && current.retry > 0
    readonly property int score: firstCount > 0 ? Math.round(rightCount * 100 / firstCount) : 0
    readonly property int stars: score >= 90 ? 3 : (score >= 70 ? 2 : (score >= 50 ? 1 : 0))
    readonly property bool wrongWordsShown: bmyshow === "true"
    // The Data folder: the word book lies in <Data>/<edition>/XML/.
    readonly property string dataAddress: {
        const folder = strxmlpath.replace(/[\/\\]+$/, "")
        const edition = folder.substring(0, folder.lastIndexOf("/"))
        return edition.length > 0 ? edition.substring(0, edition.lastIndexOf("/") + 1) : ""
    }

    hiddenTop: 30
    topColor: "#9fa8da"
    bottomColor: "#e8eaf6"
    focus: true

    function gotoFrame(frame) {
        feedback.reset()
        page = words.length > 0 ? "start" : "empty"
        intro.restart()
    }
    function callFrame(frame) {
        loadWords()
        questions = []
        page = words.length > 0 ? "start" : "empty"
    }
    function play() { running = true }
    function stop() {
        running = false
        sayLater.stop()
        Movie.stopSounds()
    }

    function loadWords() {
        const records = Movie.readXmlRecords(strxmlpath + strfile)
        const list = []
        const seen = {}
        for (let i = 0; i < records.length; ++i) {
            const record = records[i]
            const english = record.tag === "word" && record.English ? record.English.trim() : ""
            const chinese = record.Chinese ? record.Chinese.trim() : ""
            if (english.length === 0 || chinese.length === 0 || seen[english.toLowerCase()])
                continue
            seen[english.toLowerCase()] = true
            list.push({ english: english, chinese: chinese })
        }
        words = list
    }
    function shuffled(list) {
        const copy = list.slice()
        for (let i = copy.length - 1; i > 0; --i) {
            const j = Math.floor(Math.random() * (i + 1))
            const kept = copy[i]
            copy[i] = copy[j]
            copy[j] = kept
        }
        return copy
    }
    // Up to three other texts of the book for a choice, none equal to the word's own.
    function choiceQuestion(kind, word) {
        const field = kind === "listen" ? "english" : "chinese"
        const taken = {}
        taken[word[field].toLowerCase()] = true
        const options = []
        const pool = shuffled(words)
        for (let i = 0; i < pool.length && options.length < 3; ++i) {
            const text = pool[i][field]
            if (taken[text.toLowerCase()])
                continue
            taken[text.toLowerCase()] = true
            options.push(text)
        }
        if (options.length === 0)
            return null
        const right = Math.floor(Math.random() * (options.length + 1))
        options.splice(right, 0, word[field])
        return { kind: kind, word: word, options: options, right: right, tiles: [] }
    }
    // The word's letters, shuffled; other characters (space, apostrophe, full stop) stand fixed.
    function spellQuestion(word) {
        const letters = word.english.split("").filter(c => /[A-Za-z]/.test(c))
        if (letters.length < 2 || letters.length > 12)
            return null
        let tiles = shuffled(letters)
        for (let tries = 0; tries < 5 && tiles.join("") === letters.join(""); ++tries)
            tiles = shuffled(letters)
        // Letters in the word's own order give the answer away; moved on by one they never do.
        if (tiles.join("") === letters.join(""))
            tiles = tiles.slice(1).concat(tiles.slice(0, 1))
        return { kind: "spell", word: word, options: [], right: -1, tiles: tiles }
    }
    // The word's question of the kind at `kindIndex` (0 listen, 1 meaning, 2 spell), or of the next
    // kind that the word and the book allow.
    function questionFor(word, kindIndex, retry) {
        const kinds = ["listen", "meaning", "spell"]
        for (let k = 0; k < kinds.length; ++k) {
            const at = (kindIndex + k) % kinds.length
            const question = kinds[at] === "spell" ? spellQuestion(word) : choiceQuestion(kinds[at], word)
            if (question !== null) {
                question.kindIndex = at
                question.retry = retry
                return question
            }
        }
        return null
    }
    function start() {
        const picked = shuffled(words).slice(0, Math.min(maxQuestions, words.length))
        const round = []
        for (let i = 0; i < picked.length; ++i) {
            const question = questionFor(picked[i], i, 0)
            if (question !== null)
                round.push(question)
        }
        if (round.length === 0) {
            page = "empty"
            return
        }
        fsCommand("ZeroListCuoCi", "")
        questions = round
        firstCount = round.length
        rightCount = 0
        wrongCount = 0
        index = 0
        showQuestion()
    }
    function showQuestion() {
        answered = false
        answeredRight = false
        chosen = -1
        spelled = []
        feedback.reset()
        page = "question"
        questionIn.restart()
        sayLater.restart()
    }
    function say() {
        if (current)
            fsCommand("readsound", current.word.english)
    }
    function effect(file) {
        if (dataAddress.length > 0)
            Movie.playSound(dataAddress + "sndsoft/" + file)
    }
    function judge(right) {
        answered = true
        answeredRight = right
        sayLater.stop()
        const first = current.retry === 0
        if (right) {
            if (first)
                ++rightCount
            feedback.cheer()
            effect("right_" + Math.floor(Math.random() * 6) + ".mp3")
        } else {
            if (first)
                ++wrongCount
            feedback.nudge("正确答案在下面哦！")
            effect("wrong_" + Math.floor(Math.random() * 8) + ".mp3")
            fsCommand("strListCuoCi", current.word.english)
            if (current.retry < maxRetries) {
                const again = questionFor(current.word, current.kindIndex + 1, current.retry + 1)
                if (again !== null)
                    questions = questions.concat([again])
            }
        }
    }
    function choose(option) {
        if (!current || answered || current.kind === "spell" || option < 0 || option >= current.options.length)
            return
        chosen = option
        judge(option === current.right)
    }
    function pickTile(tile) {
        if (!current || answered || current.kind !== "spell" || spelled.indexOf(tile) >= 0
            || spelled.length >= current.tiles.length)
            return
        spelled = spelled.concat([tile])
    }
    // A typed letter takes an unused tile of its own case, else one of the other case: what the
    // pupil typed is what is judged.
    function pickLetter(letter) {
        if (!current || current.kind !== "spell")
            return
        for (const same of [true, false]) {
            for (let i = 0; i < current.tiles.length; ++i) {
                const tile = current.tiles[i]
                if (spelled.indexOf(i) < 0 && (same ? tile === letter : tile.toLowerCase() === letter.toLowerCase())) {
                    pickTile(i)
                    return
                }
            }
        }
    }
    function takeBack() {
        if (!answered && spelled.length > 0)
            spelled = spelled.slice(0, spelled.length - 1)
    }
    // The word as spelled so far: the fixed characters in place, "" where a letter is missing.
    function slotsOf(question, picked) {
        if (!question || question.kind !== "spell")
            return []
        const slots = []
        let next = 0
        const text = question.word.english
        for (let i = 0; i < text.length; ++i) {
            if (/[A-Za-z]/.test(text[i])) {
                slots.push({ text: next < picked.length ? question.tiles[picked[next]] : "", fixed: false })
                ++next
            } else {
                slots.push({ text: text[i], fixed: true })
            }
        }
        return slots
    }
    function check() {
        if (!current || answered || current.kind !== "spell")
            return
        if (spelled.length < current.tiles.length) {
            feedback.hint("还没有拼完哦～")
            return
        }
        judge(spellSlots.map(slot => slot.text).join("") === current.word.english)
    }
    function next() {
        if (!answered)
            return
        if (index + 1 < questions.length) {
            ++index
            showQuestion()
        } else {
            page = "score"
            feedback.reset()
            scoreIn.restart()
            effect(score >= 70 ? "good.mp3" : "ok.mp3")
        }
    }

    Keys.onPressed: event => {
        if (page === "start" && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
            start()
        } else if (page === "question" && answered && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
            next()
        } else if (page === "question" && questionKind === "spell") {
            if (event.key === Qt.Key_Backspace)
                takeBack()
            else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                check()
            else if (/^[A-Za-z]$/.test(event.text))
                pickLetter(event.text)
            else
                return
        } else if (page === "question" && event.key >= Qt.Key_1 && event.key <= Qt.Key_4) {
            choose(event.key - Qt.Key_1)
        } else {
            return
        }
        event.accepted = true
    }

    Timer {
        id: sayLater
        interval: 350
        onTriggered: movie.say()
    }

    GameBar {
        id: bar
        width: parent.width
        u: movie.u
        title: "综合训练"
        backShown: false
        count: movie.page === "question" ? String(movie.questions.length - movie.index - (movie.answered ? 1 : 0)) : ""

        BigButton {
            objectName: "btncuoci_top"
            visible: movie.wrongWordsShown && movie.page === "question"
            u: movie.u
            height: 52 * movie.u
            fontSize: 21 * movie.u
            icon: "📒"
            text: "错词本"
            color: Theme.grape
            onClicked: movie.fsCommand("btncuoci", "")
        }
    }

    // --- The start ------------------------------------------------------------------------------
    Column {
        id: startPage
        visible: movie.page === "start" || movie.page === "empty"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: bar.height / 2
        spacing: 14 * movie.u

        Text {
            textFormat: Text.PlainText
            id: mascot
            anchors.horizontalCenter: parent.horizontalCenter
            text: movie.page === "empty" ? "🤔" : "🦉"
            font.family: Theme.emoji
            font.pixelSize: 96 * movie.u
            SequentialAnimation on rotation {
                running: startPage.visible && movie.running && Movie.lively
                onStopped: mascot.rotation = 0
                loops: Animation.Infinite
                NumberAnimation { to: -6; duration: 900; easing.type: Easing.InOutSine }
                NumberAnimation { to: 6; duration: 900; easing.type: Easing.InOutSine }
            }
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: movie.txtnianji.length > 0
            width: volume.implicitWidth + 48 * movie.u
            height: volume.implicitHeight + 16 * movie.u
            radius: height / 2
            color: "white"
            border.color: Theme.grape
            border.width: 3 * movie.u
            Text {
                textFormat: Text.PlainText
                id: volume
                anchors.centerIn: parent
                text: movie.txtnianji + " · 单词大测试"
                color: "#4527a0"
                font.family: Theme.font
                font.pixelSize: 30 * movie.u
                font.bold: true
            }
        }
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: movie.page === "empty" ? "这一册还没有可以测试的单词哦，换一册试试吧！"
                : "这一册共有 " + movie.words.length + " 个单词，测一测你掌握了多少！"
            color: Theme.ink
            font.family: Theme.font
            font.pixelSize: 26 * movie.u
            font.bold: true
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: movie.page === "start"
            spacing: 18 * movie.u
            Repeater {
                model: [
                    { icon: "🔊", text: "听音选词", color: Theme.berry },
                    { icon: "📖", text: "看词选义", color: Theme.teal },
                    { icon: "✏️", text: "拼写单词", color: Theme.orange }
                ]
                delegate: Rectangle {
                    id: kind
                    required property var modelData
                    width: kindRow.implicitWidth + 34 * movie.u
                    height: 58 * movie.u
                    radius: height / 2
                    color: "white"
                    border.color: kind.modelData.color
                    border.width: 3 * movie.u
                    Row {
                        id: kindRow
                        anchors.centerIn: parent
                        spacing: 8 * movie.u
                        Text {
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            text: kind.modelData.icon
                            font.family: Theme.emoji
                            font.pixelSize: 26 * movie.u
                        }
                        Text {
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            text: kind.modelData.text
                            color: kind.modelData.color
                            font.family: Theme.font
                            font.pixelSize: 24 * movie.u
                            font.bold: true
                        }
                    }
                }
            }
        }
        Item {
            width: 1
            height: 6 * movie.u
        }
        BigButton {
            id: startButton
            objectName: "btnstart"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: movie.page === "start"
            u: movie.u
            height: 84 * movie.u
            fontSize: 36 * movie.u
            icon: "🚀"
            text: "开始测试"
            color: Theme.grass
            onClicked: movie.start()
        }
        ParallelAnimation {
            id: intro
            NumberAnimation { target: startPage; property: "opacity"; from: 0; to: 1; duration: 400 }
            NumberAnimation { target: startButton; property: "scale"; from: 0.4; to: 1; duration: 600; easing.type: Easing.OutBack }
        }
    }

    // --- A question -----------------------------------------------------------------------------
    Item {
        id: questionPage
        visible: movie.page === "question"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16 * movie.u

        Row {
            id: progress
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16 * movie.u
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: kindLabel.implicitWidth + 30 * movie.u
                height: 44 * movie.u
                radius: height / 2
                color: movie.questionKind === "listen" ? Theme.berry : (movie.questionKind === "meaning" ? Theme.teal : Theme.orange)
                Text {
                    textFormat: Text.PlainText
                    id: kindLabel
                    anchors.centerIn: parent
                    text: (movie.questionKind === "listen" ? "🔊 听音选词" : (movie.questionKind === "meaning" ? "📖 看词选义" : "✏️ 拼写单词"))
                        + (movie.askedAgain ? " · 再练一次" : "")
                    color: "white"
                    font.family: Theme.font
                    font.pixelSize: 22 * movie.u
                    font.bold: true
                }
            }
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: "第 " + (movie.index + 1) + " 题 / 共 " + movie.questions.length + " 题"
                color: Theme.ink
                font.family: Theme.font
                font.pixelSize: 24 * movie.u
                font.bold: true
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(260 * movie.u, questionPage.width * 0.25)
                height: 20 * movie.u
                radius: height / 2
                color: "white"
                border.color: "#c5cae9"
                border.width: 2 * movie.u
                Rectangle {
                    height: parent.height
                    radius: height / 2
                    width: parent.width * (movie.index + (movie.answered ? 1 : 0)) / Math.max(1, movie.questions.length)
                    color: Theme.sun
                    Behavior on width { NumberAnimation { duration: 300 } }
                }
            }
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: "✅ " + movie.rightCount + "   ❌ " + movie.wrongCount
                color: Theme.softInk
                font.family: Theme.font
                font.pixelSize: 22 * movie.u
                font.bold: true
            }
        }

        Loader {
            id: kindPage
            anchors.top: progress.bottom
            anchors.topMargin: 14 * movie.u
            anchors.bottom: nextButton.top
            anchors.bottomMargin: 14 * movie.u
            anchors.left: parent.left
            anchors.right: parent.right
            sourceComponent: movie.questionKind === "spell" ? spellPage : (movie.questionKind.length > 0 ? choicePage : null)
        }

        BigButton {
            id: nextButton
            objectName: "btnnext"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6 * movie.u
            visible: movie.answered
            u: movie.u
            height: 70 * movie.u
            fontSize: 30 * movie.u
            icon: movie.index + 1 < movie.questions.length ? "👉" : "🏁"
            text: movie.index + 1 < movie.questions.length ? "下一题" : "看成绩"
            color: Theme.sky
            onClicked: movie.next()
        }

        // Over the question, so that the answers below stay in sight.
        Feedback {
            id: feedback
            objectName: "feedback"
            anchors.top: kindPage.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: Math.min(170 * movie.u, kindPage.height * 0.4)
            u: movie.u
        }

        NumberAnimation {
            id: questionIn
            target: kindPage
            property: "opacity"
            from: 0
            to: 1
            duration: 300
        }
    }

    // Hearing a word and choosing it, or seeing a word and choosing its meaning.
    Component {
        id: choicePage
        Item {
            id: choice
            readonly property bool listening: movie.questionKind === "listen"

            Item {
                id: prompt
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: Math.min(150 * movie.u, choice.height * 0.34)

                Row {
                    visible: choice.listening
                    anchors.centerIn: parent
                    spacing: 24 * movie.u
                    SpeakerButton {
                        objectName: "btnlisten"
                        anchors.verticalCenter: parent.verticalCenter
                        u: Math.min(movie.u * 1.1, prompt.height / 110)
                        color: Theme.berry
                        pulsing: !movie.answered && movie.running
                        onClicked: movie.say()
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4 * movie.u
                        Text {
                            textFormat: Text.PlainText
                            text: "听一听，选出你听到的单词！"
                            color: "#ad1457"
                            font.family: Theme.font
                            font.pixelSize: 28 * movie.u
                            font.bold: true
                        }
                        Text {
                            textFormat: Text.PlainText
                            text: "没听清？点小喇叭再听一遍"
                            color: Theme.softInk
                            font.family: Theme.font
                            font.pixelSize: 20 * movie.u
                        }
                    }
                }
                WordCard {
                    id: card
                    visible: !choice.listening
                    anchors.centerIn: parent
                    width: Math.min(choice.width * 0.7, 600 * movie.u)
                    height: prompt.height
                    u: movie.u
                    accent: Theme.teal
                    textColor: "#00695c"
                    text: movie.questionWord
                    fontSize: 80 * movie.u
                    SpeakerButton {
                        objectName: "btnsay"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 10 * movie.u
                        u: movie.u * 0.55
                        color: Theme.teal
                        onClicked: movie.say()
                    }
                }
            }
            Text {
                textFormat: Text.PlainText
                id: ask
                anchors.top: prompt.bottom
                anchors.topMargin: 8 * movie.u
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !choice.listening
                text: "这个单词是什么意思？"
                color: "#00695c"
                font.family: Theme.font
                font.pixelSize: 24 * movie.u
                font.bold: true
            }
            Grid {
                id: options
                readonly property int count: movie.current ? movie.current.options.length : 0
                readonly property real cardWidth: Math.min(380 * movie.u, (choice.width - columnSpacing) / 2)
                readonly property real cardHeight: Math.min(130 * movie.u,
                    (choice.height - prompt.height - ask.height - 30 * movie.u - rowSpacing) / 2)
                anchors.top: ask.bottom
                anchors.topMargin: 14 * movie.u
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 2
                columnSpacing: 24 * movie.u
                rowSpacing: 18 * movie.u
                Repeater {
                    model: options.count
                    delegate: OptionCard {
                        id: option
                        required property int index
                        objectName: "opt_" + (index + 1)
                        width: options.cardWidth
                        height: options.cardHeight
                        u: movie.u
                        number: index + 1
                        fontSize: (choice.listening ? 46 : 40) * movie.u
                        accent: ["#29b6f6", "#ab47bc", "#ff7043", "#26a69a"][index]
                        text: movie.current ? movie.current.options[index] : ""
                        mark: !movie.answered ? "" : (index === movie.rightOption ? "right" : (index === movie.chosen ? "wrong" : "other"))
                        onClicked: movie.choose(option.index)
                    }
                }
            }
        }
    }

    // Spelling a word from its letters.
    Component {
        id: spellPage
        Item {
            id: spelling
            readonly property var slots: movie.spellSlots

            Column {
                id: meaning
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6 * movie.u
                Text {
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "听一听，用字母拼出这个单词："
                    color: "#e65100"
                    font.family: Theme.font
                    font.pixelSize: 24 * movie.u
                    font.bold: true
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 20 * movie.u
                    Text {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: movie.current ? movie.current.word.chinese : ""
                        color: Theme.ink
                        font.family: Theme.font
                        font.pixelSize: 50 * movie.u
                        font.bold: true
                    }
                    SpeakerButton {
                        objectName: "btnlisten"
                        anchors.verticalCenter: parent.verticalCenter
                        u: movie.u * 0.7
                        color: Theme.orange
                        pulsing: !movie.answered && movie.running
                        onClicked: movie.say()
                    }
                }
            }
            Row {
                id: slotRow
                readonly property real slotWidth: Math.min(66 * movie.u,
                    (spelling.width - spacing * Math.max(0, spelling.slots.length - 1)) / Math.max(1, spelling.slots.length))
                anchors.top: meaning.bottom
                anchors.topMargin: 16 * movie.u
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8 * movie.u
                Repeater {
                    model: spelling.slots.length
                    delegate: Rectangle {
                        id: slot
                        required property int index
                        readonly property var entry: spelling.slots[index]
                        width: slot.entry.fixed && slot.entry.text === " " ? slotRow.slotWidth * 0.5 : slotRow.slotWidth
                        height: slotRow.slotWidth * 1.2
                        radius: 12 * movie.u
                        color: slot.entry.fixed ? "transparent" : (movie.answered ? (movie.answeredRight ? "#c8e6c9" : "#ffcdd2") : "white")
                        border.color: slot.entry.fixed ? "transparent" : (slot.entry.text.length > 0 ? Theme.orange : "#ffcc80")
                        border.width: 4 * movie.u
                        Text {
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            text: slot.entry.text
                            color: Theme.ink
                            font.family: Theme.font
                            font.pixelSize: slot.height * 0.6
                            font.bold: true
                        }
                    }
                }
            }
            Text {
                textFormat: Text.PlainText
                id: rightSpelling
                anchors.top: slotRow.bottom
                anchors.topMargin: 8 * movie.u
                anchors.horizontalCenter: parent.horizontalCenter
                opacity: movie.answered && !movie.answeredRight ? 1 : 0
                text: "正确拼写：" + movie.questionWord
                color: Theme.right
                font.family: Theme.font
                font.pixelSize: 30 * movie.u
                font.bold: true
            }
            Row {
                id: tiles
                readonly property int count: movie.questionTiles.length
                readonly property real tileSize: Math.min(78 * movie.u, (spelling.width - spacing * Math.max(0, count - 1)) / Math.max(1, count))
                anchors.top: rightSpelling.bottom
                anchors.topMargin: 12 * movie.u
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10 * movie.u
                Repeater {
                    model: tiles.count
                    delegate: LetterTile {
                        id: letter
                        required property int index
                        objectName: "tile_" + (index + 1)
                        width: tiles.tileSize
                        height: tiles.tileSize
                        u: movie.u
                        text: movie.questionTiles[index]
                        color: ["#29b6f6", "#ab47bc", "#ff7043", "#26a69a", "#ec407a", "#7cb342"][index % 6]
                        used: movie.spelled.indexOf(index) >= 0
                        onClicked: movie.pickTile(letter.index)
                    }
                }
            }
            Row {
                anchors.top: tiles.bottom
                anchors.topMargin: 16 * movie.u
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24 * movie.u
                visible: !movie.answered
                BigButton {
                    objectName: "btnback"
                    u: movie.u
                    height: 60 * movie.u
                    fontSize: 24 * movie.u
                    icon: "⬅️"
                    text: "退一格"
                    color: Theme.softInk
                    enabled: movie.spelled.length > 0
                    onClicked: movie.takeBack()
                }
                BigButton {
                    objectName: "btncheck"
                    u: movie.u
                    height: 60 * movie.u
                    fontSize: 24 * movie.u
                    icon: "✔️"
                    text: "拼好了"
                    color: Theme.grass
                    onClicked: movie.check()
                }
            }
        }
    }

    // --- The score ------------------------------------------------------------------------------
    Column {
        id: scorePage
        visible: movie.page === "score"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: bar.height / 2
        spacing: 10 * movie.u

        property real shownScore: 0

        Text {
            textFormat: Text.PlainText
            id: medal
            anchors.horizontalCenter: parent.horizontalCenter
            text: ["💪", "🥉", "🥈", "🏆"][movie.stars]
            font.family: Theme.emoji
            font.pixelSize: 92 * movie.u
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10 * movie.u
            Repeater {
                model: 3
                delegate: Text {
                    textFormat: Text.PlainText
                    required property int index
                    text: "⭐"
                    opacity: index < movie.stars ? 1 : 0.22
                    font.family: Theme.emoji
                    font.pixelSize: 50 * movie.u
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6 * movie.u
            Text {
                textFormat: Text.PlainText
                id: scoreText
                objectName: "lblscore"
                text: String(Math.round(scorePage.shownScore))
                color: movie.score >= 60 ? Theme.right : Theme.orange
                style: Text.Outline
                styleColor: "white"
                font.family: Theme.font
                font.pixelSize: 100 * movie.u
                font.bold: true
            }
            Text {
                textFormat: Text.PlainText
                anchors.baseline: scoreText.baseline
                text: "分"
                color: Theme.ink
                font.family: Theme.font
                font.pixelSize: 40 * movie.u
                font.bold: true
            }
        }
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: "答对 " + movie.rightCount + " 题，答错 " + movie.wrongCount + " 题"
            color: Theme.ink
            font.family: Theme.font
            font.pixelSize: 28 * movie.u
            font.bold: true
        }
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: ["别灰心，多练几次一定行！", "及格啦！把错的单词再看一看吧！", "真不错！再接再厉！", "太棒了！你是单词小达人！"][movie.stars]
            color: "#4527a0"
            font.family: Theme.font
            font.pixelSize: 26 * movie.u
        }
        Item {
            width: 1
            height: 8 * movie.u
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 28 * movie.u
            BigButton {
                objectName: "btnagain"
                u: movie.u
                height: 76 * movie.u
                fontSize: 30 * movie.u
                icon: "🔁"
                text: "再测一次"
                color: Theme.grass
                onClicked: movie.start()
            }
            BigButton {
                objectName: "btncuoci"
                visible: movie.wrongWordsShown
                u: movie.u
                height: 76 * movie.u
                fontSize: 30 * movie.u
                icon: "📒"
                text: "看看错词"
                color: Theme.grape
                onClicked: movie.fsCommand("btncuoci", "")
            }
        }
        ParallelAnimation {
            id: scoreIn
            NumberAnimation { target: scorePage; property: "shownScore"; from: 0; to: movie.score; duration: 900; easing.type: Easing.OutCubic }
            NumberAnimation { target: medal; property: "scale"; from: 0.2; to: 1; duration: 700; easing.type: Easing.OutBack }
        }
    }
}
