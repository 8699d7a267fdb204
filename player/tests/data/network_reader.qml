// Asks the network for a document, as a movie handed an address from outside would.
import QtQuick

Item {
    id: movie
    property string address
    property string outcome
    signal fsCommand(string command, string args)

    onAddressChanged: {
        const request = new XMLHttpRequest()
        request.onreadystatechange = () => {
            if (request.readyState === XMLHttpRequest.DONE)
                movie.outcome = "done " + request.status + " " + request.responseText.length
        }
        request.open("GET", movie.address)
        request.send()
    }
}
