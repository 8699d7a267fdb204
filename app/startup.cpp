#include "app/startup.h"

#include "app/first_frame.h"
#include "app/program_style.h"
#include "app/starting_audio_engine.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// Every text of the program is set in one family that holds both the Chinese and the Latin
// glyphs. With the platform's default family each size of text needed a second font found by a
// fallback search for its Chinese characters, which was a large part of the time to the first
// frame. Sizes and weights stay as each window sets them; without the family installed, the
// platform's matching (and its fallback) applies as before.
void UseProgramFontFamily()
{
    QFont font = QApplication::font();
    font.setFamilies({ u"Noto Sans CJK SC"_s });
    QApplication::setFont(font);
}

} // namespace

std::unique_ptr<Tfrm_Main> StartProgram(
    const Services& services, const QString& programFolder, ActivityCatalog catalog)
{
    // The product title is the application's name, not its display name: the platform plugins
    // append a display name that was set to every window title ("… — Lumoro"), message boxes
    // included, and each window's title must read exactly as written. The display name still
    // reads "Lumoro", taken from the name.
    QCoreApplication::setApplicationName(u"Lumoro"_s);
    UseProgramFontFamily();
    // Once per run: every start of the window tests comes through here.
    if (dynamic_cast<ProgramStyle*>(QApplication::style()) == nullptr)
        QApplication::setStyle(new ProgramStyle);
    auto window = std::make_unique<Tfrm_Main>(services, programFolder, std::move(catalog));
    if (window->programEnded())
        return window;
    window->show();
    if (auto* starting = dynamic_cast<StartingAudioEngine*>(&services.audio))
        CallAfterFirstFrame(*window, [starting] { starting->openInBackground(); });
    return window;
}

} // namespace lumoro
