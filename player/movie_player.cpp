/*
 * Shows one built-in QML movie at a time in a Quick widget whose engine is guarded and handed the
 * runtime as `Movie`. PutMovie clears the scene, builds the document's root synchronously and
 * swaps it in through replaceMovie, which parks the old root and component for deferred deletion
 * in m_retired so that the destructor can delete any still waiting. Host calls reach the root's
 * properties and functions through its meta-object, and input, showing and host news wake the
 * runtime.
 */
#include "player/movie_player.h"

#include "movies/builtin/built_in_movies.h"
#include "player/movie_engine_guards.h"
#include "player/movie_runtime.h"

#include <QEvent>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// Depth-first over visual children, checking an item before its children and returning the first
// match.
QObject* FindItem(QQuickItem* item, const QString& name)
{
    if (item == nullptr)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QObject* found = FindItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

MoviePlayer::MoviePlayer(QWidget* parent)
    : QQuickWidget(parent)
    , m_data(std::make_shared<MovieDataFolder>())
    , m_runtime(new MovieRuntime(m_data, this))
{
    // Installed before any component is made, so every document this engine loads passes the
    // guards.
    GuardMovieEngine(*engine(), m_data);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setContextMenuPolicy(Qt::NoContextMenu);
    setClearColor(Qt::white);
    engine()->rootContext()->setContextProperty(u"Movie"_s, m_runtime);
    // Parented to the widget, so that the player, not the scene, owns it for its whole life.
    m_blank = new QQuickItem;
    m_blank->setParent(this);
    setContent(QUrl(), nullptr, m_blank);
}

MoviePlayer::~MoviePlayer()
{
    // The host's sound channel may be gone already (a window's state goes before its children):
    // the movies are cut off from sound first. Then they go now, not from the event loop, while
    // their engine is still there.
    m_runtime->setAudio(nullptr);
    replaceMovie(nullptr, nullptr, QUrl());
    // QPointer turns entries the event loop has already deleted into null, and deleting null does
    // nothing.
    for (const QPointer<QObject>& retired : std::as_const(m_retired))
        delete retired.data();
}

void MoviePlayer::setAudio(AudioEngine* engine, AudioChannel* channel)
{
    m_runtime->setAudio(engine, channel);
}

void MoviePlayer::setDataFolder(const QString& folder)
{
    m_data->setFolder(folder);
}

bool MoviePlayer::PutMovie(const QString& file)
{
    // The previous movie leaves first, so a failed load ends with an empty player.
    clearMovie();
    const QUrl document = BuiltInMovieDocument(file);
    if (document.isEmpty() || !showDocument(document))
        return false;
    m_movie = file;
    m_runtime->wake();
    setClearColor(Qt::black);
    // Only a root declaring this exact signature is connected, since the string-based connect
    // resolves it at run time.
    if (m_root->metaObject()->indexOfSignal("fsCommand(QString,QString)") >= 0) {
        connect(m_root, SIGNAL(fsCommand(QString, QString)), this, SLOT(forwardCommand(QString, QString)),
            Qt::QueuedConnection);
    }
    return true;
}

bool MoviePlayer::showDocument(const QUrl& document)
{
    // The program's resources load at once.
    auto* component = new QQmlComponent(engine(), document, QQmlComponent::PreferSynchronous, this);
    // A document that fails to compile, or is not finished loading, is not ready: nothing is
    // shown.
    if (!component->isReady()) {
        delete component;
        return false;
    }
    QObject* object = component->create(engine()->rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    // A root that is not a visual item cannot go on the scene, so it and its component are
    // dropped.
    if (item == nullptr) {
        delete object;
        delete component;
        return false;
    }
    replaceMovie(item, component, document);
    return true;
}

void MoviePlayer::replaceMovie(QQuickItem* item, QQmlComponent* component, const QUrl& base)
{
    QPointer<QQuickItem> old = m_root;
    QPointer<QQmlComponent> oldComponent = m_component;
    // The widget only takes the new root; the old one is ours to end.
    setContent(base, component, item != nullptr ? item : m_blank);
    m_root = item;
    m_component = component;
    if (!old.isNull()) {
        // Disconnecting first means the retired root's later signals no longer reach the host.
        disconnect(old, nullptr, this, nullptr);
        old->setVisible(false);
        old->setParentItem(nullptr);
        old->deleteLater();
        m_retired.append(old.data());
    }
    if (!oldComponent.isNull()) {
        oldComponent->deleteLater();
        m_retired.append(oldComponent.data());
    }
    // Drops entries whose objects are already deleted, so the list does not grow with each movie.
    m_retired.removeAll(nullptr);
}

void MoviePlayer::SetVariable(const QString& name, const QString& value)
{
    QQuickItem* root = m_root;
    if (root == nullptr)
        return;
    // The name must match a declared property exactly: a root without `word` gives index -1 for
    // "word" and nothing changes.
    const int index = root->metaObject()->indexOfProperty(name.toUtf8().constData());
    if (index < 0)
        return;
    // What the host tells a movie is news for the pupil (a new word, a verdict): worth moving for.
    m_runtime->wake();
    root->metaObject()->property(index).write(root, value);
}

QString MoviePlayer::GetVariable(const QString& name) const
{
    QQuickItem* root = m_root;
    if (root == nullptr)
        return {};
    const int index = root->metaObject()->indexOfProperty(name.toUtf8().constData());
    if (index < 0)
        return {};
    return root->metaObject()->property(index).read(root).toString();
}

void MoviePlayer::callMovie(const char* function, const QVariant& argument)
{
    QQuickItem* root = m_root;
    if (root == nullptr)
        return;
    // An invalid QVariant (the default) means no argument, so only functions with no parameters
    // match.
    const int wanted = argument.isValid() ? 1 : 0;
    const QMetaObject* meta = root->metaObject();
    // Starting at methodOffset searches only the methods the movie's own type adds, not those
    // inherited from its bases.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if ((method.methodType() != QMetaMethod::Method && method.methodType() != QMetaMethod::Slot)
            || method.name() != function || method.parameterCount() != wanted)
            continue;
        if (wanted == 0) {
            method.invoke(root, Qt::DirectConnection);
            return;
        }
        // An untyped function takes a QVariant; a typed one (frame: int) its own type.
        QVariant value = argument;
        // A typed parameter needs the value converted first; a value that cannot convert ends the
        // search without calling anything.
        if (method.parameterMetaType(0) != QMetaType::fromType<QVariant>()
            && !value.convert(method.parameterMetaType(0)))
            return;
        if (method.parameterMetaType(0) == QMetaType::fromType<QVariant>())
            method.invoke(root, Qt::DirectConnection, Q_ARG(QVariant, value));
        else
            method.invoke(root, Qt::DirectConnection, QGenericArgument(value.typeName(), value.constData()));
        return;
    }
}

void MoviePlayer::GotoFrame(int frame)
{
    m_runtime->wake();
    callMovie("gotoFrame", frame);
}

void MoviePlayer::TCallFrame(const QString& target, int frame)
{
    // Both "_root" and "/" name the root.
    if (target == u"_root"_s || target == u"/"_s) {
        m_runtime->wake();
        callMovie("callFrame", frame);
    }
}

void MoviePlayer::Play()
{
    m_runtime->wake();
    callMovie("play");
}

void MoviePlayer::Stop()
{
    // Stopping is not news for the pupil, so unlike the other calls it does not wake the runtime.
    callMovie("stop");
}

QObject* MoviePlayer::findControl(const QString& name) const
{
    return FindItem(m_root, name);
}

bool MoviePlayer::event(QEvent* event)
{
    // Only the start of an input wakes the runtime (presses, not releases or moves); every event
    // still goes on to the widget.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
        m_runtime->wake();
        break;
    default:
        break;
    }
    return QQuickWidget::event(event);
}

void MoviePlayer::showEvent(QShowEvent* event)
{
    QQuickWidget::showEvent(event);
    m_runtime->setShown(true);
}

void MoviePlayer::hideEvent(QHideEvent* event)
{
    // A covered or replaced panel draws nothing, so its movie need not move either.
    m_runtime->setShown(false);
    QQuickWidget::hideEvent(event);
}

void MoviePlayer::forwardCommand(const QString& command, const QString& args)
{
    Q_EMIT fsCommand(command, args);
}

void MoviePlayer::clearMovie()
{
    m_movie.clear();
    // The runtime's channel outlives the movie's items, so its sounds are stopped here.
    m_runtime->stopSounds();
    // An empty player shows the white of its panel; a movie plays on black.
    setClearColor(Qt::white);
    replaceMovie(nullptr, nullptr, QUrl());
}

} // namespace lumoro
