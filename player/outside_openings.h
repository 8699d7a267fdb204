#pragma once
// What confining each movie engine cannot stop, closed once for the whole program:
//  - Qt.openUrlExternally hands an address to the desktop, which opens a browser or any other
//    program for it. The engine's URL interceptor turns every address a movie may not reach into
//    an empty one, which the desktop refuses; for the addresses it lets through (files of the
//    Data folder, the program's resources) the program answers "file" and "qrc" itself, by doing
//    nothing. The program never asks the desktop to open anything.
//  - Worker scripts run without a QML context, where the interceptor does not apply (a worker
//    could open any address). Movies have no use for threads: the QML type WorkerScript is made
//    unavailable, so a movie that declares one does not build (and the built-in movie of its name
//    plays).
// Call before the first QML engine loads anything; later calls do nothing.

namespace lumoro {

void CloseOutsideOpenings();

} // namespace lumoro
