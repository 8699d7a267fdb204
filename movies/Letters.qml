// The letters A to Z: each letter as a tile with its capital and small form; a click says the
// letter and shows it large with a word that begins with it (or holds it). The letters can also be
// read one after another. Sounds lie under the folder handed over as "strpath" (the program's
// Data/systxt/): zm/<letter>.mp3 says the letter, zm/<letter>_word.mp3 its word.
pragma ComponentBehavior: Bound
import QtQuick
import Lumoro.Movies

SoundChart {
    id: movie

    readonly property var letters: [
        { letter: "A", word: "apple", icon: "🍎", meaning: "苹果" },
        { letter: "B", word: "bear", icon: "🐻", meaning: "熊" },
        { letter: "C", word: "cat", icon: "🐱", meaning: "猫" },
        { letter: "D", word: "dog", icon: "🐶", meaning: "狗" },
        { letter: "E", word: "egg", icon: "🥚", meaning: "鸡蛋" },
        { letter: "F", word: "fish", icon: "🐟", meaning: "鱼" },
        { letter: "G", word: "grapes", icon: "🍇", meaning: "葡萄" },
        { letter: "H", word: "hat", icon: "🎩", meaning: "帽子" },
        { letter: "I", word: "ice cream", icon: "🍦", meaning: "冰淇淋" },
        { letter: "J", word: "juice", icon: "🧃", meaning: "果汁" },
        { letter: "K", word: "kite", icon: "🪁", meaning: "风筝" },
        { letter: "L", word: "lion", icon: "🦁", meaning: "狮子" },
        { letter: "M", word: "monkey", icon: "🐒", meaning: "猴子" },
        { letter: "N", word: "nose", icon: "👃", meaning: "鼻子" },
        { letter: "O", word: "orange", icon: "🍊", meaning: "橙子" },
        { letter: "P", word: "pig", icon: "🐷", meaning: "猪" },
        { letter: "Q", word: "queen", icon: "👸", meaning: "女王" },
        { letter: "R", word: "rabbit", icon: "🐰", meaning: "兔子" },
        { letter: "S", word: "sun", icon: "☀️", meaning: "太阳" },
        { letter: "T", word: "tiger", icon: "🐯", meaning: "老虎" },
        { letter: "U", word: "umbrella", icon: "☂️", meaning: "雨伞" },
        { letter: "V", word: "van", icon: "🚐", meaning: "小货车" },
        { letter: "W", word: "water", icon: "💧", meaning: "水" },
        { letter: "X", word: "fox", icon: "🦊", meaning: "狐狸" },
        { letter: "Y", word: "yellow", icon: "💛", meaning: "黄色" },
        { letter: "Z", word: "zebra", icon: "🦓", meaning: "斑马" }
    ]
    readonly property var palette: ["#ef5350", "#ab47bc", "#5c6bc0", "#29b6f6", "#26a69a", "#9ccc65", "#ffb300", "#ff7043"]
    property bool reading: false
    readonly property var current: letters[selected]

    title: "字母认知 A — Z"
    topColor: "#ffab91"
    bottomColor: "#fff3e0"
    tone: palette[selected % palette.length]
    icon: current.icon
    // The letter stands out in its word.
    wordMarkup: {
        const word = current.word
        const at = word.toLowerCase().indexOf(current.letter.toLowerCase())
        return word.substring(0, at) + "<font color=\"" + tone + "\">" + word.substring(at, at + 1) + "</font>"
            + word.substring(at + 1)
    }
    meaning: current.meaning
    signSpeakerName: "btnsayletter"
    signSpeakerText: "读字母"
    tiles: letters.map((entry, index) => ({
        name: "letter_" + entry.letter.toLowerCase(),
        text: entry.letter + entry.letter.toLowerCase(),
        subtitle: "",
        color: palette[index % palette.length]
    }))
    onTileClicked: index => choose(index)
    onSignAsked: show(selected)
    onWordAsked: sayWord()

    function gotoFrame(frame) { }
    function callFrame(frame) { }
    function play() { running = true }
    function stop() {
        running = false
        stopReading()
        Movie.stopSounds()
    }
    function sound(index, word) {
        return strpath + "zm/" + letters[index].letter.toLowerCase() + (word ? "_word" : "") + ".mp3"
    }
    function show(index) {
        selected = index
        pop()
        Movie.playSound(sound(index, false))
    }
    function choose(index) {
        stopReading()
        show(index)
    }
    function sayWord() { Movie.playSound(sound(selected, true)) }
    function toggleReading() {
        if (reading) {
            stopReading()
            return
        }
        reading = true
        show(0)
        readNext.restart()
    }
    function stopReading() {
        reading = false
        readNext.stop()
    }

    tools: BigButton {
        objectName: "btnorder"
        u: movie.u
        height: 52 * movie.u
        fontSize: 22 * movie.u
        icon: movie.reading ? "⏸️" : "🎵"
        text: movie.reading ? "停一停" : "从A读到Z"
        color: movie.reading ? Theme.orange : Theme.grass
        onClicked: movie.toggleReading()
    }

    // The letter chosen, large, with its capital and small form.
    headline: Column {
        spacing: 6 * movie.u
        Row {
            objectName: "btnletter"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14 * movie.u
            function click() { movie.show(movie.selected) }
            Text {
                textFormat: Text.PlainText
                id: capital
                text: movie.current.letter
                color: movie.tone
                font.family: Theme.font
                font.pixelSize: Math.min(150 * movie.u, movie.showcaseHeight * 0.36)
                font.bold: true
            }
            Text {
                textFormat: Text.PlainText
                anchors.baseline: capital.baseline
                text: movie.current.letter.toLowerCase()
                color: Qt.darker(movie.tone, 1.25)
                font.family: Theme.font
                font.pixelSize: Math.min(130 * movie.u, movie.showcaseHeight * 0.3)
                font.bold: true
            }
            TapHandler { onTapped: movie.show(movie.selected) }
        }
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: "大写 " + movie.current.letter + "    小写 " + movie.current.letter.toLowerCase()
            color: Theme.softInk
            font.family: Theme.font
            font.pixelSize: 20 * movie.u
            font.bold: true
        }
    }

    Timer {
        id: readNext
        interval: 1400
        repeat: true
        onTriggered: {
            if (movie.selected + 1 >= movie.letters.length)
                movie.stopReading()
            else
                movie.show(movie.selected + 1)
        }
    }
}
