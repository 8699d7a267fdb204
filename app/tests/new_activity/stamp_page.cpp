/*
 * Builds a page with a word label and a stamp button, the label starting on the lesson's first
 * English word. Each click runs btn_stampClick through Guarded with the program's prompt: it
 * advances m_next and shows that word, or a check mark once past the last.
 */
#include "app/tests/new_activity/stamp_page.h"

#include "services/error_report.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lumoro {

StampPage::StampPage(ProgramState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    setObjectName(u"frm_stamps"_s);
    lbl_word = new QLabel(this);
    lbl_word->setObjectName(u"lbl_word"_s);
    btn_stamp = new QPushButton(u"盖章"_s, this);
    btn_stamp->setObjectName(u"btn_stamp"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbl_word);
    layout->addWidget(btn_stamp);
    connect(btn_stamp, &QPushButton::clicked, this,
        [this] { Guarded(m_state.prompt(), [this] { btn_stampClick(); }); });
    lbl_word->setText(m_state.words.English.value(0));
}

void StampPage::btn_stampClick()
{
    // Capped at the word count: with two words, clicks go 0→1 (second word), 1→2 (check mark), and
    // further clicks stay at 2.
    m_next = std::min(m_next + 1, int(m_state.words.English.size()));
    lbl_word->setText(m_next < m_state.words.English.size() ? m_state.words.English.at(m_next) : u"✓"_s);
}

} // namespace lumoro
