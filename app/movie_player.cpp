/*
 * Plays a QML document as a movie inside a widget. PutMovie loads it and forwards its fsCommand
 * signal through forwardCommand, while SetVariable and GetVariable reach the root item's
 * properties by name.
 */
#include "app/movie_player.h"

#include <QFileInfo>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

namespace lumoro {

MoviePlayer::MoviePlayer(QWidget* parent)
    : QQuickWidget(parent)
{
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setContextMenuPolicy(Qt::NoContextMenu);
    setClearColor(Qt::white);
}

bool MoviePlayer::PutMovie(const QString& path)
{
    // Clearing first means a failed load never shows the previous movie, and the emptied component
    // cache makes an edited file at the same path load afresh.
    clearMovie();
    if (!QFileInfo(path).isFile())
        return false;
    setSource(QUrl::fromLocalFile(path));
    // A file that exists can still fail to parse or give no root item; both count as failure and
    // leave the player empty.
    if (status() != QQuickWidget::Ready || rootObject() == nullptr) {
        clearMovie();
        return false;
    }
    m_movie = path;
    setClearColor(Qt::black);
    QQuickItem* root = rootObject();
    // A movie need not declare fsCommand, so the signal is looked up before the string-based
    // connect is attempted.
    if (root->metaObject()->indexOfSignal("fsCommand(QString,QString)") >= 0)
        connect(root, SIGNAL(fsCommand(QString, QString)), this, SLOT(forwardCommand(QString, QString)));
    return true;
}

void MoviePlayer::SetVariable(const QString& name, const QString& value)
{
    QQuickItem* root = rootObject();
    if (root == nullptr)
        return;
    const int index = root->metaObject()->indexOfProperty(name.toUtf8().constData());
    if (index < 0)
        return;
    root->metaObject()->property(index).write(root, value);
}

QString MoviePlayer::GetVariable(const QString& name) const
{
    QQuickItem* root = rootObject();
    if (root == nullptr)
        return {};
    const int index = root->metaObject()->indexOfProperty(name.toUtf8().constData());
    if (index < 0)
        return {};
    return root->metaObject()->property(index).read(root).toString();
}

void MoviePlayer::forwardCommand(const QString& command, const QString& args)
{
    Q_EMIT fsCommand(command, args);
}

void MoviePlayer::clearMovie()
{
    m_movie.clear();
    // An empty player shows the white of its panel; a movie plays on black.
    setClearColor(Qt::white);
    setSource(QUrl());
    // Component caches would otherwise keep serving an edited movie file of the same name.
    engine()->clearComponentCache();
}

} // namespace lumoro
