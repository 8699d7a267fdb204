#pragma once
// The program's QApplication. Its one addition is the last line of the general error report: an
// exception that escaped a handler which forgot Guarded() is reported here instead of ending the
// program inside Qt's event loop.

#include <QApplication>

namespace lumoro {

class Prompt;

class LumoroApplication final : public QApplication
{
public:
    LumoroApplication(int& argc, char** argv);

    // Where escaped errors are reported; none = they are only logged.
    void setErrorPrompt(Prompt* prompt) { m_prompt = prompt; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    Prompt* m_prompt = nullptr;
};

} // namespace lumoro
