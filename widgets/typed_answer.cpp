#include "widgets/typed_answer.h"

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// A pupil's keyboard types the ASCII apostrophe; the course writes the typographic one (and now and
// then a look-alike). All of them are one mark for every judge.
void FoldApostrophes(QString& text)
{
    for (QChar& c : text) {
        if (c == u'\'' || c == QChar(0x2018) || c == QChar(0x02BC) || c == QChar(0xFF07))
            c = QChar(0x2019);
    }
}

} // namespace

QString NormaliseAnswer(const QString& text, const AnswerForm& form)
{
    QString result = form.trim ? text.trimmed() : text;
    if (!form.keepCase)
        result = result.toLower();
    FoldApostrophes(result);
    for (const QString& mark : form.removedMarks)
        result.remove(mark);
    if (form.collapseDoubleSpaces)
        result.replace(u"  "_s, u" "_s);
    return result;
}

bool AnswerMatches(const QString& typed, const QString& expected, const AnswerRule& rule)
{
    return NormaliseAnswer(typed, rule.typed) == NormaliseAnswer(expected, rule.expected);
}

const AnswerRule& PlainAnswerRule()
{
    static const AnswerRule rule { { true, {}, false }, { false, {}, false } };
    return rule;
}

const AnswerRule& NewWordPracticeRule()
{
    static const QStringList marks { u"？"_s, u"?"_s, u"!"_s, u"！"_s, u"。"_s, u"."_s, u"\u3000"_s,
        u"\u2019"_s, u"·"_s, u"…"_s };
    static const AnswerRule rule { { true, marks, false }, { false, marks, false } };
    return rule;
}

const AnswerRule& WordSpellingRule()
{
    static const AnswerRule rule { { true,
                                       { u"……"_s, u"？"_s, u"?"_s, u"!"_s, u"！"_s, u"。"_s, u"."_s,
                                           u"\u3000"_s, u"\u2019"_s, u"·"_s, u"…"_s },
                                       true },
        { false,
            { u"…"_s, u"？"_s, u"?"_s, u"!"_s, u"！"_s, u"。"_s, u"."_s, u"\u3000"_s, u"\u2019"_s, u"·"_s },
            false } };
    return rule;
}

const AnswerRule& EasyMemorisingRule()
{
    static const AnswerRule rule {
        { true,
            { u"？"_s, u"?"_s, u"!"_s, u"！"_s, u"。"_s, u"."_s, u"\u3000"_s, u"\u2019"_s, u"·"_s, u"…"_s },
            false },
        // The stored word is trimmed too: a stray space in the course must not make every answer
        // wrong.
        { true,
            { u"…"_s, u"？"_s, u"?"_s, u"!"_s, u"！"_s, u"。"_s, u"."_s, u"\u3000"_s, u"\u2019"_s, u"·"_s },
            false }
    };
    return rule;
}

const AnswerRule& WordOrderRule()
{
    static const AnswerRule rule { { true, {}, false, true }, { true, {}, false, true } };
    return rule;
}

} // namespace lumoro
