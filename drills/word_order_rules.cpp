/*
 * Pure rules behind the word-order game, with no widgets: cleaning the sentence, a random draw of
 * its words, a row-by-row flow of button rectangles and the rows of underscores under the answer.
 */
#include "drills/word_order_rules.h"

using namespace Qt::StringLiterals;

namespace lumoro {

QString OrderSentence(const QString& sentence)
{
    return sentence.trimmed().replace(u"  "_s, u" "_s);
}

QStringList ShuffleWords(const QString& text, const QString& separator, Random& random)
{
    QStringList parts = text.split(separator);
    QStringList shuffled;
    while (!parts.isEmpty())
        shuffled.append(parts.takeAt(random.bounded(int(parts.size()))));
    return shuffled;
}

QList<QRect> FlowWordButtons(const QList<QSize>& sizes, int areaWidth, int gap)
{
    QList<QRect> places;
    int left = 0;
    int top = 0;
    int rowHeight = 0;
    for (const QSize& size : sizes) {
        // With areaWidth 100 and two buttons 60 wide, the second would start at 70, and 70 + 60 >
        // 98 sends it to a new row.
        if (left > 0 && left + size.width() > areaWidth - 2) {
            top += rowHeight + gap;
            left = 0;
            rowHeight = 0;
        }
        places.append(QRect(QPoint(left, top), size));
        left += size.width() + gap;
        rowHeight = qMax(rowHeight, size.height());
    }
    return places;
}

QStringList UnderlineRows(const QList<int>& lineLengths, int sentenceLength, int fullRow)
{
    // Zero or one wrapped line both get one row as long as the sentence.
    if (lineLengths.size() <= 1)
        return { QString(qMax(0, sentenceLength), u'_') };
    QStringList rows;
    for (qsizetype i = 0; i + 1 < lineLengths.size(); ++i)
        rows.append(QString(qMax(0, fullRow), u'_'));
    rows.append(QString(qMax(0, lineLengths.last()), u'_'));
    return rows;
}

} // namespace lumoro
