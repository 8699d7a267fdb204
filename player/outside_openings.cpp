#include "player/outside_openings.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <QtQml/qqml.h>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

const char* const kSchemes[] = { "file", "qrc" };

// Takes the desktop's openings of the schemes above and does nothing with them.
class ClosedDoor final : public QObject
{
    Q_OBJECT
public:
    explicit ClosedDoor(QObject* parent)
        : QObject(parent)
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "refuse");
    }
    ~ClosedDoor() override
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

public Q_SLOTS:
    void refuse(const QUrl&) { }
};

void WithoutWorkerScripts()
{
    const char* const uri = "QtQml.WorkerScript";
    const char* const reason = "Movies cannot start worker scripts";
    // The QML versions of the module (2.x of old, and Qt 6's own).
    for (const int major : { 2, 6 }) {
        qmlRegisterTypeNotAvailable(uri, major, 0, "WorkerScript", QString::fromLatin1(reason));
        qmlRegisterModule(uri, major, 254);
        // The module's plugin may then add nothing to it.
        qmlProtectModule(uri, major);
    }
}

} // namespace

void CloseOutsideOpenings()
{
    static bool closed = false;
    if (closed)
        return;
    closed = true;
    WithoutWorkerScripts();
    new ClosedDoor(QCoreApplication::instance());
}

} // namespace lumoro

#include "outside_openings.moc"
