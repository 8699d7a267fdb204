#include "movies/builtin/built_in_movies.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// Where qt_add_qml_module puts the module's documents (RESOURCE_PREFIX + the module's path).
const QString kModuleFolder = u"qrc:/lumoro/Lumoro/Movies/"_s;

struct Movie
{
    const char16_t* file;
    const char16_t* document;
};

constexpr Movie kMovies[] = {
    { u"kwxx.dat", u"LessonMenu.qml" },
    { u"sysdcxx.dat", u"WordStudyMenu.qml" },
    { u"sysdclx.dat", u"WordPracticeMenu.qml" },
    { u"regll.txt", u"WordBrowsing.qml" },
    { u"regjy.txt", u"Memorising.qml" },
    { u"regbq.txt", u"MissingLetter.qml" },
    { u"regty.txt", u"ListenAndChoose.qml" },
    { u"dhrz.txt", u"Training.qml" },
    { u"zm.dat", u"Letters.qml" },
    { u"yb.dat", u"PhoneticSymbols.qml" },
};

// A function-local static, built on the first call.
QHash<QString, QUrl>& StandIns()
{
    static QHash<QString, QUrl> standIns;
    return standIns;
}

} // namespace

QStringList BuiltInMovieFiles()
{
    QStringList files;
    for (const Movie& movie : kMovies)
        files.append(QString::fromUtf16(movie.file));
    return files;
}

QUrl BuiltInMovieDocument(const QString& file)
{
    const QString name = file.toLower();
    if (const auto standIn = StandIns().constFind(name); standIn != StandIns().constEnd())
        return *standIn;
    for (const Movie& movie : kMovies) {
        if (name == QStringView(movie.file))
            return QUrl(kModuleFolder + QString::fromUtf16(movie.document));
    }
    return {};
}

ScopedMovieStandIn::ScopedMovieStandIn(const QString& file, const QUrl& document)
    : m_file(file.toLower())
{
    // A document that is not "qrc:" is never registered, so the program's own movie stays in
    // place.
    if (document.scheme() == u"qrc"_s)
        StandIns().insert(m_file, document);
}

ScopedMovieStandIn::~ScopedMovieStandIn()
{
    StandIns().remove(m_file);
}

} // namespace lumoro
