#include "player/movie_engine_guards.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

using Data = std::shared_ptr<const MovieDataFolder>;

// A module address that names nothing (a resource the program does not have): its load fails the
// way a missing file's does.
const QUrl kNowhere(u"qrc:/lumoro/refused"_s);

QString QtModuleFolder()
{
    static const QString folder
        = QFileInfo(QLibraryInfo::path(QLibraryInfo::QmlImportsPath)).canonicalFilePath();
    return folder;
}

// Inside Qt's module folder. A module folder is looked for in places that need not exist: judged
// by the folder it would be in.
bool InQtModules(const QString& path)
{
    if (path.split(u'/').contains(u".."_s) || QtModuleFolder().isEmpty())
        return false;
    const QFileInfo file(path);
    QString canonical = file.canonicalFilePath();
    if (canonical.isEmpty())
        canonical = QFileInfo(file.absolutePath()).canonicalFilePath() + u"/"_s + file.fileName();
    return canonical.startsWith(QtModuleFolder() + u'/');
}

class UrlGuard final : public QQmlAbstractUrlInterceptor
{
public:
    explicit UrlGuard(Data data)
        : m_data(std::move(data))
    { }

    QUrl intercept(const QUrl& url, DataType type) override
    {
        if (url.isEmpty() || url.scheme() == u"qrc"_s)
            return url;
        const bool local = url.isLocalFile() && url.host().isEmpty();
        if (type == UrlString)
            return local && !m_data->fileInside(url.toLocalFile()).isEmpty() ? url : QUrl();
        return local && InQtModules(url.toLocalFile()) ? url : kNowhere;
    }

private:
    Data m_data;
};

// The answer to every request: access denied, finished without touching the network.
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

class RefusingNetwork final : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice*) override
    {
        return new RefusedReply(operation, request, this);
    }
};

class NetworkFactory final : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager* create(QObject* parent) override { return new RefusingNetwork(parent); }
};

// Owns both guards; a child of the engine, so that they outlive everything the engine runs.
class Guards final : public QObject
{
public:
    Guards(QQmlEngine& engine, Data data)
        : QObject(&engine)
        , urls(std::move(data))
    { }

    UrlGuard urls;
    NetworkFactory network;
};

} // namespace

QStringList MovieImportPaths()
{
    return { u"qrc:/lumoro"_s, QLibraryInfo::path(QLibraryInfo::QmlImportsPath) };
}

void GuardMovieEngine(QQmlEngine& engine, std::shared_ptr<const MovieDataFolder> data)
{
    engine.setImportPathList(MovieImportPaths());
    // "." is the folder of the module's own qmldir, which can only be one of the above.
    engine.setPluginPathList({ u"."_s });
    auto* guards = new Guards(engine, std::move(data));
    engine.addUrlInterceptor(&guards->urls);
    engine.setNetworkAccessManagerFactory(&guards->network);
}

} // namespace lumoro
