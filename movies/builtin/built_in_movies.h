#pragma once
// The movies built into the program: the file names of movies/, as the program loads them from
// Data/systxt/ and finds its own copies under MoviePlayer::BuiltInMovie().

#include <QStringList>

namespace lumoro {

QStringList BuiltInMovieFiles();

} // namespace lumoro
