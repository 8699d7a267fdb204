#include "movies/builtin/built_in_movies.h"

namespace lumoro {

QStringList BuiltInMovieFiles()
{
    // The build lists the folder's files here, separated by ",".
    return QString::fromUtf8(LUMORO_MOVIE_FILES).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace lumoro
