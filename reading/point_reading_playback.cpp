// Point-reading: what a hotspot shows under the pointer and does when clicked, the study note,
// and all playback (sentences with their repeats, words, pause, speed).
#include "content/text_codec.h"
#include "lessons/timed_lines.h"
#include "reading/point_reading.h"
#include "reading/point_reading_overlay.h"
#include "reading/point_reading_rules.h"
#include "services/program_state.h"
#include "services/prompt.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextBlock>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// bubbleMetrics keeps only the first declaration (the text colour) for the label. The background
// is painted by shpTrans.
const QString kTealBubble = u"color: white; background: #00897b;"_s;
const QString kTranslationBubble = u"color: yellow; background: rgb(191, 0, 0);"_s;
// A note of at least this many text blocks always shows its scroll bar.
constexpr int kNoteScrollLines = 11;

// A SentenceOrWordHotspot that does not play a sentence is treated as a word by HotspotClick.
bool IsSentence(const PageHotspotLine& line)
{
    return line.playsSentence
        && (line.kind == HotspotKind::SentenceHotspot || line.kind == HotspotKind::SentenceOrWordHotspot);
}

} // namespace

// --- Pointer over a hotspot ----------------------------------------------------------------------

void Tfrm_LessonClick::hideBubble()
{
    // The note panel is not hidden here; LoadPage and the note handlers hide it themselves.
    shpshow->hide();
    shpTrans->hide();
    lblTrans_chinese->hide();
}

void Tfrm_LessonClick::showFrame(const QRect& rect, bool dotted)
{
    // Only showTranslation asks for the dotted frame; every other hotspot kind gets the solid,
    // rounded one.
    shpshow->setGeometry(rect);
    shpshow->setStyleSheet(dotted ? u"QFrame#shpshow { border: 3px dotted red; background: transparent; }"_s
                                  : u"QFrame#shpshow { border: 3px solid red; border-radius: 6px; "
                                    u"background: transparent; }"_s);
    shpshow->show();
    shpshow->raise();
}

QFontMetrics Tfrm_LessonClick::bubbleMetrics(const QString& style)
{
    // The bubble's margins come from its size rules, not from padding of the text.
    lblTrans_chinese->setStyleSheet(u"QLabel#lblTrans_chinese { background: transparent; padding: 0px; "_s
        + style.section(u';', 0, 0) + u"; font-size: "_s + QString::number(m_bubbleSize) + u"pt; }"_s);
    // The new style sheet is applied now, so fontMetrics measures at the new m_bubbleSize and not
    // at the old one.
    lblTrans_chinese->ensurePolished();
    return lblTrans_chinese->fontMetrics();
}

void Tfrm_LessonClick::placeBubble(const QRect& bubble, const QString& text, const QString& style)
{
    // shpTrans paints the rounded background, and lblTrans_chinese lays transparent text over the
    // same rect. They are raised in that order so the text stays on top.
    shpTrans->setGeometry(bubble);
    shpTrans->setStyleSheet(u"QLabel#shpTrans { border-radius: 10px; "_s + style + u" }"_s);
    bubbleMetrics(style);
    lblTrans_chinese->setGeometry(bubble);
    lblTrans_chinese->setText(text);
    shpTrans->show();
    shpTrans->raise();
    lblTrans_chinese->show();
    lblTrans_chinese->raise();
}

void Tfrm_LessonClick::showSlotBubble(const QRect& rect, const QString& slot)
{
    showFrame(rect, false);
    shpTrans->hide();
    lblTrans_chinese->hide();
    // A slot of one character or less shows the frame only, with no bubble.
    if (slot.size() <= 1)
        return;
    // For example, a bubble 40 px high whose wrapped text needs 50 px gets its top moved to bottom
    // - 58, so it keeps its bottom edge and grows upward.
    QRect bubble = SlotBubbleRect(rect, slot);
    // The text decides the height where the bubble font is larger than the fixed height holds.
    const QRect needed = bubbleMetrics(kTealBubble)
                             .boundingRect(QRect(0, 0, bubble.width() - 12, 2000),
                                 Qt::AlignCenter | Qt::TextWordWrap, ExpandLineMarks(slot));
    if (needed.height() + 8 > bubble.height())
        bubble.setTop(bubble.bottom() - needed.height() - 8);
    placeBubble(bubble, ExpandLineMarks(slot), kTealBubble);
}

void Tfrm_LessonClick::showTranslation(const QRect& rect, const QString& slot)
{
    showFrame(rect, true);
    shpTrans->hide();
    lblTrans_chinese->hide();
    // With translation off, or no translation text, the hotspot shows only its dotted frame.
    if (!m_translationOn || slot.isEmpty())
        return;
    const QString text = ExpandLineMarks(slot);
    const QSize natural
        = bubbleMetrics(kTranslationBubble).boundingRect(QRect(0, 0, 4000, 4000), 0, text).size();
    placeBubble(TranslationBubbleRect(rect, natural, m_pictureRect), text, kTranslationBubble);
}

void Tfrm_LessonClick::showNoteHint(const QRect& rect)
{
    showFrame(rect, false);
    placeBubble(NoteHintRect(rect), u"点击查看解读"_s, kTealBubble);
}

void Tfrm_LessonClick::HotspotEnter(int i)
{
    // i counts from 1, and the hotspot at m_hotspots[i - 1] answers it.
    if (i < 1 || i > m_hotspots.size())
        return;
    const PageHotspot& hotspot = m_hotspots.at(i - 1);
    const QRect rect = hotspotRect(i - 1);
    switch (hotspot.line.kind) {
    case HotspotKind::LinkHotspot:
    case HotspotKind::WordHotspot:
        // Link and word hotspots show their slot text only when they come from the previous
        // lesson; their own ones show just the frame.
        if (hotspot.fromPreviousLesson)
            showSlotBubble(rect, hotspot.line.slot);
        else
            showFrame(rect, false);
        break;
    case HotspotKind::SentenceHotspot:
        showSlotBubble(rect, hotspot.line.slot);
        break;
    case HotspotKind::SentenceOrWordHotspot:
        showTranslation(rect, hotspot.line.slot);
        break;
    case HotspotKind::NoteHotspot:
        showNoteHint(rect);
        break;
    case HotspotKind::OtherHotspot:
        break;
    }
}

void Tfrm_LessonClick::HotspotLeave(int)
{
    // The index is ignored: leaving any hotspot hides the frame and the bubble.
    hideBubble();
}

// --- Clicks -------------------------------------------------------------------------------------

void Tfrm_LessonClick::HotspotClick(int i)
{
    if (i < 1 || i > m_hotspots.size())
        return;
    // The page may change under the click (a link): work on a copy.
    const PageHotspot hotspot = m_hotspots.at(i - 1);
    switch (hotspot.line.kind) {
    case HotspotKind::LinkHotspot:
        FollowLink(hotspot);
        break;
    case HotspotKind::WordHotspot:
        // The index is stored before playing, so that PlaySentence or PlayWord can mark it as
        // heard.
        m_lastSpan.hotspot = i - 1;
        PlayWord(hotspot);
        break;
    case HotspotKind::SentenceHotspot:
    case HotspotKind::SentenceOrWordHotspot:
        m_lastSpan.hotspot = i - 1;
        // Without IsSentence, the hotspot plays as a word, and only if its text is not blank.
        if (IsSentence(hotspot.line))
            PlaySentence(hotspot);
        else if (!hotspot.line.text.trimmed().isEmpty())
            PlayWord(hotspot);
        break;
    case HotspotKind::NoteHotspot:
        ShowNote(hotspot);
        break;
    case HotspotKind::OtherHotspot:
        break;
    }
}

void Tfrm_LessonClick::FollowLink(const PageHotspot& hotspot)
{
    // A target the table does not have changes nothing: the page shown stays what it says it is.
    const auto cell = FindPageCell(m_cells, hotspot.line.text);
    if (!cell)
        return;
    SelectPageCell(cell->first, cell->second);
}

void Tfrm_LessonClick::PlaySentence(const PageHotspot& hotspot)
{
    m_repeatDone = 0;
    const QString& text = hotspot.line.text;
    // The span comes from the hotspot text: the start lies between "[" and ",", and the end
    // between "," and "]".
    const double start = ParseLessonTime(TextBetween(text, u"["_s, u","_s));
    const double end = ParseLessonTime(TextBetween(text, u","_s, u"]"_s));
    const QRect rect = ScaledRect(hotspot.line.rect, m_scale, m_pictureRect.topLeft());
    // PlaysFromPreviousLesson judges from the scaled left edge against the picture rect whether
    // the sound belongs to the previous lesson.
    const QString name = PlaysFromPreviousLesson(rect.left(), m_pictureRect, m_previousLesson)
        ? m_previousLesson
        : m_currentLesson;
    const QString path = lessonPath(name, u".mp3"_s);
    // m_lastSpan keeps the span so that FTimerTimer can replay it for each repeat.
    m_lastSpan.path = path;
    m_lastSpan.start = start;
    m_lastSpan.end = end;
    if (m_wordOnHandle) {
        // The word's plain stream cannot carry a span of the lesson sound.
        ReleaseSpan(m_span);
        m_wordOnHandle = false;
    }
    // The hotspot is marked as heard only when playback started and a hotspot was recorded.
    // m_lastHeard then lets FTimerTimer mark it as drilled.
    if (PlaySpan(m_span, path, start, end, m_speedFactor) && m_lastSpan.hotspot >= 0) {
        m_lastHeard = m_lastSpan.hotspot;
        markPractice(m_lastHeard, Practice::Heard);
    }
}

void Tfrm_LessonClick::PlayWord(const PageHotspot& hotspot)
{
    // The word takes the sentence's place on the handle; the sentence's poll stops with it, so it
    // neither cuts the word off nor starts the sentence again.
    ReleaseSpan(m_span);
    // With FEnd at 0, FTimerTimer returns at once, so the poll neither counts repeats nor replays
    // anything while the word plays.
    m_span.FEnd = 0;
    m_span.FStopFlag = false;
    m_repeatDone = 0;
    m_wordOnHandle = true;
    AudioEngine& engine = m_state.audio();
    const QString path = m_state.wordSoundPath(hotspot.line.text.trimmed());
    m_span.FHandle = engine.createFileStream(path);
    // A handle of 0 means the stream failed. The pause, resume and speed handlers check for 0 and
    // then do nothing.
    if (m_span.FHandle == 0)
        return;
    // The stream's own rate is kept so that applySpeed always multiplies from it.
    m_wordBaseRate = engine.sampleRate(m_span.FHandle);
    engine.setSampleRate(m_span.FHandle, m_wordBaseRate * m_speedFactor);
    if (engine.play(m_span.FHandle, false) && m_lastSpan.hotspot >= 0) {
        m_lastHeard = m_lastSpan.hotspot;
        markPractice(m_lastHeard, Practice::Heard);
    }
}

void Tfrm_LessonClick::FTimerTimer()
{
    // The poll acts only once a sentence span is set and playback has reached its end.
    if (m_span.FEnd == 0 || m_state.audio().position(m_span.FHandle) < m_span.FEnd)
        return;
    ++m_repeatDone;
    // Each arrival at FEnd counts once. With a count of 3, the span plays, then is replayed at
    // counts 1 and 2, and stops at count 3.
    if (m_repeatDone >= m_repeatCount) {
        m_state.audio().stop(m_span.FHandle);
        m_span.FTimer.stop();
        // Only a sentence heard at least twice in one run counts as drilled.
        if (m_repeatCount >= 2 && m_lastHeard >= 0)
            markPractice(m_lastHeard, Practice::Drilled);
        m_repeatDone = 0;
        return;
    }
    // If a replay cannot start, the poll stops rather than retrying on every tick.
    if (!PlaySpan(m_span, m_lastSpan.path, m_lastSpan.start, m_lastSpan.end, m_speedFactor))
        m_span.FTimer.stop();
}

// --- Notes --------------------------------------------------------------------------------------

void Tfrm_LessonClick::ShowNote(const PageHotspot& hotspot)
{
    // A note hotspot with no text opens no panel.
    if (hotspot.line.text.isEmpty())
        return;
    pnl_info->hide();
    // Two full-width spaces indent the note's first line.
    txtinfo->setPlainText(ExpandLineMarks(u"　　"_s + hotspot.line.text));
    txtinfo->setVerticalScrollBarPolicy(txtinfo->document()->blockCount() >= kNoteScrollLines
            ? Qt::ScrollBarAlwaysOn
            : Qt::ScrollBarAsNeeded);
    const QRect rect = ScaledRect(hotspot.line.rect, m_scale, m_pictureRect.topLeft());
    // NotePanelPosition places the panel from the hotspot's rect, the panel's size and the
    // picture's height; the clamps below then act on its result.
    QPoint at = NotePanelPosition(rect, pnl_info->size(), m_pictureRect.height());
    // Kept on the page area, so the pupil can always reach its close mark.
    at.setX(std::clamp(at.x(), 0, std::max(m_page->width() - pnl_info->width(), 0)));
    at.setY(std::clamp(at.y(), 0, std::max(m_page->height() - pnl_info->height(), 0)));
    pnl_info->move(at);
    pnl_info->show();
    pnl_info->raise();
}

void Tfrm_LessonClick::imgshowClick()
{
    // A click on the picture closes an open note.
    pnl_info->hide();
}

void Tfrm_LessonClick::Label2Click()
{
    pnl_info->hide();
}

// --- Pause, stop and speed -------------------------------------------------------------------------

void Tfrm_LessonClick::imgshowDblClick()
{
    // With no handle there is nothing to pause or resume.
    if (m_span.FHandle == 0)
        return;
    AudioEngine& engine = m_state.audio();
    const ChannelState state = engine.state(m_span.FHandle);
    // A stopped channel is left alone: a double-click never restarts a finished span.
    if (state == ChannelState::Playing)
        engine.pause(m_span.FHandle);
    else if (state == ChannelState::Paused)
        engine.play(m_span.FHandle, false);
}

void Tfrm_LessonClick::StopClick()
{
    m_state.audio().stop(m_span.FHandle);
}

void Tfrm_LessonClick::PauseClick()
{
    // Pausing acts only on a playing channel, and resuming only on a paused one.
    if (m_span.FHandle != 0 && m_state.audio().state(m_span.FHandle) == ChannelState::Playing)
        m_state.audio().pause(m_span.FHandle);
}

void Tfrm_LessonClick::ResumeClick()
{
    if (m_span.FHandle != 0 && m_state.audio().state(m_span.FHandle) == ChannelState::Paused)
        m_state.audio().play(m_span.FHandle, false);
}

void Tfrm_LessonClick::applySpeed()
{
    if (m_span.FHandle == 0)
        return;
    // The rate is always the sound's own rate times the factor: steps never compound on the rate
    // the sound already plays at.
    const float base = m_wordOnHandle ? m_wordBaseRate : m_span.FBaseRate;
    // A base of 0 would zero the rate, so the current rate is then left as it is.
    if (base > 0)
        m_state.audio().setSampleRate(m_span.FHandle, base * m_speedFactor);
}

void Tfrm_LessonClick::SpeedClick(float step)
{
    // Later spans and words also start at m_speedFactor, through PlaySpan and PlayWord.
    m_speedFactor = SteppedSpeedFactor(m_speedFactor, step);
    applySpeed();
}

void Tfrm_LessonClick::NormalSpeedClick()
{
    m_speedFactor = 1.0f;
    applySpeed();
}

// --- Heat map -------------------------------------------------------------------------------------

void Tfrm_LessonClick::markPractice(int index, Practice practice)
{
    // An index of -1, or one from a page that has since been replaced, marks nothing.
    if (index < 0 || index >= m_hotspots.size())
        return;
    // A mark is keyed by book, page and the hotspot's stored rect, with today's date, and mark
    // reports whether it was saved.
    const bool saved
        = m_heatMap.mark(m_currentBook, m_currentPage, m_hotspots.at(index).line.rect, practice, today());
    // The pupil is told about a failed save at most once, since nothing shown here clears the
    // flag.
    if (!saved && !m_heatMapFailureTold) {
        m_heatMapFailureTold = true;
        m_state.prompt().info(u"本周的点读练习记录没能保存。\r\r点读可以照常使用。"_s, u"温馨提示！"_s);
    }
    refreshOverlay();
}

void Tfrm_LessonClick::refreshOverlay()
{
    // While the overlay is hidden, nothing is reordered or repainted.
    if (m_overlay->isHidden())
        return;
    m_overlay->setGeometry(m_pictureRect);
    // The order puts the tints above the picture but under the hotspot labels, the frame, the
    // bubble and the note panel, so hovering and clicking still reach them.
    m_overlay->raise();
    for (qsizetype i = 0; i < m_hotspots.size(); ++i)
        lbl[size_t(i)]->raise();
    shpshow->raise();
    shpTrans->raise();
    lblTrans_chinese->raise();
    pnl_info->raise();
    m_overlay->update();
}

bool Tfrm_LessonClick::heatMapShown() const
{
    return !m_overlay->isHidden();
}

void Tfrm_LessonClick::HeatMapClick()
{
    // Each click flips the overlay's visibility, and the menu check then follows it.
    m_overlay->setVisible(m_overlay->isHidden());
    mnuHeatMap->setChecked(heatMapShown());
    if (heatMapShown())
        m_heatMap.load(today());
    refreshOverlay();
}

} // namespace lumoro
