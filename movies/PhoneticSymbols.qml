// The phonetic symbols of the textbooks: 48 symbols in three groups (single vowels, double vowels,
// consonants), each a tile; a click says the sound and shows the symbol large with a word that has
// it, the letters that make the sound standing out. Sounds lie under the folder handed over as
// "strpath" (the program's Data/systxt/): yb/<key>.mp3 says the sound, yb/<key>_word.mp3 the word.
pragma ComponentBehavior: Bound
import QtQuick
import Lumoro.Movies

SoundChart {
    id: movie

    // key: the sound files' name; mark: the letters of the word that make the sound.
    readonly property var groups: [
        { key: "monophthongs", title: "单元音", color: Theme.berry, symbols: [
            { key: "i_long", symbol: "iː", word: "see", mark: "ee", meaning: "看见", icon: "👀" },
            { key: "i", symbol: "ɪ", word: "milk", mark: "i", meaning: "牛奶", icon: "🥛" },
            { key: "e", symbol: "e", word: "bed", mark: "e", meaning: "床", icon: "🛏️" },
            { key: "ae", symbol: "æ", word: "cat", mark: "a", meaning: "猫", icon: "🐱" },
            { key: "er_long", symbol: "ɜː", word: "bird", mark: "ir", meaning: "鸟", icon: "🐦" },
            { key: "schwa", symbol: "ə", word: "ruler", mark: "er", meaning: "尺子", icon: "📏" },
            { key: "uh", symbol: "ʌ", word: "cup", mark: "u", meaning: "杯子", icon: "☕" },
            { key: "u_long", symbol: "uː", word: "food", mark: "oo", meaning: "食物", icon: "🍱" },
            { key: "u", symbol: "ʊ", word: "book", mark: "oo", meaning: "书", icon: "📖" },
            { key: "o_long", symbol: "ɔː", word: "ball", mark: "a", meaning: "球", icon: "⚽" },
            { key: "o", symbol: "ɒ", word: "dog", mark: "o", meaning: "狗", icon: "🐶" },
            { key: "a_long", symbol: "ɑː", word: "car", mark: "ar", meaning: "小汽车", icon: "🚗" }
        ] },
        { key: "diphthongs", title: "双元音", color: Theme.grape, symbols: [
            { key: "ei", symbol: "eɪ", word: "cake", mark: "a", meaning: "蛋糕", icon: "🎂" },
            { key: "ai", symbol: "aɪ", word: "kite", mark: "i", meaning: "风筝", icon: "🪁" },
            { key: "oi", symbol: "ɔɪ", word: "boy", mark: "oy", meaning: "男孩", icon: "👦" },
            { key: "ia", symbol: "ɪə", word: "ear", mark: "ear", meaning: "耳朵", icon: "👂" },
            { key: "ea", symbol: "eə", word: "bear", mark: "ear", meaning: "熊", icon: "🐻" },
            { key: "ua", symbol: "ʊə", word: "tour", mark: "our", meaning: "旅行", icon: "🧳" },
            { key: "ou", symbol: "əʊ", word: "boat", mark: "oa", meaning: "小船", icon: "⛵" },
            { key: "au", symbol: "aʊ", word: "cow", mark: "ow", meaning: "奶牛", icon: "🐄" }
        ] },
        { key: "consonants", title: "辅音", color: Theme.teal, symbols: [
            { key: "p", symbol: "p", word: "pig", mark: "p", meaning: "猪", icon: "🐷" },
            { key: "b", symbol: "b", word: "bus", mark: "b", meaning: "公共汽车", icon: "🚌" },
            { key: "t", symbol: "t", word: "ten", mark: "t", meaning: "十", icon: "🔟" },
            { key: "d", symbol: "d", word: "duck", mark: "d", meaning: "鸭子", icon: "🦆" },
            { key: "k", symbol: "k", word: "key", mark: "k", meaning: "钥匙", icon: "🔑" },
            { key: "g", symbol: "ɡ", word: "girl", mark: "g", meaning: "女孩", icon: "👧" },
            { key: "f", symbol: "f", word: "fish", mark: "f", meaning: "鱼", icon: "🐟" },
            { key: "v", symbol: "v", word: "van", mark: "v", meaning: "小货车", icon: "🚐" },
            { key: "s", symbol: "s", word: "sun", mark: "s", meaning: "太阳", icon: "☀️" },
            { key: "z", symbol: "z", word: "zoo", mark: "z", meaning: "动物园", icon: "🦁" },
            { key: "th", symbol: "θ", word: "three", mark: "th", meaning: "三", icon: "🍎🍎🍎" },
            { key: "dh", symbol: "ð", word: "this", mark: "th", meaning: "这个", icon: "👉" },
            { key: "sh", symbol: "ʃ", word: "ship", mark: "sh", meaning: "轮船", icon: "🚢" },
            { key: "zh", symbol: "ʒ", word: "television", mark: "s", meaning: "电视机", icon: "📺" },
            { key: "h", symbol: "h", word: "hat", mark: "h", meaning: "帽子", icon: "🎩" },
            { key: "r", symbol: "r", word: "red", mark: "r", meaning: "红色", icon: "🔴" },
            { key: "ch", symbol: "tʃ", word: "chair", mark: "ch", meaning: "椅子", icon: "🪑" },
            { key: "dzh", symbol: "dʒ", word: "juice", mark: "j", meaning: "果汁", icon: "🧃" },
            { key: "tr", symbol: "tr", word: "tree", mark: "tr", meaning: "树", icon: "🌳" },
            { key: "dr", symbol: "dr", word: "dress", mark: "dr", meaning: "连衣裙", icon: "👗" },
            { key: "ts", symbol: "ts", word: "cats", mark: "ts", meaning: "几只猫", icon: "🐈" },
            { key: "dz", symbol: "dz", word: "hands", mark: "ds", meaning: "两只手", icon: "🙌" },
            { key: "m", symbol: "m", word: "map", mark: "m", meaning: "地图", icon: "🗺️" },
            { key: "n", symbol: "n", word: "nose", mark: "n", meaning: "鼻子", icon: "👃" },
            { key: "ng", symbol: "ŋ", word: "sing", mark: "ng", meaning: "唱歌", icon: "🎤" },
            { key: "l", symbol: "l", word: "leg", mark: "l", meaning: "腿", icon: "🦵" },
            { key: "w", symbol: "w", word: "water", mark: "w", meaning: "水", icon: "💧" },
            { key: "j", symbol: "j", word: "yes", mark: "y", meaning: "是的", icon: "👍" }
        ] }
    ]
    property int group: 0
    readonly property var symbols: groups[group].symbols
    readonly property var current: symbols[Math.min(selected, symbols.length - 1)]

    title: "音标学习"
    topColor: "#80cbc4"
    bottomColor: "#e0f2f1"
    tone: groups[group].color
    icon: current.icon
    // The letters that make the sound stand out in the word.
    wordMarkup: {
        const word = current.word
        const mark = current.mark
        const at = word.indexOf(mark)
        return word.substring(0, at) + "<font color=\"" + tone + "\"><u>" + mark + "</u></font>"
            + word.substring(at + mark.length)
    }
    meaning: current.meaning
    signSpeakerName: "btnsaysymbol"
    signSpeakerText: "读音标"
    wordSpeakerColor: Theme.orange
    headlineSpacing: 8
    tileFont: Theme.ipa
    columns: symbols.length > 12 ? 7 : 4
    largestTile: 120
    tiles: symbols.map((symbol, index) => ({
        name: "yb_" + symbol.key,
        text: "/" + symbol.symbol + "/",
        subtitle: symbol.word,
        color: Qt.darker(tone, 1 + (index % 3) * 0.12)
    }))
    onTileClicked: index => choose(index)
    onSignAsked: choose(selected)
    onWordAsked: sayWord()
    Component.onCompleted: fadeTilesIn()

    function gotoFrame(frame) { }
    function callFrame(frame) { }
    function play() { running = true }
    function stop() {
        running = false
        Movie.stopSounds()
    }
    function sound(symbol, word) { return strpath + "yb/" + symbol.key + (word ? "_word" : "") + ".mp3" }
    function choose(index) {
        selected = index
        pop()
        Movie.playSound(sound(symbols[index], false))
    }
    function sayWord() { Movie.playSound(sound(current, true)) }
    function showGroup(index) {
        if (group === index)
            return
        group = index
        selected = 0
        pop()
        fadeTilesIn()
    }

    tools: Repeater {
        model: movie.groups.length
        delegate: ToggleChip {
            id: tab
            required property int index
            objectName: "tab_" + movie.groups[index].key
            u: movie.u
            text: movie.groups[index].title + " " + movie.groups[index].symbols.length
            color: movie.groups[index].color
            checked: movie.group === index
            onToggled: movie.showGroup(tab.index)
        }
    }

    // The symbol chosen, large.
    headline: Text {
        textFormat: Text.PlainText
        objectName: "lblsymbol"
        text: "/" + movie.current.symbol + "/"
        color: movie.tone
        font.family: Theme.ipa
        font.pixelSize: Math.min(120 * movie.u, movie.showcaseHeight * 0.3)
        font.bold: true
        function click() { movie.choose(movie.selected) }
        TapHandler { onTapped: movie.choose(movie.selected) }
    }
}
