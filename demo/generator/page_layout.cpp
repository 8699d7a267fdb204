/*
 * Lays out a point-reading book. A builder takes the lessons in order and stacks each lesson's
 * blocks down a page (banner, scene, section titles, sentences, word cards, back link), moving to
 * a new page when a block would pass the bottom edge. Each touchable block records a hotspot line
 * with its spread label, rectangle, kind and payload. finish() pairs pages into spreads, pads an
 * odd count, and puts a contents spread with one index row per lesson first. It then checks that
 * the reading window's lesson filter would find each hotspot on its own spread.
 */
#include "demo/generator/page_layout.h"

#include "demo/generator/course_files.h"

#include <QFontMetrics>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lumoro::demo {

namespace {

constexpr int kOuterMargin = 80;
constexpr int kInnerMargin = 60;
constexpr int kContentWidth = kPageWidth - kOuterMargin - kInnerMargin;
constexpr int kTop = 80;
constexpr int kBottom = 985; // below: the link strip and the page number
constexpr int kGap = 12;
constexpr int kAvatar = 44;
constexpr int kBadge = 44;
constexpr int kCardsPerRow = 3;
// Three cards with two 15-pixel gaps fill the content width.
constexpr int kCardWidth = (kContentWidth - 2 * 15) / kCardsPerRow;
constexpr int kCardHeight = 180;

const QString kContents = u"目录"_s;

// Even pages are the left half of a spread, at the outer margin. Odd pages are the right half,
// shifted by one page width plus the inner margin.
int pageLeft(int page)
{
    return (page % 2 == 0) ? kOuterMargin : kPageWidth + kInnerMargin;
}

// Pages 0 and 1 form "S1-S2". Later pairs are named by their printed numbers; for example, page 4
// or 5 gives first = 3 and the label "3-4".
QString spreadLabel(int page)
{
    if (page < 2)
        return u"S1-S2"_s;
    const int first = ((page - 2) / 2) * 2 + 1;
    return QString::number(first) + u'-' + QString::number(first + 1);
}

QString bookHeader(const QString& volumeCaption)
{
    return u"Lumoro English · "_s + volumeCaption;
}

// Page 0 prints "S1", page 1 prints "S2", page 2 prints "1" and page 5 prints "4".
QString printedNumber(int page)
{
    return page < 2 ? u"S"_s + QString::number(page + 1) : QString::number(page - 1);
}

// The 100000-pixel height leaves the wrap limited only by the width.
int textHeight(const QFont& font, int width, const QString& text)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
}

int textWidth(const QFont& font, int width, const QString& text)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).width();
}

// The point-reading window shows on a page the lines of the page's lesson that hold "｛" + label,
// and, when that lesson begins on the page, the lines of the lesson before it that hold the bare
// label anywhere. Every hotspot must be found that way on its own page, and on no other.
void checkPageLines(const BookLayout& layout, const QList<std::pair<QString, QString>>& startLabels)
{
    // The contents spread is skipped; its lines are the index lines, which are kept apart from the
    // hotspots.
    const QStringList labels = layout.labels();
    for (const QString& label : labels) {
        if (label == kContents)
            continue;
        QString current;
        QString previous;
        // startLabels is in page order, so the loop stops at the first lesson starting after this
        // spread and keeps the last one starting on or before it. previous is set only when that
        // lesson starts on exactly this spread. For example, with A at "S1-S2" and B at "3-4",
        // spread "3-4" gives current B and previous A, while "5-6" gives current B and no
        // previous.
        for (qsizetype i = 0;
             i < startLabels.size() && labels.indexOf(startLabels[i].second) <= labels.indexOf(label); ++i) {
            current = startLabels[i].first;
            previous = startLabels[i].second == label && i > 0 ? startLabels[i - 1].first : QString();
        }
        for (const HotspotLine& line : layout.hotspots) {
            const QString text = line.text();
            // A line counts as shown if it belongs to this spread's lesson and holds "｛label", or
            // if it belongs to the lesson before and holds the bare label. A shown line from
            // another spread and an unshown line of this spread both throw.
            const bool shown = (line.lessonName == current && text.contains(u'｛' + label))
                || (line.lessonName == previous && text.contains(label));
            if (shown && line.label != label)
                throw DemoError(u"page "_s + label + u" would show a line of another page: "_s + text);
            if (!shown && line.label == label)
                throw DemoError(u"page "_s + label + u" would not show the line of "_s + line.lessonName
                    + u": "_s + text);
        }
    }
}

// Places the blocks of lessons on pages and records their hotspots.
class BookBuilder
{
public:
    BookBuilder(QString volumeCaption, const QMap<QString, QString>& faces)
        : m_caption(std::move(volumeCaption))
        , m_bookTitle(bookHeader(m_caption))
        , m_faces(faces)
    { }

    void addLesson(const ReadingLesson& lesson, int colour);
    BookLayout finish();

private:
    struct Page
    {
        QString header;
        QList<PageItem> items;
    };

    void startLessonPage();
    void newPage(const QString& header);
    // Moves to a new page when a block of this height does not fit below the cursor.
    void reserve(int height);
    PageItem& place(ItemType type, const QRect& rect);
    void addHotspot(const QRect& rect, int kind, const QString& payload);
    void addBanner(const TextLine* title, qsizetype line);
    void addScene();
    void addSectionTitle(const TextLine& line, qsizetype index);
    void addSentence(const TextLine& line, qsizetype index, int sentenceNumber);
    void addWordCards();
    void addBackLink();
    QString span(qsizetype line) const;
    QString pageLabel() const { return spreadLabel(currentPage()); }
    int currentPage() const { return int(m_pages.size()) - 1; }
    int left() const { return pageLeft(currentPage()); }

    QString m_caption;
    QString m_bookTitle;
    QMap<QString, QString> m_faces;
    // Pages are indexed from 0, two per spread; each page's items carry absolute x positions.
    QList<Page> m_pages;
    int m_y = kTop;
    // Points into the list given to LayOutBook, which outlives the builder, as do the pointers
    // kept in m_starts.
    const ReadingLesson* m_lesson = nullptr;
    int m_colour = 0;
    // Starts at -1, so the first lesson never gets a filler page.
    int m_lessonStartPage = -1;
    QList<HotspotLine> m_hotspots;
    QList<std::pair<const ReadingLesson*, int>> m_starts; // lesson and its first page
};

void BookBuilder::newPage(const QString& header)
{
    m_pages.append({ header, {} });
    m_y = kTop;
}

void BookBuilder::startLessonPage()
{
    // Each double page is found in the page index by the one lesson that begins on it.
    const int previousStart = m_lessonStartPage;
    int page = int(m_pages.size());
    // When a new lesson would take the right half of a spread whose left half began the previous
    // lesson, a filler fills that half so each spread begins at most one lesson. For example, if A
    // starts and ends on page 2, page 3 becomes a filler and B starts on page 4.
    if (page % 2 == 1 && previousStart == page - 1) {
        m_pages.append({ m_pages.last().header,
            { { ItemType::Filler, QRect(pageLeft(page), kTop, kContentWidth, kBottom - kTop),
                u"Let's go on!"_s, u"继续加油！"_s, m_lesson->lesson->scene, m_colour } } });
        ++page;
    }
    newPage(m_lesson->heading);
    // The recorded start page is the page newPage just added, after any filler.
    m_lessonStartPage = page;
    m_starts.append({ m_lesson, page });
}

void BookBuilder::reserve(int height)
{
    if (m_y + height > kBottom)
        newPage(m_lesson->heading);
}

PageItem& BookBuilder::place(ItemType type, const QRect& rect)
{
    // The returned reference points into the current page's list and is valid only until the next
    // place or newPage call.
    m_pages.last().items.append({ type, rect, {}, {}, {}, m_colour });
    return m_pages.last().items.last();
}

void BookBuilder::addHotspot(const QRect& rect, int kind, const QString& payload)
{
    m_hotspots.append({ m_lesson->name, pageLabel(), rect, kind, payload });
}

QString BookBuilder::span(qsizetype line) const
{
    const QList<TextLine> lines = m_lesson->lesson->allLines();
    // Payload form: "[" + span + "]" + spoken English + "＠" + Chinese. spans is indexed by the
    // line's position in allLines, so it needs an entry for every line.
    return u'[' + m_lesson->spans.at(line) + u']' + SpokenEnglish(lines.at(line)) + u'＠'
        + lines.at(line).chinese;
}

void BookBuilder::addBanner(const TextLine* title, qsizetype line)
{
    constexpr int kHeight = 130;
    reserve(kHeight);
    PageItem& banner = place(ItemType::Banner, QRect(left(), m_y, kContentWidth, kHeight));
    banner.text = title ? SpokenEnglish(*title) : m_lesson->lesson->caption;
    banner.detail = title ? title->chinese : QString();
    banner.emoji = m_lesson->heading;
    if (title) {
        const QFont font = PageFont(40, true);
        // The hotspot is as wide as the title text, capped so that it stays inside the banner.
        const int width = std::min(kContentWidth - 40, QFontMetrics(font).horizontalAdvance(banner.text));
        addHotspot(QRect(left() + 14, m_y + 34, width + 12, 56), 3, span(line));
    }
    m_y += kHeight + kGap;
}

void BookBuilder::addScene()
{
    if (m_lesson->lesson->scene.isEmpty())
        return;
    constexpr int kHeight = 190;
    reserve(kHeight);
    PageItem& scene = place(ItemType::Scene, QRect(left(), m_y, kContentWidth, kHeight));
    scene.emoji = m_lesson->lesson->scene;
    m_y += kHeight + kGap;
}

void BookBuilder::addSectionTitle(const TextLine& line, qsizetype index)
{
    constexpr int kHeight = 58;
    // The extra 60 pixels keep a title from being placed where no following block could fit below
    // it.
    reserve(kHeight + 60); // never alone at the foot of a page
    const QString text = SpokenEnglish(line);
    const int width = std::min(kContentWidth, QFontMetrics(PageFont(28, true)).horizontalAdvance(text) + 40);
    PageItem& title = place(ItemType::SectionTitle, QRect(left(), m_y, width, kHeight));
    title.text = text;
    title.detail = line.chinese;
    addHotspot(title.rect, 3, span(index));
    m_y += kHeight + kGap;
}

void BookBuilder::addSentence(const TextLine& line, qsizetype index, int sentenceNumber)
{
    const QFont font = PageFont(kSentenceFontSize);
    const int textSpace = kContentWidth - kAvatar - 14 - kBadge - 10;
    const QString text = SpokenEnglish(line);
    // A block is at least avatar height, even for a one-line sentence.
    const int height = std::max(kAvatar, textHeight(font, textSpace, text));
    reserve(height);
    // left() is read after reserve, because reserve may have moved to a page on the other side of
    // the spread.
    const int textLeft = left() + kAvatar + 14; // on the page the line landed on
    PageItem& sentence = place(ItemType::Sentence, QRect(textLeft, m_y, textSpace, height));
    sentence.text = text;
    sentence.emoji = m_faces.value(line.speaker);
    const QRect printed(textLeft - 6, m_y - 4, textWidth(font, textSpace, text) + 12, height + 8);
    // Most lines show their translation in a bubble sized to it; every third one uses the plain
    // translation hotspot, as printed books mix both.
    addHotspot(printed, sentenceNumber % 3 == 2 ? 2 : 3, span(index));

    // Every note whose line equals this sentence's English gets a badge at the right edge,
    // top-aligned with the sentence.
    for (const Note& note : m_lesson->lesson->notes) {
        if (note.line != line.english)
            continue;
        PageItem& badge
            = place(ItemType::NoteBadge, QRect(left() + kContentWidth - kBadge, m_y, kBadge, kBadge));
        addHotspot(badge.rect, 4, u'＠' + note.text);
    }
    m_y += height + kGap;
}

void BookBuilder::addWordCards()
{
    const QList<Word>& words = m_lesson->lesson->words;
    if (words.isEmpty())
        return;
    constexpr int kHeading = 52;
    reserve(kHeading + kCardHeight);
    PageItem& heading = place(ItemType::LearnHeading, QRect(left(), m_y, kContentWidth, kHeading));
    heading.text = u"Let's learn"_s;
    heading.detail = u"学一学"_s;
    m_y += kHeading + kGap;
    // Cards go three to a row, and each row reserves its own height, so a long list can run onto
    // the next page; for example, 7 words make rows of 3, 3 and 1.
    for (qsizetype i = 0; i < words.size(); i += kCardsPerRow) {
        reserve(kCardHeight);
        for (qsizetype j = i; j < std::min(words.size(), i + kCardsPerRow); ++j) {
            const Word& word = words[j];
            const QRect card(left() + int(j - i) * (kCardWidth + 15), m_y, kCardWidth, kCardHeight);
            PageItem& item = place(ItemType::WordCard, card);
            item.text = word.english;
            item.emoji = word.emoji;
            const QRect picture(card.left() + 10, card.top() + 8, card.width() - 20, 112);
            const QRect label(card.left() + 6, card.top() + 124, card.width() - 12, 48);
            // The picture says the word and shows its meaning; the printed word just says it.
            if (!word.emoji.isEmpty())
                addHotspot(picture, 3, word.english + u'＠' + word.chinese);
            addHotspot(label, 1, word.english);
        }
        m_y += kCardHeight + kGap;
    }
}

void BookBuilder::addBackLink()
{
    // The back link sits below kBottom, in the strip kept for links, at the right of whichever
    // page the lesson ended on.
    const QRect pill(left() + kContentWidth - 200, kBottom + 18, 200, 46);
    PageItem& link = place(ItemType::Link, pill);
    link.text = u"↩ 返回目录"_s;
    // Uses the same "<label>name＠" form as the index rows, here naming the contents spread.
    addHotspot(pill, 0, u'<' + kContents + u'>' + kContents + u'＠');
}

void BookBuilder::addLesson(const ReadingLesson& lesson, int colour)
{
    m_lesson = &lesson;
    m_colour = colour;
    startLessonPage();
    const QList<TextLine> lines = lesson.lesson->allLines();
    // When the first line is a title, the banner shows it with a hotspot and the loop starts after
    // it. Otherwise the banner shows the lesson caption with no hotspot.
    const bool titled = !lines.isEmpty() && lines.first().isTitle();
    addBanner(titled ? &lines.first() : nullptr, 0);
    addScene();
    // Only non-title lines are counted, so the every-third rule follows sentences, not all lines.
    int sentences = 0;
    for (qsizetype i = titled ? 1 : 0; i < lines.size(); ++i) {
        if (lines[i].isTitle())
            addSectionTitle(lines[i], i);
        else
            addSentence(lines[i], i, sentences++);
    }
    addWordCards();
    addBackLink();
}

BookLayout BookBuilder::finish()
{
    // Padding to an even count gives every spread two halves, which the spread loop reads as page
    // + 1.
    if (m_pages.size() % 2 == 1) {
        const int page = int(m_pages.size());
        m_pages.append({ m_pages.last().header,
            { { ItemType::Filler, QRect(pageLeft(page), kTop, kContentWidth, kBottom - kTop), u"Goodbye!"_s,
                u"再见！"_s, u"👋🎒📚"_s, 0 } } });
    }

    BookLayout layout;
    layout.pageCount = int(m_pages.size());

    // The contents double page: the lessons on the left, the book's own picture on the right.
    Spread contents;
    contents.label = kContents;
    contents.leftHeader = m_bookTitle;
    contents.items.append({ ItemType::ContentsTitle, QRect(kOuterMargin, kTop, kContentWidth, 110),
        u"Contents"_s, kContents, u"📖"_s, 0 });
    int y = kTop + 130;
    // Rows share the space from y down to 40 pixels below kBottom, at most 60 pixels each; for
    // example, 20 lessons get (1025 - 210) / 20 = 40. The max(1, ...) avoids dividing by zero when
    // there are no lessons.
    const int rowHeight = std::min(60, (kBottom + 40 - y) / std::max<int>(1, int(m_starts.size())));
    for (qsizetype i = 0; i < m_starts.size(); ++i) {
        const ReadingLesson* lesson = m_starts[i].first;
        const int page = m_starts[i].second;
        const QRect row(kOuterMargin, y, kContentWidth, rowHeight - 6);
        const QString title = lesson->heading == lesson->lesson->caption
            ? lesson->heading
            : lesson->heading + u"  ·  "_s + lesson->lesson->caption;
        // The row's last field receives the lesson's position, the same value addLesson was given
        // as its colour.
        contents.items.append({ ItemType::ContentsRow, row, title, printedNumber(page), {}, int(i) });
        layout.indexLines.append(
            { kContents, kContents, row, 0, u'<' + spreadLabel(page) + u'>' + lesson->name + u'＠' });
        y += rowHeight;
    }
    contents.items.append(
        { ItemType::Cover, QRect(kPageWidth + kInnerMargin, kTop, kContentWidth, kBottom - kTop + 60),
            m_caption, {}, u"🐼🦊🐰"_s, 0 });
    layout.spreads.append(contents);

    for (int page = 0; page < m_pages.size(); page += 2) {
        Spread spread;
        spread.label = spreadLabel(page);
        spread.leftNumber = printedNumber(page);
        spread.rightNumber = printedNumber(page + 1);
        spread.leftHeader = m_bookTitle;
        spread.rightHeader = m_pages[page + 1].header;
        // Both halves' items go into one list; their x positions already tell the halves apart.
        spread.items = m_pages[page].items + m_pages[page + 1].items;
        layout.spreads.append(spread);
    }
    layout.hotspots = m_hotspots;
    QList<std::pair<QString, QString>> startLabels;
    for (const auto& [lesson, page] : m_starts)
        startLabels.append({ lesson->name, spreadLabel(page) });
    // Throws DemoError instead of returning a book in which the reading window would show the
    // wrong hotspots.
    checkPageLines(layout, startLabels);
    return layout;
}

} // namespace

QString HotspotLine::text() const
{
    // Format: "｛label,x,y,width,height,kind｝" followed by the payload.
    return u'｛' + label + u',' + QString::number(rect.x()) + u',' + QString::number(rect.y()) + u','
        + QString::number(rect.width()) + u',' + QString::number(rect.height()) + u',' + QString::number(kind)
        + u'｝' + payload;
}

QStringList BookLayout::labels() const
{
    QStringList result;
    for (const Spread& spread : spreads)
        result.append(spread.label);
    return result;
}

QStringList BookLayout::lessonLines(const QString& lessonName) const
{
    QStringList lines;
    for (const HotspotLine& line : hotspots) {
        if (line.lessonName == lessonName)
            lines.append(line.text());
    }
    return lines;
}

QFont PageFont(int pixelSize, bool bold)
{
    QFont font(u"Noto Sans CJK SC"_s);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont EmojiFont(int pixelSize)
{
    QFont font(u"Noto Color Emoji"_s);
    font.setPixelSize(pixelSize);
    return font;
}

// Gives the same title and cover as a built contents spread, with a "Coming soon" filler in place
// of lesson rows and no index lines.
Spread PlaceholderContents(const QString& volumeCaption)
{
    Spread contents;
    contents.label = kContents;
    contents.leftHeader = bookHeader(volumeCaption);
    contents.items.append({ ItemType::ContentsTitle, QRect(kOuterMargin, kTop, kContentWidth, 110),
        u"Contents"_s, kContents, u"📖"_s, 0 });
    contents.items.append(
        { ItemType::Filler, QRect(kOuterMargin, kTop + 130, kContentWidth, kBottom - kTop - 130),
            u"Coming soon"_s, u"本册的课本页面还没有收录。"_s, u"📚🔜"_s, 1 });
    contents.items.append(
        { ItemType::Cover, QRect(kPageWidth + kInnerMargin, kTop, kContentWidth, kBottom - kTop + 60),
            volumeCaption, {}, u"🐼🦊🐰"_s, 0 });
    return contents;
}

BookLayout LayOutBook(
    const QString& volumeCaption, const QMap<QString, QString>& faces, const QList<ReadingLesson>& lessons)
{
    BookBuilder builder(volumeCaption, faces);
    // Each lesson's position in the list is passed as its colour.
    for (qsizetype i = 0; i < lessons.size(); ++i)
        builder.addLesson(lessons[i], int(i));
    return builder.finish();
}

} // namespace lumoro::demo
