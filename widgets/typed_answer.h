#pragma once
// Judging an English answer the pupil typed. Every drill compares after bringing both sides into
// one form: the typed text is trimmed and lower-cased, the expected word only lower-cased, and
// each side loses a set of punctuation marks, removed one mark after the other in a fixed order
// (a later mark may only appear once an earlier one is gone, so the order is part of the rule).
// The sets differ slightly between drills; each drill names its rule below.

#include <QString>
#include <QStringList>

namespace lumoro {

// How one side of a comparison is brought into form.
struct AnswerForm
{
    bool trim = false;
    QStringList removedMarks; // every occurrence of each, in this order
    bool collapseDoubleSpaces = false; // then each "  " becomes " ", one pass from the left
    bool keepCase = false; // capitals count
};

// Lower-cases `text` (unless the form keeps case), makes every apostrophe the typographic one (a typed
// "don't" is the course's "don’t") and applies the form (trimming first, when asked).
QString NormaliseAnswer(const QString& text, const AnswerForm& form);

// The forms of both sides; the answer is right when they come out equal.
struct AnswerRule
{
    AnswerForm typed;
    AnswerForm expected;
};

bool AnswerMatches(const QString& typed, const QString& expected, const AnswerRule& rule);

// The typed word as it stands: trimmed and lower-cased, no mark removed. Drills use it while the
// pupil types and, in the new-word practice, for the "判断" button; dictation judges by it.
const AnswerRule& PlainAnswerRule();
// The new-word practice, Enter key: "？ ? ! ！ 。 . 　 ’ · …" from both sides.
const AnswerRule& NewWordPracticeRule();
// Word spelling, Enter key and "判断": the typed side also loses "……" first and has its double
// spaces collapsed; the expected side starts with "…".
const AnswerRule& WordSpellingRule();
// Easy memorising, Enter key: as word spelling without "……" and without collapsing spaces; the
// expected side is trimmed as well.
const AnswerRule& EasyMemorisingRule();
// Word-order sentences, "判 断": both sides trimmed and otherwise compared as they stand, so a
// capital letter and the final full stop or question mark are part of the answer.
const AnswerRule& WordOrderRule();

} // namespace lumoro
