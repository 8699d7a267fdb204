// Draws the pupil chooser and the end screen into PNG files, for looking at them without a desktop:
// family_shots <folder>.
#include "family/family_windows.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QTemporaryDir dir;
    lumoro::PupilRegistry registry(dir.path());
    registry.load();
    registry.rename(lumoro::PupilRegistry::FirstPupilId(), u"哥哥"_s);
    registry.add(u"小美"_s, 2, 0);
    registry.add(u"小雷"_s, 5, 0);
    lumoro::PupilChooser chooser(registry);
    chooser.resize(1024, 700);
    chooser.show();
    app.processEvents();
    chooser.grab().save(out + u"/chooser.png"_s);

    lumoro::SteppedClock clock(QDateTime::currentMSecsSinceEpoch());
    lumoro::ParentPin pin(dir.path(), clock, 1000);
    lumoro::TimeBudget budget(nullptr, clock, {});
    lumoro::EndScreen end(budget, pin);
    end.resize(1280, 800);
    end.show();
    app.processEvents();
    end.grab().save(out + u"/endscreen.png"_s);
    return 0;
}
