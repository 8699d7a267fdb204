#pragma once
// Every message box of the program goes through a Prompt, so that windows can be tested without a
// screen: the texts and titles are shown verbatim ("\r" is the content's line break), and the
// answer comes back as a bool (true = Yes / OK).

#include <QList>
#include <QString>

class QWidget;

namespace lumoro {

enum class PromptKind { Info, Question, OkCancel, Error };
enum class PromptIcon { Information, Question, Warning, Error };

struct PromptRequest
{
    PromptKind kind = PromptKind::Info;
    QString text;
    QString title;
    PromptIcon icon = PromptIcon::Information;

    friend bool operator==(const PromptRequest&, const PromptRequest&) = default;
};

class Prompt
{
public:
    virtual ~Prompt() = default;

    // A notice with an OK button (information icon unless the caller names another).
    void info(const QString& text, const QString& title, PromptIcon icon = PromptIcon::Information)
    {
        ask({ PromptKind::Info, text, title, icon });
    }
    // Yes / No with the question icon; true for Yes.
    bool question(const QString& text, const QString& title)
    {
        return ask({ PromptKind::Question, text, title, PromptIcon::Question });
    }
    // OK / Cancel; true for OK.
    bool okCancel(const QString& text, const QString& title, PromptIcon icon = PromptIcon::Question)
    {
        return ask({ PromptKind::OkCancel, text, title, icon });
    }
    // A failure with the error icon.
    void error(const QString& text, const QString& title)
    {
        ask({ PromptKind::Error, text, title, PromptIcon::Error });
    }

protected:
    // Shows the request and waits for the pupil. Returns true for Yes / OK (and for a notice).
    virtual bool ask(const PromptRequest& request) = 0;
};

// The content writes line breaks as "\r" (and sometimes "\r\n"); a message box wants "\n".
QString PromptDisplayText(const QString& text);

// The window a message box belongs over: the active window; when none is active (a timer's
// message, a window that has not taken the focus yet), a visible window that stays on top (a
// full-screen drill would otherwise hide the box and leave the pupil stuck), else any visible
// window of the program. A window moved out of sight of every screen (the parked main window) is
// taken only when no other is shown.
QWidget* PromptParentWindow();

// The program's Prompt: a QMessageBox over PromptParentWindow().
class MessageBoxPrompt final : public Prompt
{
protected:
    bool ask(const PromptRequest& request) override;
};

// The Prompt of window tests: records every request and answers from a script. When the script
// has run out, the default answer is given.
class ScriptedPrompt final : public Prompt
{
public:
    void answerNext(bool answer) { m_script.append(answer); }
    void setDefaultAnswer(bool answer) { m_defaultAnswer = answer; }

    const QList<PromptRequest>& shown() const { return m_shown; }
    // The last request shown; an empty Info request when none was.
    PromptRequest last() const { return m_shown.isEmpty() ? PromptRequest {} : m_shown.last(); }
    void clear() { m_shown.clear(); }

protected:
    bool ask(const PromptRequest& request) override;

private:
    QList<PromptRequest> m_shown;
    QList<bool> m_script;
    bool m_defaultAnswer = true;
};

} // namespace lumoro
