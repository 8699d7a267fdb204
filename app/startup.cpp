#include "app/startup.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace lumoro {

std::unique_ptr<Tfrm_Main> StartProgram(
    const Services& services, const QString& programFolder, ActivityCatalog catalog)
{
    QGuiApplication::setApplicationDisplayName(u"Lumoro"_s);
    auto window = std::make_unique<Tfrm_Main>(services, programFolder, std::move(catalog));
    if (window->programEnded())
        return window;
    window->CreateRunWindows();
    window->show();
    return window;
}

} // namespace lumoro
