// The word study menu: every word in detail, browsing with pictures, or testing one's memory.
import QtQuick
import Lumoro.Movies

MenuMovie {
    id: movie

    property string str_choicebook

    signal fsCommand(string command, string args)

    heading: "单词学习"
    caption: str_choicebook
    mascot: "🦉"
    topColor: "#81d4fa"
    bottomColor: "#e1f5fe"
    choices: [
        { command: "study_xiangjie", icon: "🔍", title: "单词详解", subtitle: "音标、意思、例句，逐个学", color: Theme.sky },
        { command: "study_liulan", icon: "🖼️", title: "看图识词", subtitle: "看图片，听发音，认单词", color: Theme.grass },
        { command: "study_jiyi", icon: "🧠", title: "记忆单词", subtitle: "记住了吗？考考自己吧", color: Theme.grape }
    ]
    onChosen: command => movie.fsCommand(command, "")
}
