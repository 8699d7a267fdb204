// Word study: its elements, their places and the connections to the handlers.
#include "services/error_report.h"
#include "vocab/study_label.h"
#include "vocab/word_study.h"
#include "widgets/activity_style.h"
#include "widgets/follow_along_recorder.h"
#include "widgets/guarded_handler.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

const QColor kWordColour(0xff, 0xeb, 0x3b);
const QColor kMeaningColour(0x76, 0xff, 0x03);
// Shared by the fixed height of pnlbrow, the height of the word list's info bar and the vertical
// centring of their buttons in FormResize.
constexpr int kButtonBarHeight = 64;

// Every rule after the shared activity sheet selects by object name, so each widget's
// setObjectName must match its selector here.
QString StudyStyleSheet()
{
    return ActivityStyleSheet()
        + u"#frmwordstudy, #pnlword_xiangjie, #sbox_content, #all_words_content { background: rgb(65, 65, "
          u"65); }"
          "QScrollArea { background: rgb(65, 65, 65); border: none; }"
          "#pnl_nandu QLabel, #pnl_nandu QCheckBox, #pnl_nandu QRadioButton { color: #ffeb3b; font-size: "
          "18px; }"
          "#lblcy, #lbl_liju { color: #ffeb3b; }"
          "#lblyinbiao { color: #80deea; }"
          "#lblmean { color: #e0e0e0; }"
          "#lblword_state { color: #ffffff; font-size: 20px; }"
          "#imgself { background: transparent; }"
          "#pnlbrow, #pnl_wordlistinfo { background: rgb(50, 50, 50); }"
          "#lbl_wordtotal { color: #ffeb3b; font-size: 20px; }"
          "#pnlhide { background: rgb(65, 65, 65); }"
          "#lblper { color: white; font-size: 24px; }"_s;
}

// Icon 6 pixels smaller than the button, which leaves a 3-pixel margin on each side.
QToolButton* SmallSpeaker(QWidget* parent, const QString& name)
{
    QToolButton* button = SpeakerButton(parent, name);
    button->setFixedSize(kStudySpeakerSize, kStudySpeakerSize);
    button->setIconSize(QSize(kStudySpeakerSize - 6, kStudySpeakerSize - 6));
    return button;
}

} // namespace

void Tfrmwordstudy::buildElements()
{
    setAttribute(Qt::WA_StyledBackground);
    // The sheet is set before any child exists, so each element gets these rules from the moment
    // it is created.
    setStyleSheet(StudyStyleSheet());
    buildOneWordView();
    buildBottomBars();
    // Only the 4-second interval is set here; the timer is not started.
    timauto.setInterval(4000);
}

void Tfrmwordstudy::buildOneWordView()
{
    pnlword_xiangjie = new QWidget(this);
    pnlword_xiangjie->setObjectName(u"pnlword_xiangjie"_s);
    pnlword_xiangjie->setAttribute(Qt::WA_StyledBackground);

    // The word line: placed by hand, as the speaker and the phonetic follow the word's width.
    pnlword = new QWidget(pnlword_xiangjie);
    pnlword->setObjectName(u"pnlword"_s);
    lblword = new StudyLabel(pnlword, u"lblword"_s, kWordColour, QColor(Qt::red));
    btn_wordsnd = SpeakerButton(pnlword, u"btn_wordsnd"_s);
    lblyinbiao = new QLabel(pnlword);
    lblyinbiao->setObjectName(u"lblyinbiao"_s);
    lblyinbiao->setTextFormat(Qt::PlainText);
    lblword_state = new QLabel(pnlword);
    lblword_state->setObjectName(u"lblword_state"_s);
    lblword_state->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Resize events of the word line reach eventFilter, which re-places its children through
    // placeWordLine.
    pnlword->installEventFilter(this);

    pnlmean = new QWidget(pnlword_xiangjie);
    pnlmean->setObjectName(u"pnlmean"_s);
    lblcy = new QLabel(u" 词义:　"_s, pnlmean);
    lblcy->setObjectName(u"lblcy"_s);
    lblchinese = new StudyLabel(pnlmean, u"lblchinese"_s, kMeaningColour, QColor(Qt::red));
    lblmean = new QLabel(pnlmean);
    lblmean->setObjectName(u"lblmean"_s);
    lblmean->setTextFormat(Qt::PlainText);
    // A LayoutRequest from this panel (a new meaning) makes eventFilter run fitMeaningRow.
    pnlmean->installEventFilter(this);
    auto* meanLine = new QHBoxLayout(pnlmean);
    meanLine->setContentsMargins(10, 0, 0, 0);
    meanLine->setSpacing(4);
    meanLine->addWidget(lblcy);
    meanLine->addWidget(lblchinese);
    meanLine->addWidget(lblmean);
    meanLine->addStretch(1);

    pnl_nandu = new QWidget(pnlword_xiangjie);
    pnl_nandu->setObjectName(u"pnl_nandu"_s);
    pnl_nandu->installEventFilter(this);
    auto* sizes = new QHBoxLayout(pnl_nandu);
    sizes->setContentsMargins(0, 0, 16, 0);
    sizes->setSpacing(4);
    auto* caption = new QLabel(u"字体大小："_s, pnl_nandu);
    caption->setObjectName(u"Label3"_s);
    sizes->addWidget(caption);
    auto* group = new QButtonGroup(pnl_nandu);
    const auto sizeChoice = [&](QRadioButton*& radio, QLabel*& label, const QString& name,
                                const QString& labelName, const QString& text, int tag, bool checked) {
        radio = StyledRadio(pnl_nandu, name, checked);
        // All three radios share one group and one handler, rb_largeClick; the "Tag" property
        // carries each radio's own number (20, 26 or 32).
        radio->setProperty("Tag", tag);
        group->addButton(radio);
        label = ClickableCaption(pnl_nandu, labelName, text);
        sizes->addWidget(radio);
        sizes->addWidget(label);
        sizes->addSpacing(8);
    };
    sizeChoice(rb_small, Label1, u"rb_small"_s, u"Label1"_s, u"小"_s, 20, true);
    sizeChoice(rb_normal, Label4, u"rb_normal"_s, u"Label4"_s, u"中"_s, 26, false);
    sizeChoice(rb_large, Label5, u"rb_large"_s, u"Label5"_s, u"大"_s, 32, false);
    sizes->addSpacing(12);
    chkauto = new QCheckBox(pnl_nandu);
    chkauto->setObjectName(u"chkauto"_s);
    chkauto->setFocusPolicy(Qt::NoFocus);
    chkauto->setCursor(Qt::PointingHandCursor);
    Label2 = ClickableCaption(pnl_nandu, u"Label2"_s, u"自动浏览"_s);
    sizes->addWidget(chkauto);
    sizes->addWidget(Label2);
    sizes->addStretch(1); // on a row of their own the choices stay together at the left
    // A mouse release on one of these captions is turned by eventFilter into the same handler as a
    // click on its radio or check box.
    for (QLabel* label : { Label1, Label4, Label5, Label2 })
        label->installEventFilter(this);

    // The size choices go under the meaning where the two do not fit side by side.
    auto* meanRow = new QBoxLayout(QBoxLayout::LeftToRight);
    // Kept so that fitMeaningRow can switch the row's direction; that method returns early while
    // this pointer is still null.
    m_meanRow = meanRow;
    meanRow->setSpacing(0);
    meanRow->addWidget(pnlmean, 1);
    meanRow->addWidget(pnl_nandu);

    imgself = new QLabel(pnlword_xiangjie);
    imgself->setObjectName(u"imgself"_s);
    imgself->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The picture follows the sentence area's height, never the other way round.
    imgself->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    // While a picture is loaded, a resize of the box makes eventFilter scale it again through
    // layOutPicture.
    imgself->installEventFilter(this);
    sbox = new QScrollArea(pnlword_xiangjie);
    sbox->setObjectName(u"sbox"_s);
    sbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sbox->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    content->setObjectName(u"sbox_content"_s);
    content->setAttribute(Qt::WA_StyledBackground);
    sbox->setWidget(content);
    // Watching the viewport, not the scroll area, makes the sentence width follow the visible
    // width.
    sbox->viewport()->installEventFilter(this);
    // Needs the content widget set just above, because buildSentenceRows takes its parent from
    // sbox->widget().
    buildSentenceRows();
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(10, 4, 10, 4);
    middle->setSpacing(12);
    middle->addWidget(imgself);
    middle->addWidget(sbox, 1);

    recorder = new FollowAlongRecorder(m_state, WordStudyRecorder(), pnlword_xiangjie);
    // The cap leaves the stretching middle row the rest of the height.
    recorder->setMaximumHeight(150);

    pnlbrow = new QWidget(pnlword_xiangjie);
    pnlbrow->setObjectName(u"pnlbrow"_s);
    pnlbrow->setAttribute(Qt::WA_StyledBackground);
    pnlbrow->setFixedHeight(kButtonBarHeight);
    btnfav = StyledButton(pnlbrow, u"btnfav"_s, u"加入生词本"_s, "danger");
    btnall = StyledButton(pnlbrow, u"btnall"_s, u"全部单词"_s, "secondary");
    btnpre = StyledButton(pnlbrow, u"btnpre"_s, u"上一个"_s, "action");
    btnnext = StyledButton(pnlbrow, u"btnnext"_s, u"下一个"_s, "action");
    btnexit = StyledButton(pnlbrow, u"btnexit"_s, u"返回"_s, "secondary");
    auto* buttons = new QHBoxLayout(pnlbrow);
    buttons->setContentsMargins(10, 0, 10, 0);
    buttons->setSpacing(20);
    buttons->addStretch(1);
    for (QPushButton* button : { btnfav, btnall, btnpre, btnnext, btnexit })
        buttons->addWidget(button);
    buttons->addStretch(1);

    auto* view = new QVBoxLayout(pnlword_xiangjie);
    view->setContentsMargins(0, 0, 0, 0);
    view->setSpacing(4);
    view->addWidget(pnlword);
    view->addLayout(meanRow);
    // Stretch 1 gives the picture and sentences all height left over by the fixed rows.
    view->addLayout(middle, 1);
    auto* band = new QHBoxLayout;
    band->setContentsMargins(10, 0, 10, 0);
    band->addWidget(recorder);
    view->addLayout(band);
    view->addWidget(pnlbrow);
}

void Tfrmwordstudy::buildSentenceRows()
{
    QWidget* content = sbox->widget();
    lbl_liju = new QLabel(u" 例句:　"_s, content);
    lbl_liju->setObjectName(u"lbl_liju"_s);
    // The content widget has no layout; lbl_liju and every sentence row are placed by hand in
    // layOutSentences.
    lbl_liju->move(0, 20);
    lbl_liju->hide();
    // Five rows are made once and reused for every word; row k shows slot k of the current word.
    for (int k = 0; k < StudySentences::kSlots; ++k) {
        const QString n = QString::number(k);
        SentenceRow row;
        row.sentence = new StudyLabel(content, u"lbl_juzi"_s + n, kStudySentenceColour, QColor(Qt::red));
        row.sentence->setWordWrap(true);
        // With playsSpan set, connectPlay sends a click to playSentence with the label's hint and
        // helpKeyword instead of playWordText.
        row.sentence->playsSpan = true;
        row.speaker = SmallSpeaker(content, u"btn_juzi"_s + n);
        row.translation
            = new StudyLabel(content, u"lbl_juyi"_s + n, kStudyTranslationColour, QColor(0, 255, 0));
        row.translation->setWordWrap(true);
        row.translation->playsSpan = true;
        row.sentence->hide();
        row.speaker->hide();
        row.translation->hide();
        sentenceRows.append(row);
    }
}

void Tfrmwordstudy::buildBottomBars()
{
    pnl_wordlistinfo = new QWidget(this);
    pnl_wordlistinfo->setObjectName(u"pnl_wordlistinfo"_s);
    pnl_wordlistinfo->setAttribute(Qt::WA_StyledBackground);
    lbl_wordtotal = new QLabel(pnl_wordlistinfo);
    lbl_wordtotal->setObjectName(u"lbl_wordtotal"_s);
    btnword_xiangjie = StyledButton(pnl_wordlistinfo, u"btnword_xiangjie"_s, u"逐词浏览"_s, "action");
    btn_wordlistexit = StyledButton(pnl_wordlistinfo, u"btn_wordlistexit"_s, u"返回"_s, "secondary");
    // Sized now so that FormResize can use their widths to place them around the middle.
    btnword_xiangjie->adjustSize();
    btn_wordlistexit->adjustSize();
    // Built hidden, like the cover panel and progress bar below.
    pnl_wordlistinfo->hide();

    pnlhide = new QWidget(this);
    pnlhide->setObjectName(u"pnlhide"_s);
    pnlhide->setAttribute(Qt::WA_StyledBackground);
    lblper = new QLabel(u"正在准备单词列表"_s, pnlhide);
    lblper->setObjectName(u"lblper"_s);
    lblper->setAlignment(Qt::AlignCenter);
    auto* cover = new QVBoxLayout(pnlhide);
    cover->addWidget(lblper);
    pnlhide->hide();
    allWordsProgress = new QProgressBar(this);
    allWordsProgress->setObjectName(u"allWordsProgress"_s);
    allWordsProgress->hide();
}

void Tfrmwordstudy::connectHandlers()
{
    Prompt& prompt = m_state.prompt();
    // Wraps each member handler with GuardedHandler and the state's prompt, so every connection
    // below goes through the same guard.
    const auto guard
        = [&prompt, this](void (Tfrmwordstudy::*handler)()) { return GuardedHandler(prompt, this, handler); };
    connect(btnnext, &QPushButton::clicked, this, guard(&Tfrmwordstudy::btnnextClick));
    connect(btnpre, &QPushButton::clicked, this, guard(&Tfrmwordstudy::btnpreClick));
    connect(btnfav, &QPushButton::clicked, this, guard(&Tfrmwordstudy::btnfavClick));
    connect(btnall, &QPushButton::clicked, this, guard(&Tfrmwordstudy::btnallClick));
    connect(btnexit, &QPushButton::clicked, this, guard(&Tfrmwordstudy::btnexitClick));
    connect(btnword_xiangjie, &QPushButton::clicked, this, guard(&Tfrmwordstudy::btnword_xiangjieClick));
    // The exit button of the word list runs the same handler as the one in the single-word view.
    connect(btn_wordlistexit, &QPushButton::clicked, this, guard(&Tfrmwordstudy::btnexitClick));
    connect(chkauto, &QCheckBox::clicked, this, guard(&Tfrmwordstudy::chkautoClick));
    connect(&timauto, &QTimer::timeout, this, guard(&Tfrmwordstudy::timautoTimer));
    connect(&m_span.FTimer, &QTimer::timeout, this, guard(&Tfrmwordstudy::FTimerTimer));
    // One lambda per radio passes the clicked radio itself, so rb_largeClick can tell the three
    // sizes apart.
    for (QRadioButton* radio : { rb_small, rb_normal, rb_large }) {
        connect(radio, &QRadioButton::clicked, this,
            [this, &prompt, radio] { Guarded(prompt, [this, radio] { rb_largeClick(radio); }); });
    }
    connectPlay(lblword);
    connectPlay(lblchinese);
    connect(btn_wordsnd, &QToolButton::clicked, this, [this, &prompt] {
        // The text is read from the "hint" property at click time, so the value set last is the
        // one played.
        Guarded(prompt, [this] { playWordText(btn_wordsnd->property("hint").toString()); });
    });
    for (const SentenceRow& row : std::as_const(sentenceRows)) {
        connectPlay(row.sentence);
        connectPlay(row.translation);
        QToolButton* speaker = row.speaker;
        // The span texts are read at click time; layOutSentences stores them only on speakers
        // whose start text is longer than 4 characters.
        connect(speaker, &QToolButton::clicked, this, [this, &prompt, speaker] {
            Guarded(prompt, [this, speaker] {
                playSentence(
                    speaker->property("hint").toString(), speaker->property("helpKeyword").toString());
            });
        });
    }
}

// A word or meaning label plays its text; a sentence or translation label plays its span.
void Tfrmwordstudy::connectPlay(StudyLabel* label)
{
    Prompt& prompt = m_state.prompt();
    connect(label, &StudyLabel::clicked, this, [this, &prompt, label] {
        Guarded(prompt, [this, label] {
            if (label->playsSpan)
                playSentence(label->hint, label->helpKeyword);
            else
                playWordText(label->hint);
        });
    });
}

void Tfrmwordstudy::placeWordLine()
{
    lblword->adjustSize();
    lblyinbiao->adjustSize();
    // The 8 extra pixels give 4 pixels above and below the tallest item. Example: heights 40, 24
    // and 32 make a 48-pixel line with the word at y = 4.
    const int height = std::max({ lblword->height(), lblyinbiao->height(), btn_wordsnd->height() }) + 8;
    pnlword->setFixedHeight(height);
    lblword->move(10, (height - lblword->height()) / 2);
    // right() + 1 is the first pixel past the word label, and 5 more makes the gap.
    btn_wordsnd->move(lblword->geometry().right() + 1 + 5, (height - btn_wordsnd->height()) / 2);
    lblyinbiao->move(btn_wordsnd->geometry().right() + 1 + 5, (height - lblyinbiao->height()) / 2);
    lblword_state->adjustSize();
    // The count sits at the right of the word line, or under it where a long or large word
    // reaches it.
    const int stateLeft = pnlword->width() - lblword_state->width() - 16;
    if (lblyinbiao->geometry().right() + 16 < stateLeft) {
        lblword_state->move(stateLeft, (height - lblword_state->height()) / 2);
    } else {
        pnlword->setFixedHeight(height + lblword_state->height() + 4);
        lblword_state->move(stateLeft, height);
    }
}

void Tfrmwordstudy::layOutPicture()
{
    const int width = m_pictureWidth;
    imgself->setFixedWidth(width);
    imgself->setVisible(width > 0);
    // The box width and visibility are set even when nothing is drawn; a width of 2 or less never
    // gets a pixmap.
    if (m_picture.isNull() || width <= 2)
        return;
    // At least 1, so scaling never targets a zero height before the scroll area has been laid out.
    const int height = std::max(1, sbox->height());
    // Scaled down to fit its box, never up: a small picture keeps its own size.
    const QSize box(width, height);
    // Example: a 300×200 picture in a 320×150 box does not fit by height, so it is scaled to
    // 225×150.
    const bool fits = m_picture.width() <= box.width() && m_picture.height() <= box.height();
    imgself->setPixmap(
        fits ? m_picture : m_picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void Tfrmwordstudy::layOutSentences()
{
    // Every row is hidden first, so slots of a previous word with more sentences do not stay on
    // screen.
    for (const SentenceRow& row : std::as_const(sentenceRows)) {
        row.sentence->hide();
        row.speaker->hide();
        row.translation->hide();
    }
    lbl_liju->hide();
    QWidget* content = sbox->widget();
    // Labels get the viewport width minus 50 pixels, but never less than 100.
    const int width = std::max(100, sbox->viewport()->width() - 50);
    const int i = StudyWordIndex;
    int y = 20;
    // Only slot 0 decides whether the sentence caption shows, and the loop below stops at the
    // first empty slot.
    if (!m_sentences.sentence(i, 0).trimmed().isEmpty()) {
        lbl_liju->adjustSize();
        lbl_liju->move(0, 20);
        lbl_liju->show();
        y = lbl_liju->geometry().bottom() + 1 + 10;
        for (int k = 0; k < StudySentences::kSlots && !m_sentences.sentence(i, k).isEmpty(); ++k) {
            const SentenceRow& row = sentenceRows[k];
            const QString start = m_sentences.start(i, k).trimmed();
            const QString end = m_sentences.end(i, k).trimmed();
            row.sentence->setText(QString::number(k + 1) + u"、"_s + m_sentences.sentence(i, k));
            row.sentence->hint = start;
            row.sentence->helpKeyword = end;
            // heightForWidth on a word-wrapped label gives the height of the wrapped text at this
            // width.
            row.sentence->setGeometry(35, y + 20, width, row.sentence->heightForWidth(width));
            row.sentence->show();
            row.translation->setText(u" 　"_s + m_sentences.translation(i, k));
            row.translation->hint = start;
            row.translation->helpKeyword = end;
            const int translationTop = row.sentence->geometry().bottom() + 1 + 20;
            row.translation->setGeometry(35, translationTop, width, row.translation->heightForWidth(width));
            row.translation->show();
            // The same "longer than 4 characters" test as SentenceSpanFor. A shorter start text
            // gets no speaker, though both labels still keep the texts.
            if (start.size() > 4) {
                row.speaker->setProperty("hint", start);
                row.speaker->setProperty("helpKeyword", end);
                const int fontHeight = QFontMetrics(row.sentence->font()).height();
                // The speaker is centred on the first text line when the font is taller than the
                // button. Example: if kStudySpeakerSize were 24, a font height of 30 would give an
                // offset of 3, and any height up to 24 would give 0.
                const int top = row.sentence->y()
                    + (fontHeight < kStudySpeakerSize + 1 ? 0 : (fontHeight - kStudySpeakerSize) / 2);
                row.speaker->move(4, top);
                row.speaker->show();
            }
            y = row.translation->geometry().bottom() + 1;
        }
    }
    // The content is as tall as the last row plus 20 pixels, so the scroll range covers the rows
    // exactly. Its width follows the viewport because the horizontal bar is off.
    content->resize(sbox->viewport()->width(), y + 20);
}

void Tfrmwordstudy::FormResize()
{
    const int w = width();
    const int top = (kButtonBarHeight - btnpre->sizeHint().height()) / 2;
    // The meaning row's direction is chosen for the new width before the panels get their
    // geometry.
    fitMeaningRow();

    pnlword_xiangjie->setGeometry(rect());
    pnl_wordlistinfo->setGeometry(0, height() - kButtonBarHeight, w, kButtonBarHeight);
    // The two list buttons sit 20 pixels either side of the middle, using the widths measured in
    // buildBottomBars.
    btnword_xiangjie->move(w / 2 - btnword_xiangjie->width() - 20, top);
    btn_wordlistexit->move(w / 2 + 20, top);
    lbl_wordtotal->adjustSize();
    lbl_wordtotal->move(16, (kButtonBarHeight - lbl_wordtotal->height()) / 2);
    // The word list may not exist yet; when it does, it fills everything above the bottom bar.
    if (allWords != nullptr)
        allWords->setGeometry(0, 0, w, height() - kButtonBarHeight);
    pnlhide->setGeometry(rect());
    // A 25-pixel bar along the bottom edge, over the window's other panels.
    allWordsProgress->setGeometry(0, height() - 25, w, 25);
}

void Tfrmwordstudy::fitMeaningRow()
{
    if (m_meanRow == nullptr)
        return;
    // Example: a 500-wide meaning and 420-wide size choices need 920. In a 900-wide window they
    // are stacked, and at 920 or more they sit side by side.
    const int besideEachOther = pnlmean->sizeHint().width() + pnl_nandu->sizeHint().width();
    const auto direction = besideEachOther <= width() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // Set only on a change, so a resize that keeps the direction does not invalidate the row's
    // layout.
    if (m_meanRow->direction() != direction)
        m_meanRow->setDirection(direction);
}

// Lay-out runs under IgnoreFailure, so a failed layout does not stop the event. Clicks run under
// Guarded with the state's prompt, like the connected handlers.
bool Tfrmwordstudy::eventFilter(QObject* watched, QEvent* event)
{
    // A new meaning or text size asks for a new layout of its row.
    if (event->type() == QEvent::LayoutRequest && (watched == pnlmean || watched == pnl_nandu))
        IgnoreFailure("laying out the meaning row", [this] { fitMeaningRow(); });
    if (event->type() == QEvent::Resize) {
        if (watched == sbox->viewport())
            IgnoreFailure("laying out the example sentences", [this] { layOutSentences(); });
        else if (watched == pnlword)
            IgnoreFailure("laying out the word line", [this] { placeWordLine(); });
        else if (watched == imgself && !m_picture.isNull())
            IgnoreFailure("laying out the word picture", [this] { layOutPicture(); });
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        Prompt& prompt = m_state.prompt();
        if (watched == Label1 || watched == Label4 || watched == Label5) {
            // The caption picks its radio, so clicking the text acts like clicking the button
            // beside it.
            QRadioButton* radio = watched == Label1 ? rb_small : watched == Label4 ? rb_normal : rb_large;
            Guarded(prompt, [this, radio] { rb_largeClick(radio); });
        } else if (watched == Label2) {
            Guarded(prompt, [this] { Label2Click(); });
        }
    }
    // No event is consumed here; each one goes on to the base filter after the work above.
    return ActivityWindow::eventFilter(watched, event);
}

void Tfrmwordstudy::wheelEvent(QWheelEvent* event)
{
    Guarded(m_state.prompt(), [this, event] { FormMouseWheel(event->angleDelta().y()); });
    // Accepted even when the handler fails, so the wheel never passes on to a parent widget.
    event->accept();
}

bool Tfrmwordstudy::allWordsShown() const
{
    // isHidden reflects an explicit hide, so the answer does not depend on whether the window
    // itself is on screen.
    return !pnl_wordlistinfo->isHidden() && pnlword_xiangjie->isHidden();
}

} // namespace lumoro
