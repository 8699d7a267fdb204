#include "player/movie_engine_guards.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

using Confinement = std::shared_ptr<const MovieConfinement>;

// A module address that names nothing (a resource the program does not have): its load fails the
// way a missing file's does.
const QUrl kNowhere(u"qrc:/lumoro/refused"_s);

class UrlGuard final : public QQmlAbstractUrlInterceptor
{
public:
    explicit UrlGuard(Confinement confinement)
        : m_confinement(std::move(confinement))
    { }

    QUrl intercept(const QUrl& url, DataType type) override
    {
        const bool content = type == UrlString;
        const MovieConfinement::Use use
            = content ? MovieConfinement::Use::Content : MovieConfinement::Use::Module;
        if (url.isEmpty() || m_confinement->allows(url, use))
            return url;
        // An empty address: a picture shows nothing, Qt.openUrlExternally opens nothing.
        return content ? QUrl() : kNowhere;
    }

private:
    Confinement m_confinement;
};

// The answer to a refused request: access denied, finished without touching the network.
class RefusedReply final : public QNetworkReply
{
public:
    RefusedReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request, QObject* parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(operation);
        QNetworkReply::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        setError(ContentAccessDenied, u"A movie may not reach this address"_s);
        setFinished(true);
        QMetaObject::invokeMethod(
            this,
            [this] {
                Q_EMIT errorOccurred(ContentAccessDenied);
                Q_EMIT finished();
            },
            Qt::QueuedConnection);
    }

    void abort() override { }
    qint64 bytesAvailable() const override { return 0; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

class ConfinedNetwork final : public QNetworkAccessManager
{
public:
    ConfinedNetwork(Confinement confinement, QObject* parent)
        : QNetworkAccessManager(parent)
        , m_confinement(std::move(confinement))
    { }

protected:
    QNetworkReply* createRequest(
        Operation operation, const QNetworkRequest& request, QIODevice* data) override
    {
        const bool reads = operation == GetOperation || operation == HeadOperation;
        if (reads && m_confinement->allows(request.url(), MovieConfinement::Use::Content))
            return QNetworkAccessManager::createRequest(operation, request, data);
        return new RefusedReply(operation, request, this);
    }

private:
    Confinement m_confinement;
};

class NetworkFactory final : public QQmlNetworkAccessManagerFactory
{
public:
    explicit NetworkFactory(Confinement confinement)
        : m_confinement(std::move(confinement))
    { }

    QNetworkAccessManager* create(QObject* parent) override
    {
        return new ConfinedNetwork(m_confinement, parent);
    }

private:
    Confinement m_confinement;
};

// Owns both guards; a child of the engine, so that they outlive everything the engine runs.
class Guards final : public QObject
{
public:
    Guards(QQmlEngine& engine, const Confinement& confinement)
        : QObject(&engine)
        , urls(confinement)
        , network(confinement)
    { }

    UrlGuard urls;
    NetworkFactory network;
};

} // namespace

void ConfineMovieEngine(QQmlEngine& engine, std::shared_ptr<const MovieConfinement> confinement)
{
    auto* guards = new Guards(engine, confinement);
    engine.addUrlInterceptor(&guards->urls);
    engine.setNetworkAccessManagerFactory(&guards->network);
}

} // namespace lumoro
