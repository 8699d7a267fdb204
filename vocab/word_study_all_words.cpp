// Word study's all-words view: every word of the lesson with its meaning and examples in one
// scrolled list, made anew each time it is opened.
#include "services/error_report.h"
#include "vocab/study_label.h"
#include "vocab/word_study.h"
#include "widgets/activity_style.h"
#include "widgets/follow_along_recorder.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// Colours of the list: lime for words and meanings, yellow for captions, and dark green for the
// dotted separators.
const QColor kLime(0, 255, 0);
const QColor kYellow(0xff, 0xff, 0x00);
const QColor kSeparatorColour(0, 123, 62);
// Side of the add button in pixels; its icon is 4 pixels smaller.
constexpr int kAddSize = 32;

// The add button's picture: a note with a plus, for "into the new-word book".
QIcon AddToBookIcon()
{
    // Drawn at 64 by 64 and scaled down by QIcon to the button's 28-pixel icon size.
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xe6, 0x51, 0x00), 4));
    p.setBrush(QColor(0xff, 0xe0, 0x82));
    p.drawRoundedRect(QRectF(6, 6, 52, 52), 10, 10);
    p.setPen(QPen(QColor(0xd8, 0x43, 0x15), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 18), QPointF(32, 46));
    p.drawLine(QPointF(18, 32), QPointF(46, 32));
    return QIcon(pixmap);
}

// A StudyLabel with the two given colours and point size, sized to its text so the caller can
// place the next widget from its geometry.
StudyLabel* ListLabel(QWidget* parent, const QString& name, const QString& text, QColor colour, QColor hover,
    int points, bool bold = false)
{
    auto* label = new StudyLabel(parent, name, colour, hover);
    QFont font = label->font();
    font.setPointSize(points);
    font.setBold(bold);
    label->setFont(font);
    label->setText(text);
    label->adjustSize();
    return label;
}

} // namespace

// Auto-browse stops, the list panel comes up and the one-word view is hidden. Then any previous
// list is deleted and a new scroll area is built; on the first open allWords is null, and the
// delete does nothing.
void Tfrmwordstudy::btnallClick()
{
    chkauto->setChecked(false);
    timauto.stop();
    pnl_wordlistinfo->show();
    pnl_wordlistinfo->raise();
    pnlword_xiangjie->hide();
    recorder->RecorderReset();

    delete allWords;
    allWords = new QScrollArea(this);
    allWords->setObjectName(u"all_words"_s);
    allWords->setFrameShape(QFrame::NoFrame);
    allWords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    allWords->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* content = new QWidget;
    content->setObjectName(u"all_words_content"_s);
    content->setAttribute(Qt::WA_StyledBackground);
    allWords->setWidget(content);
    // FormResize runs before any entry is made, because each entry is placed from the content
    // width taken from the viewport.
    FormResize();
    allWords->show();
    // Lowered so the progress panel and the list's info panel stay above it.
    allWords->lower();

    const int count = int(m_words.size());
    lblper->setText(u"正在准备单词列表……"_s);
    pnlhide->show();
    pnlhide->raise();
    // The range is at least 1, so the percentage below never divides by zero; with 0 words the
    // loop does not run.
    allWordsProgress->setRange(0, std::max(count, 1));
    allWordsProgress->setValue(0);
    allWordsProgress->show();
    allWordsProgress->raise();
    lbl_wordtotal->setText(u"　　本单元共有单词数："_s + QString::number(count) + u"个"_s);
    lbl_wordtotal->adjustSize();

    // Width comes from the viewport so entries lay out across it. The height grows as entries are
    // added and is set to the final y afterwards.
    content->resize(allWords->viewport()->width(), 20);
    int y = 20;
    for (int v = 0; v < count; ++v) {
        y = AddWordEntry(content, v, y);
        allWordsProgress->setValue(v);
        // v counts from 0, so 4 words show 0, 25, 50 and 75 percent before the panel is hidden.
        lblper->setText(u"已完成百分比："_s + QString::number(v * 100 / allWordsProgress->maximum()) + u'%');
    }
    content->resize(allWords->viewport()->width(), y);
    allWordsProgress->hide();
    pnlhide->hide();
    allWords->setFocus();
}

// Adds word v's line, its examples and a separator, starting at top y, and returns the top for the
// next word.
int Tfrmwordstudy::AddWordEntry(QWidget* area, int v, int y)
{
    const int w = area->width();
    const QString n = QString::number(v);
    const QString word = m_words.English.value(v);
    const QString meaning = m_words.Chinese.value(v);

    // The word line: four labels side by side, the speaker after them and the add button at the right.
    const QList<StudyLabel*> line = {
        ListLabel(area, u"lbl_listblank"_s + n, u" "_s, kYellow, kYellow, 18),
        ListLabel(area, u"lbl_listword"_s + n, word, kLime, QColor(Qt::red), 18, true),
        ListLabel(area, u"lbl_listcy"_s + n, u"　词义: "_s, kYellow, kYellow, 18),
        ListLabel(area, u"lbl_listmean"_s + n, meaning, kLime, QColor(Qt::red), 18),
    };
    // Each label starts one pixel after the previous label's right edge.
    int left = 1;
    for (StudyLabel* label : line) {
        label->move(left, y + 10);
        left = label->geometry().right() + 1;
        label->show();
    }
    // The blank and caption labels show an arrow and are not connected to play; only the word and
    // the meaning play their hint text.
    line[0]->setCursor(Qt::ArrowCursor);
    line[2]->setCursor(Qt::ArrowCursor);
    line[1]->hint = word;
    line[3]->hint = meaning;
    connectPlay(line[1]);
    connectPlay(line[3]);

    QToolButton* speaker = SpeakerButton(area, u"btn_listword"_s + n);
    speaker->setFixedSize(kStudySpeakerSize, kStudySpeakerSize);
    speaker->setIconSize(QSize(kStudySpeakerSize - 6, kStudySpeakerSize - 6));
    speaker->move(line[3]->geometry().right() + 1 + 25, line[0]->y() + 2);
    speaker->show();
    Prompt& prompt = m_state.prompt();
    // The word is captured by copy, so each button keeps its own word.
    connect(speaker, &QToolButton::clicked, this,
        [this, &prompt, word] { Guarded(prompt, [this, &word] { playWordText(word); }); });

    auto* add = new QToolButton(area);
    add->setObjectName(u"btn_shengci"_s + n);
    add->setIcon(AddToBookIcon());
    add->setIconSize(QSize(kAddSize - 4, kAddSize - 4));
    add->setFixedSize(kAddSize, kAddSize);
    add->setCursor(Qt::PointingHandCursor);
    add->setToolTip(u"将本词加入“生词本”"_s);
    add->setProperty("Tag", v);
    // Placed 105 pixels in from the right edge, level with the speaker; Tag holds the word index.
    add->move(w - 25 - 80, speaker->y());
    add->show();
    connect(add, &QToolButton::clicked, this,
        [this, &prompt, v] { Guarded(prompt, [this, v] { addListedWord(v); }); });

    const int entryTop = y;
    // The next top is 20 pixels below whichever of the speaker and the word label reaches lower.
    y = std::max(speaker->geometry().bottom(), line[1]->geometry().bottom()) + 1 + 20;

    if (!m_sentences.sentence(v, 0).trimmed().isEmpty()) {
        // Examples appear only if the first is non-blank. They stop at the first empty slot or
        // after kSlots.
        for (int k = 0; k < StudySentences::kSlots && !m_sentences.sentence(v, k).isEmpty(); ++k) {
            const QString slot = n + u'_' + QString::number(k);
            const QString start = m_sentences.start(v, k).trimmed();
            const QString end = m_sentences.end(v, k).trimmed();
            StudyLabel* sentence = ListLabel(area, u"lbl_listjuzi"_s + slot,
                QString::number(k + 1) + u"、"_s + m_sentences.sentence(v, k), kStudySentenceColour,
                QColor(Qt::red), 16);
            sentence->setWordWrap(true);
            // The sentence and its translation carry the same start and end texts, so both are
            // tied to the same span.
            sentence->hint = start;
            sentence->helpKeyword = end;
            sentence->playsSpan = true;
            sentence->setGeometry(35, y, w - 50, sentence->heightForWidth(w - 50));
            sentence->show();
            connectPlay(sentence);
            // A speaker button appears only when the start text is longer than four characters.
            if (start.size() > 4) {
                QToolButton* button = SpeakerButton(area, u"btn_listjuzi"_s + slot);
                button->setFixedSize(kStudySpeakerSize, kStudySpeakerSize);
                button->setIconSize(QSize(kStudySpeakerSize - 6, kStudySpeakerSize - 6));
                const int fontHeight = QFontMetrics(sentence->font()).height();
                // Centres the button on the first text line when the font is taller: a 40-pixel
                // line gives (40 − 28) / 2 = 6. A shorter line aligns the tops.
                button->move(4,
                    sentence->y()
                        + (fontHeight < kStudySpeakerSize ? 0 : (fontHeight - kStudySpeakerSize) / 2));
                button->show();
                connect(button, &QToolButton::clicked, this, [this, &prompt, start, end] {
                    Guarded(prompt, [this, &start, &end] { playSentence(start, end); });
                });
            }
            StudyLabel* translation = ListLabel(area, u"lbl_listjuyi"_s + slot,
                u" 　"_s + m_sentences.translation(v, k), kStudyTranslationColour, kLime, 16);
            translation->setWordWrap(true);
            translation->hint = start;
            translation->helpKeyword = end;
            translation->playsSpan = true;
            translation->setGeometry(
                35, sentence->geometry().bottom() + 1 + 10, w - 50, translation->heightForWidth(w - 50));
            translation->show();
            connectPlay(translation);
            y = translation->geometry().bottom() + 1 + 10;
        }
    } else {
        // A word without examples takes a fixed 40 pixels below its top.
        y = entryTop + 40;
    }

    auto* separator = new QFrame(area);
    separator->setObjectName(u"separator"_s + n);
    // The separator is 1 pixel high and sits 10 pixels below the entry; the next entry starts 10
    // pixels below it.
    separator->setGeometry(5, y + 10, w - 50, 1);
    separator->setStyleSheet(u"border-top: 1px dotted "_s + kSeparatorColour.name() + u';');
    separator->show();
    // The area only grows here, never shrinks.
    area->resize(w, std::max(area->height(), separator->geometry().bottom() + 1 + 10));
    return separator->geometry().bottom() + 1 + 10;
}

void Tfrmwordstudy::btnword_xiangjieClick()
{
    pnl_wordlistinfo->hide();
    // The list is deleted and the pointer cleared, so FormMouseWheel finds no view and the next
    // btnall's delete does nothing.
    delete allWords;
    allWords = nullptr;
    pnlword_xiangjie->show();
    FormResize();
}

} // namespace lumoro
