// The main window's answers to the commands of its game movies. Only the commands whose windows
// are in this build have an answer; every other command is ignored, as unknown commands are.
#include "app/main_window.h"

#include <QProgressBar>

using namespace Qt::StringLiterals;

namespace lumoro {

void Tfrm_Main::flashbgHandleFSCommand(const QString& command, const QString& args)
{
    Q_UNUSED(args);
    if (command == u"study_pinxie"_s && m_catalog.has(Activity::WordSpelling)) {
        pnl_wnnx_main->hide();
        pnl_wnnx->hide();
        pnl_info->hide();
        pro_word->hide();
        // Every command starts a fresh drill on the selected lesson.
        for (QWidget* open :
            pnl_rszc->findChildren<QWidget*>(u"frm_WordPinXie"_s, Qt::FindDirectChildrenOnly)) {
            try {
                open->close();
            } catch (...) { }
        }
        EmbedWindow(Activity::WordSpelling);
    }
}

} // namespace lumoro
