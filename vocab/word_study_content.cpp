/*
 * Computes what word study shows for a lesson's words, with no window involved. It finds a picture
 * path by trying image extensions in the data's picture folder, and it picks a picture box width.
 * It lays out example sentences in five slots per word and turns two time texts into a playable
 * span. IsPlainFileName screens a name before it is joined to any path. Failed reads are logged or
 * become empty results instead of escaping.
 */
#include "vocab/word_study_content.h"

#include "content/content_paths.h"
#include "content/course_tree.h"
#include "content/word_file.h"
#include "lessons/timed_lines.h"
#include "services/log.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace lumoro {

bool IsPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == u"."_s || name.contains(u".."_s))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c == u'/' || c == u'\\' || c == u'<' || c == u'>' || c == u':' || c == u'"'
            || c == u'|' || c == u'?' || c == u'*')
            return false;
    }
    return true;
}

QString StudyPicturePath(const QString& programFolder, const QString& englishWord)
{
    if (!IsPlainFileName(englishWord))
        return {};
    for (const QStringView extension : { u".png", u".gif", u".jpg", u".jpeg", u".bmp" }) {
        const QString path = ResolveContentPath(
            JoinContentPath(DataFolderOf(programFolder), { u"picture"_s, englishWord + extension }));
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

int StudyPictureWidth(const QSize& size)
{
    if (size.isEmpty())
        return 0;
    // Example: a width of 200 stays 200, while 201 or 640 both give 320.
    return size.width() < 201 ? size.width() : 320;
}

StudySentences ReadStudySentences(const QString& file, const QList<int>& nodeIndexes)
{
    StudySentences result;
    for (const int nodeIndex : nodeIndexes) {
        WordSentences word;
        try {
            word = ReadWordSentences(file, nodeIndex);
        } catch (const std::exception& error) {
            LogProblem(u"Example sentences of a word could not be read"_s,
                file + u" #"_s + QString::number(nodeIndex) + u": "_s + QString::fromUtf8(error.what()));
        }
        // Always five slots a word, filled or empty, so that the slots of the next word stay at
        // their places.
        for (int k = 0; k < StudySentences::kSlots; ++k) {
            result.sentences.append(word.sentences.value(k));
            result.translations.append(word.translations.value(k));
            result.starts.append(word.starts.value(k));
            result.ends.append(word.ends.value(k));
        }
    }
    return result;
}

std::optional<SentenceSpan> SentenceSpanFor(const QString& startText, const QString& endText)
{
    // A start text of four characters or fewer means no span, and the end text is then not parsed.
    if (startText.size() <= 4)
        return std::nullopt;
    SentenceSpan span;
    try {
        span.start = ParseLessonTime(startText);
        span.end = ParseLessonTime(endText);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Equal times would make a zero-length span, so it counts as none.
    if (span.start == span.end)
        return std::nullopt;
    return span;
}

} // namespace lumoro
