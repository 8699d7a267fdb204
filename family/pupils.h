#pragma once
// The pupils who learn on this PC. The first pupil is the one the program always had: its progress
// stays where it always was (the word files' own folder or the user's copies) and its data folder is
// the user's data folder itself. Every further pupil gets `<user data>/pupils/<id>/` for its
// journal, heat maps, range choices and word-file copies.
//
// The list is a small JSON file in the user's data folder, replaced whole on every change. The file
// is data: an id it names that is no plain short name is dropped, so no entry can lead a read or a
// delete outside the pupils' folder.

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace lumoro {

struct Pupil
{
    QString id;
    QString name;
    int avatar = 0; // family/avatars.h
    qint64 createdMs = 0;

    bool operator==(const Pupil&) const = default;
};

class PupilRegistry
{
public:
    static QString FileName() { return QStringLiteral("pupils.json"); }
    static QString FirstPupilId() { return QStringLiteral("first"); }
    static constexpr int kMaxNameLength = 20;

    // `userFolder`: the user's data folder (UserProgressFolder() in the program).
    explicit PupilRegistry(QString userFolder);

    // Reads the list; a missing or damaged file gives the first pupil alone. *error says what was wrong.
    void load(QString* error = nullptr);

    const QList<Pupil>& pupils() const { return m_pupils; }
    std::optional<Pupil> find(const QString& id) const;
    bool isFirst(const QString& id) const { return id == FirstPupilId(); }

    // The folder of a pupil's own data: the user's data folder for the first pupil.
    QString dataFolder(const QString& id) const;
    // The folder the progress store keeps a further pupil's word-file copies in; empty for the first
    // pupil, whose copies stay where they are today.
    QString progressFolder(const QString& id) const;

    // Each change is saved at once; false (the list unchanged) when the name is empty or too long,
    // the id unknown, or the file could not be written (*error says which).
    std::optional<QString> add(const QString& name, int avatar, qint64 nowMs, QString* error = nullptr);
    bool rename(const QString& id, const QString& name, QString* error = nullptr);
    bool setAvatar(const QString& id, int avatar, QString* error = nullptr);
    // Removes a further pupil with its data folder (the first pupil's progress is never deleted).
    // The caller asks for the parent's PIN first.
    bool remove(const QString& id, QString* error = nullptr);

    static bool IsValidId(const QString& id);

private:
    // Applies change to the pupil of that id and saves the list; the list stays as it was when
    // there is no such pupil or the save fails.
    bool changePupil(const QString& id, const std::function<void(Pupil&)>& change, QString* error);
    bool save(const QList<Pupil>& pupils, QString* error);
    static std::optional<QString> CleanName(const QString& name, QString* error);

    QString m_userFolder;
    QList<Pupil> m_pupils;
};

} // namespace lumoro
