// A training movie for the paths of the training window: it writes down what the window does to
// it, in order, and each of its buttons sends one command, as the real movie would.
import QtQuick

Rectangle {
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

    color: "white"

    Flow {
        x: 10
        y: 40 // below the strip the window keeps out of sight
        width: movie.width - 20
        spacing: 8
        Repeater {
            model: [
                { name: "wrong_pen", command: "strListCuoCi", args: "pen" },
                { name: "wrong_Pen", command: "strListCuoCi", args: "Pen" },
                { name: "wrong_ruler", command: "strListCuoCi", args: "ruler" },
                { name: "wrong_nothing", command: "strListCuoCi", args: "" },
                { name: "zero", command: "ZeroListCuoCi", args: "" },
                { name: "list", command: "btncuoci", args: "" },
                { name: "say_ruler", command: "readsound", args: "ruler" },
                { name: "unknown", command: "strlistcuoci", args: "pen" }
            ]
            delegate: Rectangle {
                id: button
                required property var modelData
                objectName: button.modelData.name
                width: 120
                height: 40
                color: "#90caf9"
                Text {
                    anchors.centerIn: parent
                    text: button.modelData.name
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: movie.fsCommand(button.modelData.command, button.modelData.args)
                }
            }
        }
    }
}
