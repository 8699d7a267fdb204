/*
 * Gives movies their only reach into the program: each sound, file read or picture URL turns the
 * host's address text into a path and asks the shared data folder for a confined file first. A
 * single-shot timer and the shown flag decide `lively`; livelyChanged fires only when
 * shown-and-awake actually flips.
 */
#include "player/movie_runtime.h"

#include "content/text_codec.h"
#include "content/text_encoding.h"

#include <QFile>
#include <QRegularExpression>
#include <QVariantMap>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace lumoro {

QString MovieAddressToPath(const QString& address)
{
    // Matches a drive letter, then ":" or "|", then a slash, as in "C|/Apps" or "c:\Apps".
    static const QRegularExpression drive(u"^([A-Za-z])[|:][/\\\\]"_s);
    QString rest = address.trimmed();
    if (rest.startsWith(u"file:///"_s, Qt::CaseInsensitive))
        rest = rest.mid(8);
    else if (rest.contains(u"://"_s))
        return {};
    else if (!rest.startsWith(u'/') && !drive.match(rest).hasMatch())
        return {};
    rest.replace(u'\\', u'/');
    if (const QRegularExpressionMatch match = drive.match(rest); match.hasMatch())
        return match.captured(1) + u":/"_s + rest.mid(match.capturedLength());
    // "file:///" + "opt/lumoro/..." is the root-relative form of a "/"-rooted system.
    return rest.startsWith(u'/') ? rest : u"/"_s + rest;
}

MovieRuntime::MovieRuntime(std::shared_ptr<const MovieDataFolder> data, QObject* parent)
    : QObject(parent)
    , m_data(std::move(data))
{
    m_restClock.setObjectName(u"restClock"_s);
    m_restClock.setSingleShot(true);
    m_restClock.setInterval(restAfterMs);
    connect(&m_restClock, &QTimer::timeout, this, &MovieRuntime::rest);
}

void MovieRuntime::wake()
{
    // Stopping before restarting gives each input a full restAfterMs; while hidden the clock stays
    // stopped and the runtime stays awake but not lively.
    m_restClock.stop();
    if (m_shown)
        m_restClock.start();
    setAwake(true);
}

void MovieRuntime::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    const bool was = lively();
    m_shown = shown;
    m_restClock.stop();
    if (shown) {
        // Set directly rather than through setAwake, so only one livelyChanged is sent, judged
        // against the state before both changes.
        m_awake = true;
        m_restClock.start();
    }
    if (lively() != was)
        Q_EMIT livelyChanged();
}

void MovieRuntime::setAwake(bool awake)
{
    const bool was = lively();
    m_awake = awake;
    if (lively() != was)
        Q_EMIT livelyChanged();
}

QString MovieRuntime::confinedFile(const QString& address) const
{
    const QString path = MovieAddressToPath(address);
    return path.isEmpty() ? QString() : m_data->fileInside(path);
}

QByteArray MovieRuntime::readFile(const QString& address) const
{
    QFile file(confinedFile(address));
    // A refused address gives an empty name and ends here as empty bytes, the same as an
    // unreadable file.
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

MovieRuntime::~MovieRuntime()
{
    // Only a channel the runtime owns is freed; a shared one belongs to the host.
    if (m_engine != nullptr && m_ownChannel != 0)
        m_engine->freeChannel(m_ownChannel);
}

void MovieRuntime::setAudio(AudioEngine* engine, AudioChannel* channel)
{
    if (m_engine != nullptr && m_ownChannel != 0)
        m_engine->freeChannel(m_ownChannel);
    m_ownChannel = 0;
    m_engine = engine;
    m_sharedChannel = channel;
}

bool MovieRuntime::playSound(const QString& address)
{
    if (m_engine == nullptr)
        return false;
    const QString file = confinedFile(address);
    if (file.isEmpty()) {
        // Silence all the same, as a sound file that cannot play gives.
        m_engine->freeChannel(channel());
        channel() = 0;
        return false;
    }
    return PlaySoundFile(*m_engine, channel(), file) != 0;
}

void MovieRuntime::stopSounds()
{
    if (m_engine != nullptr)
        m_engine->stop(channel());
}

QString MovieRuntime::readXml(const QString& address) const
{
    const QByteArray bytes = readFile(address);
    return bytes.isEmpty() ? QString() : DecodeTextFile(bytes);
}

QVariantList MovieRuntime::readXmlRecords(const QString& address) const
{
    const QString text = readXml(address);
    if (text.isEmpty())
        return {};
    QXmlStreamReader reader(text);
    QVariantList records;
    // Depth counts open elements: 1 is the document element, 2 its children, which become records.
    // <book><w a="x"/></book> gives one record {a: "x", tag: "w"}.
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth != 2)
                continue;
            QVariantMap record;
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                record.insert(attribute.name().toString(), attribute.value().toString());
            record.insert(u"tag"_s, reader.name().toString());
            records.append(record);
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    // A file that breaks off keeps the records read before the fault; a file that is not XML at
    // all gives none.
    return reader.hasError() && records.isEmpty() ? QVariantList() : records;
}

QString MovieRuntime::decodeText(const QString& stored) const
{
    return DecodeSafeText(stored);
}

QUrl MovieRuntime::fileUrl(const QString& address) const
{
    const QString file = confinedFile(address);
    return file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file);
}

} // namespace lumoro
