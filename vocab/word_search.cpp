/*
 * Looks a typed English word up in every volume of an edition. It walks the course tree's leaf
 * lessons in order, reads each volume's word file once and numbers each lesson's words as its list
 * does. Both sides are compared in SearchForm, and NextHit picks, from the ordered hits, the one
 * after the place shown, wrapping round.
 */
#include "vocab/word_search.h"

#include "content/word_file.h"
#include "widgets/typed_answer.h"

#include <tuple>

namespace lumoro {

// simplified() trims and makes inner whitespace single before NormaliseAnswer does the rest.
QString SearchForm(const QString& word)
{
    return NormaliseAnswer(word.simplified(), AnswerForm {});
}

QList<WordHit> FindWordInEdition(
    const CourseTree& tree, const QString& programFolder, const QString& editionCode, const QString& typed)
{
    const QString wanted = SearchForm(typed);
    QList<WordHit> hits;
    if (wanted.isEmpty())
        return hits;
    for (int v = 0; v < tree.volumes.size(); ++v) {
        QList<WordEntry> words;
        try {
            words = ReadWordEntries(VolumeWordFilePath(programFolder, editionCode, v + 1));
        } catch (const std::exception&) {
            continue;
        }
        const QList<CourseNode>& units = tree.volumes[v].children;
        for (int u = 0; u < units.size(); ++u) {
            const QList<CourseNode>& lessons = units[u].children;
            for (int l = 0; l < lessons.size(); ++l) {
                if (!lessons[l].children.isEmpty())
                    continue; // only a leaf is a lesson
                const QString tag = LessonTagFor(u + 1, l + 1);
                // The row counts only words that hold the tag, so it is the word's row in that
                // lesson's list. The contains test also lets lesson1010 match lesson101.
                int row = 0;
                for (const WordEntry& word : std::as_const(words)) {
                    if (!word.elementName.contains(tag))
                        continue;
                    if (SearchForm(word.English) == wanted)
                        hits.append({ { v, u, l }, row });
                    ++row;
                }
            }
        }
    }
    return hits;
}

// Compares by volume, unit, lesson and row, the order FindWordInEdition builds its list in.
std::optional<WordHit> NextHit(const QList<WordHit>& hits, const std::optional<WordHit>& shown)
{
    if (hits.isEmpty())
        return std::nullopt;
    if (shown) {
        const auto key = [](const WordHit& h) {
            return std::tuple(h.lesson.volume, h.lesson.unit, h.lesson.lesson, h.row);
        };
        for (const WordHit& hit : hits) {
            if (key(hit) > key(*shown))
                return hit;
        }
    }
    return hits.first();
}

} // namespace lumoro
