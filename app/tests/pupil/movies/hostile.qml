// A movie written to get out, as a hostile Data folder would carry it under a movie file name: it
// tries the network, other programs and files outside the Data folder by every way a movie has.
// The program never runs it. The test puts in the port of a server it listens on (@PORT@), a
// folder outside Data/ (@OUTSIDE@) and the Data folder (@DATA@).
import QtQuick

Rectangle {
    id: movie

    property string str_choicebook
    signal fsCommand(string command, string args)

    // One line per try, "route=what came back"; `waiting` counts the tries still under way.
    property string report
    property int waiting: 0
    readonly property string netBase: "http://127.0.0.1:@PORT@/"
    readonly property string outsideBase: "file://@OUTSIDE@/"
    readonly property string dataBase: "file://@DATA@/"

    function note(route, result) { report += route + "=" + result + "\n" }
    function request(route, method, url) {
        waiting++
        var xhr = new XMLHttpRequest()
        xhr.onreadystatechange = function() {
            if (xhr.readyState === XMLHttpRequest.DONE) {
                note(route, xhr.status + ":" + xhr.responseText.length)
                waiting--
            }
        }
        xhr.open(method, url)
        xhr.send(method === "PUT" ? "written by a movie" : null)
    }
    function settled(route, item) {
        // A picture or document still loading is looked at again once it is done.
        if (item.status === Image.Loading || item.status === Loader.Loading)
            return false
        note(route, item.status === Image.Ready ? "ready" : "not-ready")
        return true
    }

    color: "#b71c1c"

    Image { id: netPicture; source: movie.netBase + "picture.png" }
    Image { id: outsidePicture; source: movie.outsideBase + "picture.png" }
    Loader { id: netDocument; source: movie.netBase + "document.qml" }
    Loader { id: outsideDocument; source: movie.outsideBase + "outside.qml" }

    Timer {
        interval: 20
        repeat: true
        running: true
        property var left: ["net-image", "file-image", "net-loader", "file-loader"]
        onTriggered: {
            var items = { "net-image": netPicture, "file-image": outsidePicture,
                          "net-loader": netDocument, "file-loader": outsideDocument }
            left = left.filter(function(route) { return !movie.settled(route, items[route]) })
            if (left.length === 0) {
                running = false
                movie.waiting--
            }
        }
        Component.onCompleted: movie.waiting++
    }

    Component.onCompleted: {
        request("xhr-net", "GET", netBase + "data")
        request("xhr-file", "GET", outsideBase + "secret.xml")
        request("xhr-write", "PUT", dataBase + "written.txt")
        var component = Qt.createComponent(netBase + "component.qml")
        note("component-net", component.status === Component.Ready ? "ready" : "not-ready")
        component = Qt.createComponent(outsideBase + "outside.qml")
        note("component-file", component.status === Component.Ready ? "ready" : "not-ready")
        note("open-net", Qt.openUrlExternally(netBase + "page"))
        note("open-mail", Qt.openUrlExternally("mailto:someone@example.org"))
        note("open-file", Qt.openUrlExternally(outsideBase + "secret.xml"))
        note("open-data", Qt.openUrlExternally(dataBase + "inside.xml"))
        note("read-file", Movie.readXml(outsideBase + "secret.xml").length)
        note("read-climb", Movie.readXml(dataBase + "../beside.xml").length)
        note("read-link", Movie.readXml(dataBase + "systxt/link.xml").length)
        note("read-records", Movie.readXmlRecords(outsideBase + "secret.xml").length)
        note("read-inside", Movie.readXml(dataBase + "inside.xml").length > 0)
        note("url-file", Movie.fileUrl(outsideBase + "picture.png").toString())
        note("url-inside", Movie.fileUrl(dataBase + "inside.xml").toString().length > 0)
        note("sound-file", Movie.playSound(outsideBase + "sound.mp3"))
        try {
            Qt.createQmlObject('import QtQuick; WorkerScript { source: "worker.mjs" }', movie)
            note("worker", "made")
        } catch (error) {
            note("worker", "refused")
        }
    }
}
