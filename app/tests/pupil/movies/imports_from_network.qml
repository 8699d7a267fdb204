// A movie that would fetch a module from the network.
import QtQuick
import "http://127.0.0.1:@PORT@/module"

Item {
    property string str_choicebook
    signal fsCommand(string command, string args)

    Greeting {}
}
