/*
 * Keeps the pupils in memory and in a JSON file in the user's data folder, with the first pupil
 * always at the front, even when the file is missing or lacks it. load rebuilds the list, dropping
 * entries whose ids are not 1 to 32 lowercase letters or digits and repeated ids, and repairs
 * names and avatars. Each change works on a copy of the list, saves the whole copy through save
 * and only then replaces m_pupils, so a failed write leaves memory as it was. dataFolder maps an
 * id to a folder, and remove deletes that folder only after the shorter list is saved.
 */
#include "family/pupils.h"

#include "content/atomic_file.h"
#include "family/avatars.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// The entry the registry starts with and falls back to, with a default name until a parent renames
// it.
Pupil FirstPupil()
{
    return { PupilRegistry::FirstPupilId(), u"第一个孩子"_s, 0, 0 };
}

// Indices outside 0 to kAvatarCount - 1 become 0; for example -1 and 99 both give 0.
int CleanAvatar(int avatar)
{
    return avatar >= 0 && avatar < kAvatarCount ? avatar : 0;
}

void SetError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

PupilRegistry::PupilRegistry(QString userFolder)
    : m_userFolder(std::move(userFolder))
    , m_pupils { FirstPupil() }
{ }

bool PupilRegistry::IsValidId(const QString& id)
{
    static const QRegularExpression plain(u"^[a-z0-9]{1,32}$"_s);
    return plain.match(id).hasMatch();
}

void PupilRegistry::load(QString* error)
{
    // Reset first, so every early return below leaves the first pupil alone rather than an older
    // list.
    m_pupils = { FirstPupil() };
    QFile file(QDir(m_userFolder).filePath(FileName()));
    // A missing file is the ordinary first run and sets no error.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly) || file.size() > 1024 * 1024) {
        SetError(error, u"cannot read "_s + file.fileName());
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!document.isObject()) {
        SetError(error, u"damaged "_s + file.fileName() + u": "_s + parseError.errorString());
        return;
    }
    // A missing or non-array "pupils" key gives no entries, leaving only the first pupil.
    for (const QJsonValue& value : document.object().value(u"pupils").toArray()) {
        const QJsonObject entry = value.toObject();
        Pupil pupil { entry.value(u"id").toString(), entry.value(u"name").toString().trimmed(),
            CleanAvatar(entry.value(u"avatar").toInt()), qint64(entry.value(u"created").toDouble()) };
        // For any other id the earliest entry wins and later ones are skipped; the first pupil's
        // id always passes, and each of its entries overwrites the front, so its last entry in the
        // file wins.
        if (!IsValidId(pupil.id) || (!isFirst(pupil.id) && find(pupil.id)))
            continue;
        if (pupil.name.isEmpty())
            pupil.name = FirstPupil().name;
        // Names from the file are cut to kMaxNameLength characters but, unlike CleanName, not
        // simplified.
        pupil.name.truncate(kMaxNameLength);
        if (isFirst(pupil.id))
            m_pupils.front() = pupil;
        else
            m_pupils.append(pupil);
    }
}

std::optional<Pupil> PupilRegistry::find(const QString& id) const
{
    for (const Pupil& pupil : m_pupils) {
        if (pupil.id == id)
            return pupil;
    }
    return std::nullopt;
}

QString PupilRegistry::dataFolder(const QString& id) const
{
    if (isFirst(id))
        return m_userFolder;
    // An id that fails IsValidId gives an empty string, so it never becomes a path; "pff" gives
    // "<user>/pupils/pff".
    if (!IsValidId(id))
        return {};
    return QDir(m_userFolder).filePath(u"pupils/"_s + id);
}

QString PupilRegistry::progressFolder(const QString& id) const
{
    return isFirst(id) ? QString() : dataFolder(id);
}

std::optional<QString> PupilRegistry::CleanName(const QString& name, QString* error)
{
    // simplified trims and collapses inner whitespace, so "  小  美 " becomes "小 美"; the length
    // limit applies to that cleaned text.
    const QString clean = name.simplified();
    if (clean.isEmpty() || clean.size() > kMaxNameLength) {
        SetError(error, u"name empty or too long"_s);
        return std::nullopt;
    }
    return clean;
}

std::optional<QString> PupilRegistry::add(const QString& name, int avatar, qint64 nowMs, QString* error)
{
    const std::optional<QString> clean = CleanName(name, error);
    if (!clean)
        return std::nullopt;
    QString id;
    // The id is "p" plus a random 32-bit number in lowercase hex, e.g. 255 gives "pff", which
    // always passes IsValidId; a clash with a listed id draws again.
    do {
        id = u"p"_s + QString::number(QRandomGenerator::global()->generate(), 16);
    } while (find(id));
    QList<Pupil> pupils = m_pupils;
    pupils.append({ id, *clean, CleanAvatar(avatar), nowMs });
    // A failed write returns nullopt with m_pupils untouched.
    if (!save(pupils, error))
        return std::nullopt;
    m_pupils = pupils;
    return id;
}

bool PupilRegistry::rename(const QString& id, const QString& name, QString* error)
{
    const std::optional<QString> clean = CleanName(name, error);
    if (!clean)
        return false;
    return changePupil(
        id, [&](Pupil& pupil) { pupil.name = *clean; }, error);
}

bool PupilRegistry::setAvatar(const QString& id, int avatar, QString* error)
{
    return changePupil(
        id, [&](Pupil& pupil) { pupil.avatar = CleanAvatar(avatar); }, error);
}

bool PupilRegistry::changePupil(const QString& id, const std::function<void(Pupil&)>& change, QString* error)
{
    QList<Pupil> pupils = m_pupils;
    const auto pupil = std::find_if(pupils.begin(), pupils.end(), [&](const Pupil& p) { return p.id == id; });
    if (pupil == pupils.end()) {
        SetError(error, u"no such pupil"_s);
        return false;
    }
    change(*pupil);
    if (!save(pupils, error))
        return false;
    m_pupils = pupils;
    return true;
}

bool PupilRegistry::remove(const QString& id, QString* error)
{
    // The first pupil and unknown ids both get the same refusal.
    if (isFirst(id) || !find(id)) {
        SetError(error, u"this pupil cannot be removed"_s);
        return false;
    }
    QList<Pupil> pupils = m_pupils;
    pupils.removeIf([&](const Pupil& pupil) { return pupil.id == id; });
    // The list first: a folder left behind by a failed delete is only disk space, while a listed
    // pupil without a folder would start again from nothing without a word.
    if (!save(pupils, error))
        return false;
    m_pupils = pupils;
    const QString folder = dataFolder(id);
    const QFileInfo info(folder);
    // A symbolic link where the folder should be is removed as a link, leaving its target alone; a
    // folder that never existed counts as removed. On false the list is already saved without the
    // pupil.
    const bool removed
        = info.isSymLink() ? QFile::remove(folder) : (!info.exists() || QDir(folder).removeRecursively());
    if (!removed)
        SetError(error, u"could not delete all of "_s + folder);
    return removed;
}

// The whole list is written each time; the folder is made first because on the first change it may
// not exist yet, and createdMs goes out as a double since JSON numbers are doubles.
bool PupilRegistry::save(const QList<Pupil>& pupils, QString* error)
{
    QJsonArray list;
    for (const Pupil& pupil : pupils) {
        list.append(QJsonObject { { u"id"_s, pupil.id }, { u"name"_s, pupil.name },
            { u"avatar"_s, pupil.avatar }, { u"created"_s, double(pupil.createdMs) } });
    }
    const QJsonObject root { { u"version"_s, 1 }, { u"pupils"_s, list } };
    if (!QDir().mkpath(m_userFolder)) {
        SetError(error, u"cannot make "_s + m_userFolder);
        return false;
    }
    return SaveFileAtomically(QDir(m_userFolder).filePath(FileName()), QJsonDocument(root).toJson(), error);
}

} // namespace lumoro
