import QtQuick

// The layout the three menu movies share: a greeting, the unit being learnt and a row of big
// choices. `choices` lists { command, icon, title, subtitle, color }; choosing one raises
// chosen(command). Each tile is named after its command.
Stage {
    id: menu

    property string heading
    property string caption
    property string mascot: "🦉"
    property var choices: []

    signal chosen(string command)

    Column {
        id: top
        anchors.top: parent.top
        anchors.topMargin: 18 * menu.u
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10 * menu.u

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14 * menu.u
            Text {
                textFormat: Text.PlainText
                id: mascotGlyph
                text: menu.mascot
                font.family: Theme.emoji
                font.pixelSize: 54 * menu.u
                anchors.verticalCenter: parent.verticalCenter
                SequentialAnimation on rotation {
                    loops: Animation.Infinite
                    running: menu.visible && Movie.lively
                    onStopped: mascotGlyph.rotation = 0
                    NumberAnimation { to: -10; duration: 700; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 10; duration: 1400; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 0; duration: 700; easing.type: Easing.InOutSine }
                }
            }
            Text {
                textFormat: Text.PlainText
                text: menu.heading
                color: "white"
                style: Text.Outline
                styleColor: Qt.darker(menu.topColor, 1.6)
                font.family: Theme.font
                font.pixelSize: 52 * menu.u
                font.bold: true
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: menu.caption.length > 0
            width: unit.implicitWidth + 48 * menu.u
            height: unit.implicitHeight + 14 * menu.u
            radius: height / 2
            color: "white"
            opacity: 0.92
            Text {
                textFormat: Text.PlainText
                id: unit
                anchors.centerIn: parent
                text: "正在学习：" + menu.caption
                color: Theme.ink
                font.family: Theme.font
                font.pixelSize: 24 * menu.u
                font.bold: true
            }
        }
    }

    Row {
        id: tiles
        readonly property real tileWidth: Math.min(270 * menu.u,
            (menu.width - 60 * menu.u - spacing * (menu.choices.length - 1)) / Math.max(1, menu.choices.length))
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: top.bottom
        anchors.topMargin: Math.max(20 * menu.u, (parent.height - top.height - height) * 0.3)
        spacing: 32 * menu.u
        Repeater {
            model: menu.choices
            delegate: MenuTile {
                required property var modelData
                required property int index
                objectName: modelData.command
                order: index
                u: menu.u
                width: tiles.tileWidth
                height: Math.min(320 * menu.u, tiles.tileWidth * 1.25)
                icon: modelData.icon
                title: modelData.title
                subtitle: modelData.subtitle
                color: modelData.color
                onClicked: menu.chosen(modelData.command)
            }
        }
    }

    Text {
        textFormat: Text.PlainText
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 14 * menu.u
        anchors.horizontalCenter: parent.horizontalCenter
        text: "点一点上面的卡片，开始吧！"
        color: Qt.darker(menu.topColor, 1.8)
        font.family: Theme.font
        font.pixelSize: 20 * menu.u
    }
}
