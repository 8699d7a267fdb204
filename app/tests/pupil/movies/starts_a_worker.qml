// A movie that would run a script on a thread of its own, where no address it opens is checked.
import QtQuick

Item {
    property string str_choicebook
    signal fsCommand(string command, string args)

    WorkerScript { source: "worker.mjs" }
}
