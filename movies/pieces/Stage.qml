import QtQuick

// The background of every movie: a sky gradient with slowly floating bubbles. Content goes into
// the area below the strip the window playing the movie keeps out of sight (`hiddenTop`: the
// main window's, unless the movie is played by a window of its own); `u` scales every size with
// the window (1 at about 1000 x 640).
Rectangle {
    id: stage

    property color topColor: "#81d4fa"
    property color bottomColor: "#e1f5fe"
    property bool running: true
    property int hiddenTop: Theme.hiddenTop
    readonly property real u: Math.max(0.5, Math.min(width / 1000, (height - hiddenTop) / 640))
    default property alias content: area.data

    color: bottomColor
    gradient: Gradient {
        GradientStop { position: 0.0; color: stage.topColor }
        GradientStop { position: 1.0; color: stage.bottomColor }
    }
    clip: true

    Repeater {
        model: 10
        delegate: Rectangle {
            id: bubble
            required property int index
            readonly property real lane: ((index * 0.37) % 1.0)
            width: stage.u * (36 + (index * 29) % 80)
            height: width
            radius: width / 2
            color: "white"
            opacity: 0.16 + (index % 3) * 0.05
            x: lane * stage.width
            y: stage.height * (0.15 + ((index * 0.61) % 0.8))

            SequentialAnimation on y {
                running: stage.running && stage.visible && Movie.lively
                loops: Animation.Infinite
                NumberAnimation {
                    to: bubble.y - stage.u * (30 + bubble.index * 6)
                    duration: 3200 + bubble.index * 420
                    easing.type: Easing.InOutSine
                }
                NumberAnimation {
                    to: stage.height * (0.15 + ((bubble.index * 0.61) % 0.8))
                    duration: 3200 + bubble.index * 420
                    easing.type: Easing.InOutSine
                }
            }
        }
    }

    Item {
        id: area
        anchors.fill: parent
        anchors.topMargin: stage.hiddenTop
    }
}
