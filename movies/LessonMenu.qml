// The lesson study menu: reading the lesson along with its sound, or pointing at the textbook.
import QtQuick
import Lumoro.Movies

MenuMovie {
    id: movie

    property string str_choicebook

    signal fsCommand(string command, string args)

    heading: "课文学习"
    caption: str_choicebook
    mascot: "🐻"
    topColor: "#ffcc80"
    bottomColor: "#fff3e0"
    choices: [
        { command: "btnwbdd", icon: "📖", title: "课文同步", subtitle: "一句一句听课文，看翻译，跟着读", color: Theme.orange },
        { command: "btntwdd", icon: "👆", title: "课本点读", subtitle: "点一点课本上的句子，马上听发音", color: Theme.berry }
    ]
    onChosen: command => movie.fsCommand(command, "")
}
