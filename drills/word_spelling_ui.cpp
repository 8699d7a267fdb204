// The elements of the spelling drill: the kit's typed-answer page with this drill's rules, buttons
// and names.
#include "drills/word_spelling.h"
#include "widgets/guarded_handler.h"
#include "widgets/typed_answer.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace lumoro {

// Each Setup field gives the page an object name or a text. The drill's pointer fields are aliases
// onto the page's own widgets, with pnlwordmain being the page itself. The five buttons are added
// to the page under the object names this drill uses.
void Tfrm_WordPinXie::buildElements()
{
    TypedAnswerPage::Setup setup;
    setup.ruleLineName = u"lblinfohint"_s;
    setup.rules = { u"1. 单词如果拼写正确会自动判断。"_s, u"2. 三次拼写不正确的单词，会自动加入生词本。"_s,
        u"3. 输入单词后，按回车键可进行判断。"_s };
    setup.linkName = u"btninfohint"_s;
    setup.linkCaption = u"查看提示"_s;
    setup.hintName = u"lblwordhint"_s;
    setup.answerHint = u"如拼写的错误次数超过3次，将自动加入生词本。"_s;
    page = new TypedAnswerPage(m_state, setup, this);
    page->setObjectName(u"pnlwordmain"_s);
    pnlwordmain = page;
    lblwordhint = page->hint;
    lblinfohint = page->ruleLine;
    btninfohint = page->ruleLink;

    btnhint = page->addButton(u"btnhint"_s, u"查看提示"_s, "secondary");
    btnfav = page->addButton(u"btnfav"_s, u"加入生词本"_s, "secondary");
    btnclear = page->addButton(u"btnclear"_s, u"清除单词"_s, "secondary");
    btnjudge = page->addButton(u"btnjudge"_s, u"判断"_s, "action");
    btnexit = page->addButton(u"btnexit"_s, u"返回"_s, "danger");
}

void Tfrm_WordPinXie::connectHandlers()
{
    Prompt& prompt = m_state.prompt();
    // Every click handler is wrapped by GuardedHandler with the state's prompt, through this small
    // lambda.
    const auto guard = [&prompt, this](void (Tfrm_WordPinXie::*handler)()) {
        return GuardedHandler(prompt, this, handler);
    };
    connect(btnjudge, &QPushButton::clicked, this, guard(&Tfrm_WordPinXie::btnjudgeClick));
    connect(btnfav, &QPushButton::clicked, this, guard(&Tfrm_WordPinXie::btnfavClick));
    connect(btnclear, &QPushButton::clicked, this, guard(&Tfrm_WordPinXie::btnclearClick));
    connect(btnexit, &QPushButton::clicked, this, guard(&Tfrm_WordPinXie::btnexitClick));
    closeOnEscape();
    connect(btnhint, &QPushButton::clicked, this, guard(&Tfrm_WordPinXie::btnhintClick));
    // The hint button and the rule line's link both run the same hint handler.
    connect(btninfohint, &QToolButton::clicked, this, guard(&Tfrm_WordPinXie::btnhintClick));
    connect(page->btn_wordsnd, &QToolButton::clicked, this, guard(&Tfrm_WordPinXie::btn_wordsndClick));
    // Enter goes through judgeTyped, which counts a mismatch as a wrong attempt. The typing hook
    // acts only on a match, so a partly typed word is never counted wrong.
    page->onEnter = [this] { judgeTyped(Judge::Enter); };
    page->onTyped = [this] {
        // Recognised while typing: the typed word as it stands, no mark removed.
        if (m_run.hasWord() && AnswerMatches(page->typed(), m_run.current().English, PlainAnswerRule()))
            rightAnswer(Judge::Typing);
    };
}

// Makes the page fill the whole drill window; called from FormShow and FormResize.
void Tfrm_WordPinXie::pnlwordmainResize()
{
    page->setGeometry(rect());
}

} // namespace lumoro
