// The word practice menu: spelling, filling in the missing letter, listening and choosing.
import QtQuick
import Lumoro.Movies

MenuMovie {
    id: movie

    property string str_choicebook

    signal fsCommand(string command, string args)

    heading: "单词练习"
    caption: str_choicebook
    mascot: "🐯"
    topColor: "#a5d6a7"
    bottomColor: "#f1f8e9"
    choices: [
        { command: "study_pinxie", icon: "✏️", title: "拼写单词", subtitle: "听一听，把单词拼出来", color: Theme.teal },
        { command: "study_buquanword", icon: "🧩", title: "补全单词", subtitle: "找出单词里缺少的字母", color: Theme.orange },
        { command: "study_tingyin", icon: "🎧", title: "听音选词", subtitle: "听一听，选出正确的答案", color: Theme.berry }
    ]
    onChosen: command => movie.fsCommand(command, "")
}
