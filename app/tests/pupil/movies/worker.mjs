// What a worker of a hostile movie would do: open an address with no QML context to check it.
WorkerScript.onMessage = function() { }
Qt.openUrlExternally("http://127.0.0.1:@PORT@/from-worker")
