#include "lessons/order_sentences.h"

#include "content/text_codec.h"
#include "lessons/lesson_file.h"

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// True when mark does not occur in line, or occurs first at its very first character.
bool absentPastTheStart(const QString& line, const QString& mark)
{
    return line.indexOf(mark) <= 0;
}

bool isCandidate(const QString& line)
{
    if (line.size() <= 24 || line.size() >= 120)
        return false;
    for (const QString& mark : { u"..."_s, u"√"_s, u"]Unit"_s }) {
        if (!absentPastTheStart(line, mark))
            return false;
    }
    // Numbered exercise items ("1. Look and say") are not sentences to order. Only the text after
    // the time tag is looked at: a tag such as [0:12.35] would otherwise drop the line by its time.
    const QString text = line.startsWith(u'[') ? line.mid(line.indexOf(u']') + 1) : line;
    for (const QString& mark : { u"1."_s, u"  "_s, u"2."_s, u"3."_s }) {
        if (text.contains(mark))
            return false;
    }
    return CountChar(line, u'。') < 3 && CountChar(line, u'！') < 3;
}

bool endsASentence(const QString& english)
{
    return english.contains(u'.') || english.contains(u'?') || english.contains(u'!');
}

void addSentence(const QString& line, OrderSentencePool& pool)
{
    const QString english = TextBetween(line, u"]"_s, u"＠"_s).replace(u'　', u' ');
    if (!endsASentence(english) || pool.english.contains(english, Qt::CaseInsensitive))
        return;
    pool.timeTags.append(u'[' + TextBetween(line, u"["_s, u"]"_s) + u']');
    pool.english.append(english);
    pool.chinese.append(TextBetween(line, u"＠"_s));
}

} // namespace

void DrawOrderSentences(const QStringList& lines, Random& random, OrderSentencePool& pool)
{
    pool.clear();
    QStringList remaining = lines;
    while (!remaining.isEmpty()) {
        const QString line = remaining.takeAt(random.bounded(int(remaining.size())));
        if (isCandidate(line))
            addSentence(line, pool);
    }
}

void ReadOrderSentences(const QString& path, Random& random, OrderSentencePool& pool)
{
    pool.clear();
    DrawOrderSentences(ReadLessonTimingFile(path), random, pool);
}

} // namespace lumoro
