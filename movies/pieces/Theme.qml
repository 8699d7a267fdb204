pragma Singleton
import QtQuick

// The colours and type of every movie: bright, friendly and easy to read for young pupils.
QtObject {
    readonly property string font: "Noto Sans CJK SC"
    readonly property string emoji: "Noto Color Emoji"
    // The phonetic symbols (ɪ, ʊ, ə, ʃ, ː ...), which the Chinese font lacks.
    readonly property string ipa: "DejaVu Sans"
    readonly property color ink: "#2d3152"
    readonly property color softInk: "#5c6185"
    readonly property color sky: "#29b6f6"
    readonly property color grass: "#43a047"
    readonly property color sun: "#ffb300"
    readonly property color berry: "#ec407a"
    readonly property color grape: "#7e57c2"
    readonly property color orange: "#fb8c00"
    readonly property color teal: "#00acc1"
    readonly property color right: "#2e7d32"
    readonly property color wrong: "#e53935"
    // The player is placed this much above its panel: nothing may be drawn in this strip.
    readonly property int hiddenTop: 21
}
