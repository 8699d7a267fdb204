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
        if (!key->isAutoRepeat() && !pressRepeatsRelease(key->key(), key->timestamp()))
            m_pressed.insert(key->key());
        break;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->timestamp() != 0)
            m_released.insert(key->key(), key->timestamp());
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

bool AnswerKeys::pressRepeatsRelease(int key, quint64 timestamp) const
{
    const auto released = m_released.constFind(key);
    if (timestamp == 0 || released == m_released.constEnd())
        return false;
    // The press may be stamped a hair before the release it follows.
    const quint64 gap = timestamp >= *released ? timestamp - *released : *released - timestamp;
    return gap <= kRepeatGapMilliseconds;
}

} // namespace lumoro
