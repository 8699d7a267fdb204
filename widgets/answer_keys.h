#pragma once
// The keyboard path of a typed answer. Installed on a drill's answer box, it hands the drill's
// key-release handler (`txtwordKeyUp`) only the releases of keys that this box saw pressed, and
// never those of a key's auto-repeat:
//  - a held Enter answers once (its repeats are not answers);
//  - the Enter that closed a message box (pressed while the box had the keyboard, released in the
//    answer box) is not a second answer;
//  - keys pressed during a blocking pause (which drops them) are not answers when released.

#include <QObject>
#include <QSet>

#include <functional>

class QWidget;

namespace lumoro {

class Prompt;

class AnswerKeys final : public QObject
{
public:
    // `keyUp` runs through the general error report of `prompt`.
    AnswerKeys(QWidget* answerBox, Prompt& prompt, std::function<void(int key)> keyUp);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Prompt& m_prompt;
    std::function<void(int)> m_keyUp;
    QSet<int> m_pressed;
};

} // namespace lumoro
