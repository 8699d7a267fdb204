#pragma once
// The rules of dictation that need no window: the interval choices, the texts of the running
// screen, and the judged rows of the word list.

#include "widgets/word_run.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lumoro {

// One entry of the interval list `cmb_timer`: its caption and the time between two words
// (0: manual, the pupil asks for each word).
struct DictationInterval
{
    QString caption;
    int milliseconds = 0;
};
const QList<DictationInterval>& DictationIntervals();
// "15秒", chosen when the program starts.
inline constexpr int kDefaultDictationInterval = 3;

// The countdown label: the seconds followed by an ideographic space.
QString CountdownText(int seconds);

// The running screen after `read` of `total` words: the progress bar's value (0..100) and the
// status line.
int DictationProgress(int read, int total);
QString DictationStatusText(int read, int total, const QString& lessonDisplayName);

// What a dictation leaves for its word list. The words keep the word file they came from, so that
// adding them to the new-word book marks them there, whatever lesson is selected meanwhile.
struct DictationResult
{
    QString wordFile;
    QString lessonDisplayName;
    QList<DrillWord> words;
    bool typed = false; // typed on the computer (else written on paper)
    QStringList answers; // typed mode: answer i for word i, trimmed
};

// One row of the word list `lv_wordlist`.
struct DictationRow
{
    QStringList texts; // "序号", "正确单词", "单词词义" and, where there is one, "我的答案", "判断"
    int nodeIndex = -1;
    bool wrong = false; // judged "×": drawn red and checked for the new-word book
};

// Typed answers are judged as typed words are everywhere: letter case aside and the typed
// apostrophe taken for the course's one. On paper every row reads "纸上听写" and is not judged; a
// typed dictation that ended before a word was answered leaves that row without an answer.
QList<DictationRow> DictationRows(const DictationResult& result);
// `lbltotal`.
QString DictationTotals(const DictationResult& result);

// The widths of "正确单词", "单词词义", "我的答案" and "判断" in what the check-box and "序号"
// columns leave of the list's width: "判断" takes 100 pixels when it is shown, the other three
// share the rest 33 : 34 : 33.
struct DictationColumnWidths
{
    int english = 0;
    int chinese = 0;
    int answer = 0;
    int judgement = 0;
};
DictationColumnWidths DictationListColumns(int freeWidth, bool judged);

} // namespace lumoro
