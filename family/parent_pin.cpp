/*
 * Stores the parent's PIN as a salted PBKDF2-SHA256 hash in one JSON file and counts wrong tries
 * in a second, so a lock outlasts a restart. setPin draws a random salt, derives the hash with
 * this object's iteration count, writes the file atomically and then clears the count. check reads
 * salt, hash and iteration count back through ReadStored, so a stored PIN is checked with the
 * count it was made with. Each wrong answer raises m_wrong; at kMaxTries a deadline is set on the
 * steady clock, which saveTries writes as wall-clock time and the constructor turns back into a
 * steady deadline.
 */
#include "family/parent_pin.h"

#include "content/atomic_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// setPin fills the salt as 32-bit words, kSaltBytes / 4 of them, so this must stay a multiple of
// four.
constexpr int kSaltBytes = 16;
// Both the length asked of the derivation and the exact size a stored hash must have to be
// accepted.
constexpr int kHashBytes = 32;

struct StoredPin
{
    QByteArray salt;
    QByteArray hash;
    int iterations = 0;
};

// A missing, unreadable, oversized or unparsable file gives nullopt (bad JSON yields an empty
// object, which fails the "kdf" test), so isSet and check then see no PIN at all.
std::optional<StoredPin> ReadStored(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024)
        return std::nullopt;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    StoredPin stored { QByteArray::fromBase64(root.value(u"salt").toString().toLatin1()),
        QByteArray::fromBase64(root.value(u"hash").toString().toLatin1()),
        root.value(u"iterations").toInt() };
    // An iteration count below a thousand is no slow hash: such a file was not written by us.
    if (root.value(u"kdf").toString() != u"pbkdf2-sha256" || stored.salt.size() < kSaltBytes
        || stored.hash.size() != kHashBytes || stored.iterations < 1000 || stored.iterations > 100'000'000)
        return std::nullopt;
    return stored;
}

QByteArray Derive(const QString& pin, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, pin.toUtf8(), salt, iterations, quint64(kHashBytes));
}

// Every byte pair is XORed into one accumulator and nothing returns early, so the time taken
// depends only on the length, not on where the bytes first differ.
bool SameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

ParentPin::ParentPin(QString userFolder, const JournalClock& clock, int iterations)
    : m_userFolder(std::move(userFolder))
    , m_clock(clock)
    , m_iterations(qMax(1000, iterations))
{
    // A missing or oversized tries file leaves the count at zero and no lock.
    QFile file(QDir(m_userFolder).filePath(TriesFileName()));
    if (!file.open(QIODevice::ReadOnly) || file.size() > 4096)
        return;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    m_wrong = std::clamp(root.value(u"wrong").toInt(), 0, kMaxTries);
    // A lock that a restart interrupted lasts on for what was left of it, at most a minute.
    const qint64 left = qint64(root.value(u"lockedUntil").toDouble()) - m_clock.nowMs();
    // Example: the file says 5 wrong with lockedUntil 90 s ahead of now, so the lock runs 60 s
    // from the steady now, the cap. A lock whose time has already passed resets the count, so the
    // next check starts with all tries.
    if (m_wrong >= kMaxTries && left > 0)
        m_lockedUntilSteady = m_clock.steadyMs() + qMin(left, kLockMs);
    else if (m_wrong >= kMaxTries)
        m_wrong = 0;
}

void ParentPin::saveTries() const
{
    const QString tries = QDir(m_userFolder).filePath(TriesFileName());
    // No wrong tries means no file, rather than a file holding zero.
    if (m_wrong == 0) {
        QFile::remove(tries);
        return;
    }
    // Steady times mean nothing after a restart, so the deadline is written as wall-clock now plus
    // the lock time still left, or 0 with no lock.
    const QJsonObject root { { u"wrong"_s, m_wrong },
        { u"lockedUntil"_s, double(m_lockedUntilSteady < 0 ? 0 : m_clock.nowMs() + lockedForMs()) } };
    // Best effort: a folder that takes no writes only loses the count across a restart.
    SaveFileAtomically(tries, QJsonDocument(root).toJson());
}

bool ParentPin::IsValidPin(const QString& pin)
{
    static const QRegularExpression digits(u"^[0-9]{4,6}$"_s);
    return digits.match(pin).hasMatch();
}

QString ParentPin::path() const
{
    return QDir(m_userFolder).filePath(FileName());
}

bool ParentPin::isSet() const
{
    return ReadStored(path()).has_value();
}

bool ParentPin::setPin(const QString& pin, QString* error)
{
    if (!IsValidPin(pin)) {
        if (error)
            *error = u"the PIN must be 4 to 6 digits"_s;
        return false;
    }
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    // Four 32-bit words from the system's secure generator fill the 16 bytes.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), kSaltBytes / 4);
    const QJsonObject root { { u"kdf"_s, u"pbkdf2-sha256"_s }, { u"iterations"_s, m_iterations },
        { u"salt"_s, QString::fromLatin1(salt.toBase64()) },
        { u"hash"_s, QString::fromLatin1(Derive(pin, salt, m_iterations).toBase64()) } };
    if (!QDir().mkpath(m_userFolder)) {
        if (error)
            *error = u"cannot make "_s + m_userFolder;
        return false;
    }
    // The hash file is written before the count is reset, so a failed write keeps both the old PIN
    // and its count.
    if (!SaveFileAtomically(path(), QJsonDocument(root).toJson(), error))
        return false;
    m_wrong = 0;
    m_lockedUntilSteady = -1;
    saveTries();
    return true;
}

qint64 ParentPin::lockedForMs() const
{
    return m_lockedUntilSteady < 0 ? 0 : qMax<qint64>(0, m_lockedUntilSteady - m_clock.steadyMs());
}

ParentPin::Result ParentPin::check(const QString& pin)
{
    // A lock whose time has run out is only cleared here, at the next check, together with its
    // count, giving a fresh set of tries.
    if (m_lockedUntilSteady >= 0) {
        if (lockedForMs() > 0)
            return Result::Locked;
        m_lockedUntilSteady = -1;
        m_wrong = 0;
    }
    const std::optional<StoredPin> stored = ReadStored(path());
    if (!stored)
        return Result::NotSet;
    // A malformed entry fails IsValidPin before any derivation and is counted as a wrong try.
    if (IsValidPin(pin) && SameBytes(Derive(pin, stored->salt, stored->iterations), stored->hash)) {
        if (m_wrong > 0) {
            m_wrong = 0;
            saveTries();
        }
        return Result::Right;
    }
    // The fifth wrong try in a row still returns Wrong but starts the lock; the next call returns
    // Locked.
    if (++m_wrong >= kMaxTries)
        m_lockedUntilSteady = m_clock.steadyMs() + kLockMs;
    saveTries();
    return Result::Wrong;
}

} // namespace lumoro
