import QtQuick

// What the letters and the phonetic symbols have in common: a bar with the movie's name and its
// switches, the chosen sign large on a card with a word that holds it and two loudspeakers (the
// sign, the word), and every sign as a tile. The movie says what the signs are and what a click
// does; the chart lays them out. Sounds lie under the folder the program hands over as "strpath".
Stage {
    id: chart

    property string strpath

    // Declared for the player; these movies send no commands.
    signal fsCommand(string command, string args)

    property string title
    // The switches beside the name.
    property alias tools: bar.tools
    // The sign itself, large, at the top of the card.
    property alias headline: headlineSlot.data
    property real headlineSpacing: 6
    property int selected: 0
    property color tone
    property string icon
    // The word, with the part that makes the sign standing out (styled text).
    property string wordMarkup
    property string meaning
    property string signSpeakerName
    property string signSpeakerText
    property color wordSpeakerColor: Theme.teal
    // One entry per tile: { name, text, subtitle, color }.
    property var tiles: []
    property string tileFont: Theme.font
    property int columns: 7
    property real largestTile: 110
    readonly property real showcaseHeight: showcase.height

    signal tileClicked(int index)
    signal signAsked()
    signal wordAsked()

    function pop() { showcase.pop() }
    function fadeTilesIn() { tilesIn.restart() }

    hiddenTop: 30

    GameBar {
        id: bar
        width: parent.width
        u: chart.u
        title: chart.title
        backShown: false
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16 * chart.u

        WordCard {
            id: showcase
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(body.width * 0.36, 420 * chart.u)
            height: Math.min(body.height, width * 1.2)
            u: chart.u
            accent: chart.tone

            Column {
                anchors.centerIn: parent
                width: parent.width - 30 * chart.u
                spacing: chart.headlineSpacing * chart.u
                Column {
                    id: headlineSlot
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width
                    height: 2 * chart.u
                    color: Qt.lighter(chart.tone, 1.5)
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10 * chart.u
                    Text {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: chart.icon
                        font.family: Theme.emoji
                        font.pixelSize: 50 * chart.u
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            textFormat: Text.StyledText
                            text: chart.wordMarkup
                            color: Theme.ink
                            font.family: Theme.font
                            font.pixelSize: 40 * chart.u
                            font.bold: true
                        }
                        Text {
                            textFormat: Text.PlainText
                            text: chart.meaning
                            color: Theme.softInk
                            font.family: Theme.font
                            font.pixelSize: 20 * chart.u
                        }
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 24 * chart.u
                    Column {
                        spacing: 2 * chart.u
                        SpeakerButton {
                            objectName: chart.signSpeakerName
                            anchors.horizontalCenter: parent.horizontalCenter
                            u: chart.u * 0.66
                            color: chart.tone
                            onClicked: chart.signAsked()
                        }
                        Text {
                            textFormat: Text.PlainText
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: chart.signSpeakerText
                            color: Theme.ink
                            font.family: Theme.font
                            font.pixelSize: 19 * chart.u
                            font.bold: true
                        }
                    }
                    Column {
                        spacing: 2 * chart.u
                        SpeakerButton {
                            objectName: "btnsayword"
                            anchors.horizontalCenter: parent.horizontalCenter
                            u: chart.u * 0.66
                            color: chart.wordSpeakerColor
                            onClicked: chart.wordAsked()
                        }
                        Text {
                            textFormat: Text.PlainText
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "读单词"
                            color: Theme.ink
                            font.family: Theme.font
                            font.pixelSize: 19 * chart.u
                            font.bold: true
                        }
                    }
                }
            }
        }

        Item {
            id: gridArea
            anchors.left: showcase.right
            anchors.leftMargin: 24 * chart.u
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
        }
        Grid {
            id: grid
            readonly property int rows: Math.ceil(chart.tiles.length / columns)
            readonly property real tile: Math.min((gridArea.width - columnSpacing * (columns - 1)) / columns,
                (gridArea.height - rowSpacing * (rows - 1)) / rows, chart.largestTile * chart.u)
            anchors.centerIn: gridArea
            columns: chart.columns
            columnSpacing: 12 * chart.u
            rowSpacing: 12 * chart.u
            Repeater {
                model: chart.tiles
                delegate: LetterTile {
                    id: tile
                    required property var modelData
                    required property int index
                    objectName: tile.modelData.name
                    width: grid.tile
                    height: grid.tile
                    u: chart.u
                    fontFamily: chart.tileFont
                    text: tile.modelData.text
                    subtitle: tile.modelData.subtitle
                    color: tile.modelData.color
                    chosen: chart.selected === tile.index
                    onClicked: chart.tileClicked(tile.index)
                }
            }
            NumberAnimation {
                id: tilesIn
                target: grid
                property: "opacity"
                from: 0
                to: 1
                duration: 300
            }
        }
    }
}
