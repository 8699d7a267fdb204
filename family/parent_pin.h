#pragma once
// The parent's PIN that guards the parent corner, the removal of a pupil and extra time. It is kept
// only as a salted hash from a slow key derivation (PBKDF2-HMAC-SHA256, docs/family.md says why),
// never in the clear and never in the log. Five wrong PINs in a row lock it for a minute, on the
// steady clock, so that setting the system time does not shorten the wait.
//
// A forgotten PIN is reset by deleting the file FileName() in the user's data folder: the program
// then asks for a new PIN, as on first use. There is no other way round it.

#include "journal/clock.h"

#include <QByteArray>
#include <QString>

namespace lumoro {

class ParentPin
{
public:
    static QString FileName() { return QStringLiteral("parent-pin.json"); }
    static QString TriesFileName() { return QStringLiteral("parent-pin-tries.json"); }
    // A guess costs about a fifth of a second on a plain PC; 10^6 PINs then take days, not seconds.
    static constexpr int kIterations = 310'000;
    static constexpr int kMaxTries = 5;
    static constexpr qint64 kLockMs = 60'000;

    // `iterations` applies to a PIN set from now on; a stored PIN keeps the count it was hashed with.
    ParentPin(QString userFolder, const JournalClock& clock, int iterations = kIterations);

    // 4 to 6 digits.
    static bool IsValidPin(const QString& pin);

    bool isSet() const;
    // Sets a new PIN: on first use, or after check() said Right. False when the PIN is not 4 to 6
    // digits or the file could not be written (*error says which, without the PIN).
    bool setPin(const QString& pin, QString* error = nullptr);

    enum class Result { Right, Wrong, Locked, NotSet };
    Result check(const QString& pin);
    // How long the lock still lasts; 0 when not locked.
    qint64 lockedForMs() const;
    int triesLeft() const { return kMaxTries - m_wrong; }

private:
    QString path() const;
    void saveTries() const;

    QString m_userFolder;
    const JournalClock& m_clock;
    int m_iterations;
    int m_wrong = 0;
    qint64 m_lockedUntilSteady = -1;
};

} // namespace lumoro
