#pragma once
// The movies of the program, by the file name the program asks for ("kwxx.dat", "dhrz.txt", ...,
// in any letter case): each is a QML document of the module Lumoro.Movies compiled into the
// program. A file of that name in the Data folder plays no part.

#include <QString>
#include <QStringList>
#include <QUrl>

namespace lumoro {

// The names the program asks for, in lower case.
QStringList BuiltInMovieFiles();

// The program's document of that movie; empty when the program has none of that name.
QUrl BuiltInMovieDocument(const QString& file);

// Tests: while it lives, `file` plays `document` (a resource of the test program, "qrc:" only)
// in place of the program's movie of that name.
class ScopedMovieStandIn
{
public:
    ScopedMovieStandIn(const QString& file, const QUrl& document);
    ~ScopedMovieStandIn();
    ScopedMovieStandIn(const ScopedMovieStandIn&) = delete;
    ScopedMovieStandIn& operator=(const ScopedMovieStandIn&) = delete;

private:
    QString m_file;
};

} // namespace lumoro
