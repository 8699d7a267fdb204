#include "wordgames/word_games.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

QString At(const QStringList& list, qsizetype index)
{
    return index >= 0 && index < list.size() ? list.at(index) : QString();
}

QString OrIfKey(const QString& text, const QString& key, const QString& replacement)
{
    return text == key ? replacement : text;
}

bool Taken(const QString& text, const QString& key, const std::array<QString, 3>& chosen, size_t upTo)
{
    if (text == key)
        return true;
    for (size_t i = 0; i < upTo; ++i) {
        if (chosen[i] == text)
            return true;
    }
    return false;
}

// The first text of the lesson, then of the fillers, that is neither the key nor chosen already.
std::optional<QString> FirstFree(const QString& key, const QStringList& lesson, const QStringList& fillers,
    const std::array<QString, 3>& chosen, size_t upTo)
{
    for (const QStringList* list : { &lesson, &fillers }) {
        for (const QString& text : *list) {
            if (!Taken(text, key, chosen, upTo))
                return text;
        }
    }
    return std::nullopt;
}

} // namespace

int BrowseInterval(const QString& quickMode, const QString& readMode)
{
    if (quickMode == u"1"_s)
        return readMode == u"1"_s ? 8000 : 6500;
    return 11000;
}

QString MaskLetter(const QString& word, int k)
{
    if (word.isEmpty())
        return u"__"_s;
    if (k < 0 || k >= word.size())
        k = 0;
    return word.left(k) + u"__"_s + word.mid(k + 1);
}

std::array<QString, 3> RandomThreeLetters(const QString& right, Random& random)
{
    static const QString kLetters = u"abcdefghijklmnopqrstuvwxyz"_s;
    const auto draw = [&] { return QString(kLetters.at(random.bounded(int(kLetters.size())))); };
    // At most three letters are excluded out of 26, so every loop ends.
    QString x;
    do
        x = draw();
    while (x == right);
    QString y;
    do
        y = draw();
    while (y == x || y == right);
    QString z;
    do
        z = draw();
    while (z == x || z == y || z == right);
    return { x, y, z };
}

LetterOptions PlaceLetterOptions(const QString& right, int p, const std::array<QString, 3>& others)
{
    static const std::array<QString, 4> kKeys { u"a"_s, u"b"_s, u"c"_s, u"d"_s };
    p = qBound(0, p, 3);
    LetterOptions result;
    result.key = kKeys[size_t(p)];
    size_t next = 0;
    for (size_t i = 0; i < 4; ++i)
        result.options[i] = int(i) == p ? right : others[next++];
    return result;
}

std::array<QString, 3> ListenChooseDistractors(
    const QString& key, const QStringList& lesson, const QStringList& fillers, Random& random)
{
    std::array<QString, 3> wrong;
    const QString spare = At(fillers, 3);
    switch (lesson.size()) {
    case 0:
    case 1:
        wrong = { OrIfKey(At(fillers, 0), key, spare), OrIfKey(At(fillers, 1), key, spare),
            OrIfKey(At(fillers, 2), key, spare) };
        break;
    case 2:
        wrong = { OrIfKey(At(lesson, 0), key, At(lesson, 1)), OrIfKey(At(fillers, 0), key, spare),
            OrIfKey(At(fillers, 1), key, spare) };
        break;
    case 3:
        wrong = { OrIfKey(At(lesson, 0), key, At(lesson, 2)), OrIfKey(At(lesson, 1), key, At(lesson, 2)),
            OrIfKey(At(fillers, 0), key, spare) };
        break;
    default:
        // A random entry of the lesson among those still free: the same choice as drawing until
        // one fits, without looping when the lesson repeats its texts.
        for (size_t i = 0; i < 3; ++i) {
            QStringList free;
            for (const QString& text : lesson) {
                if (!Taken(text, key, wrong, i))
                    free.append(text);
            }
            if (!free.isEmpty())
                wrong[i] = free.at(random.bounded(int(free.size())));
            else
                wrong[i] = FirstFree(key, lesson, fillers, wrong, i).value_or(QString());
        }
        return wrong;
    }
    // The fixed picks of small lessons can still meet the key or each other (a lesson word that is
    // also a filler word, meanings that repeat): the next free text takes that place.
    for (size_t i = 0; i < 3; ++i) {
        if (Taken(wrong[i], key, wrong, i))
            wrong[i]
                = FirstFree(key, lesson, fillers, wrong, i).value_or(wrong[i] == key ? QString() : wrong[i]);
    }
    return wrong;
}

std::array<QString, 4> PlaceChoiceOptions(const QString& key, const std::array<QString, 3>& wrong, int r)
{
    std::array<QString, 4> options { key, wrong[0], wrong[1], wrong[2] };
    std::swap(options[0], options[size_t(qBound(0, r, 3))]);
    return options;
}

} // namespace lumoro
