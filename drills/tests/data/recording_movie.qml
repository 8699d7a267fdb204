// A movie that writes down what the program does to it, in order, and sends what it is told to.
import QtQuick

Item {
    id: movie

    property string bmyshow
    property string strpath
    property string strxmlpath
    property string strfile
    property string txtnianji
    property string calls

    signal fsCommand(string command, string args)

    onBmyshowChanged: calls += "bmyshow=" + bmyshow + ";"
    onStrpathChanged: calls += "strpath=" + strpath + ";"
    onStrxmlpathChanged: calls += "strxmlpath=" + strxmlpath + ";"
    onStrfileChanged: calls += "strfile=" + strfile + ";"
    onTxtnianjiChanged: calls += "txtnianji=" + txtnianji + ";"

    function callFrame(frame) { calls += "call " + frame + ";" }
    function gotoFrame(frame) { calls += "goto " + frame + ";" }
    function play() { calls += "play;" }
    function stop() { calls += "stop;" }
    function send(command, args) { fsCommand(command, args) }
}
