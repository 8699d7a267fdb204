// A movie that writes down what the player asks of it.
import QtQuick

Item {
    id: movie
    property string calls
    signal fsCommand(string command, string args)
    function gotoFrame(frame) { calls += "goto " + frame + ";" }
    function callFrame(frame: int) { calls += "call " + frame + ";" }
    function play() { calls += "play;" }
    function stop() { calls += "stop;" }
}
