#pragma once
// The keyboard path of a typed answer. Installed on a drill's answer box, it hands the drill's
// key-release handler (`txtwordKeyUp`) only the releases of keys that this box saw pressed, and
// never those of a key's auto-repeat:
//  - a held Enter answers once (its repeats are not answers), whether or not the window system
//    marks the repeats: an X server may send them as plain release and press pairs, which only
//    their times give away (a press of a key at the moment, or within kRepeatGapMilliseconds,
//    of that key's release is the keyboard repeating, not the pupil's finger);
//  - the Enter that closed a message box (pressed while the box had the keyboard, released in the
//    answer box) is not a second answer;
//  - keys pressed during a blocking pause (which drops them) are not answers when released.
// Events without a time (0, as made by a program rather than a keyboard) are taken as they come.

#include <QHash>
#include <QObject>
#include <QSet>

#include <functional>

class QWidget;

namespace lumoro {

class Prompt;

class AnswerKeys final : public QObject
{
public:
    // No finger lifts and presses a key again this fast; an X server's repeats carry the same time.
    static constexpr quint64 kRepeatGapMilliseconds = 5;

    // `keyUp` runs through the general error report of `prompt`.
    AnswerKeys(QWidget* answerBox, Prompt& prompt, std::function<void(int key)> keyUp);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pressRepeatsRelease(int key, quint64 timestamp) const;

    Prompt& m_prompt;
    std::function<void(int)> m_keyUp;
    QSet<int> m_pressed;
    // The time of each key's last release seen here, answered or not.
    QHash<int, quint64> m_released;
};

} // namespace lumoro
