#include "widgets/answer_keys.h"

#include "services/error_report.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace lumoro {

AnswerKeys::AnswerKeys(QWidget* answerBox, Prompt& prompt, std::function<void(int key)> keyUp)
    : QObject(answerBox)
    , m_prompt(prompt)
    , m_keyUp(std::move(keyUp))
{
    answerBox->installEventFilter(this);
}

bool AnswerKeys::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat())
            m_pressed.insert(key->key());
        break;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat() || !m_pressed.remove(key->key()))
            break;
        const int code = key->key();
        Guarded(m_prompt, [this, code] { m_keyUp(code); });
        break;
    }
    case QEvent::FocusOut:
        // A key released elsewhere never comes back here; a press seen before the box lost the
        // keyboard must not make a later stray release count.
        m_pressed.clear();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lumoro
