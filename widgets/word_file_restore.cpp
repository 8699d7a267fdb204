/*
 * Offers to bring back the backup of a volume word file that is there but no longer parses, asking
 * the pupil through Prompt and telling the outcome either way.
 */
#include "widgets/word_file_restore.h"

#include "content/content_paths.h"
#include "content/progress_store.h"
#include "content/word_file_backups.h"
#include "services/log.h"
#include "services/prompt.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace lumoro {

QString WordFileDamagedText()
{
    return u"这一册的学习进度读不出来了，单词文件可能已经损坏。\r\r电脑里还保存着这个文件以前的备份。要恢复这个备份吗？\r\r点击“是”恢复备份（之后的练习记录会丢失），点击“否”保持现状。"_s;
}

QString WordFileRestoreTitle()
{
    return u"学习进度说明！"_s;
}

bool OfferWordFileRestore(Prompt& prompt, const QString& file)
{
    // A file that is gone is not offered back: only one that is there and does not parse.
    if (!QFileInfo::exists(CurrentProgressStore().readPath(FindContentPath(file))))
        return false;
    QString why;
    // Asks only when the file fails to parse and a good backup exists; `why` carries the parse
    // error to the log.
    if (WordFileParses(file, &why) || !HasGoodWordFileBackup(file))
        return false;
    LogProblem(u"word file does not parse: "_s + file, why);
    if (!prompt.question(WordFileDamagedText(), WordFileRestoreTitle()))
        return false;
    QString error;
    // On failure the error is logged and the pupil told; false is returned just as for a No.
    if (!RestoreWordFileBackup(file, &error)) {
        LogProblem(u"word file backup not restored: "_s + file, error);
        prompt.info(u"备份没有恢复成功……\r\r请告诉爸爸妈妈，请他们帮忙检查一下电脑上的学习资料。"_s,
            WordFileRestoreTitle(), PromptIcon::Warning);
        return false;
    }
    prompt.info(u"备份已经恢复，可以继续学习了！"_s, WordFileRestoreTitle());
    return true;
}

} // namespace lumoro
