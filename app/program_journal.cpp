#include "app/program_journal.h"

#include "services/prompt.h"
#include "widgets/progress_recorder.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace lumoro {

QString JournalNotSavedText()
{
    return u"学习记录没有保存成功……\r\r单词的练习进度照样记在单词文件里，只是“学习记录”暂时记不下来。请告诉爸爸妈妈，请他们帮忙检查一下电脑上的学习资料。"_s;
}

ProgramJournal::ProgramJournal(const QString& folder, Prompt& prompt)
    : m_journal(folder, m_clock)
{
    // Told from the event loop, once the answer that met the failure has had its own feedback.
    m_journal.setFailureHandler([&prompt] {
        QTimer::singleShot(0, QCoreApplication::instance(),
            [&prompt] { prompt.info(JournalNotSavedText(), ProgressNotSavedTitle(), PromptIcon::Warning); });
    });
    InstallAnswerSink(&m_sink);
}

ProgramJournal::~ProgramJournal()
{
    if (CurrentAnswerSink() == &m_sink)
        InstallAnswerSink(nullptr);
}

} // namespace lumoro
