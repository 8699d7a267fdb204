#pragma once
// The state the whole program shares, in one object owned by the main window and handed to every
// window it creates. There are no other program-wide variables and no singletons: a test builds a
// ProgramState of its own (with a ScriptedPrompt, a fake audio engine, a SkippedPause and a seeded
// Random) and any window on it.

#include "audio/audio_engine.h"
#include "content/course_tree.h"
#include "content/ini_file.h"
#include "content/random.h"
#include "content/textbook_settings.h"
#include "content/word_file.h"
#include "lessons/compressed_sound.h"
#include "lessons/order_sentences.h"

#include <QString>

#include <memory>

class QWidget;

namespace lumoro {

class Pause;
class Prompt;

// The services every window uses, owned by whoever starts the program (main(), or a test).
struct Services
{
    Prompt& prompt;
    AudioEngine& audio;
    Random& random;
    Pause& pause;
};

// What other windows may ask of the main window.
class MainWindowHost
{
public:
    virtual ~MainWindowHost() = default;

    virtual QWidget* mainWindowWidget() = 0;

    // Moves the main window out of sight while a window opened in its place is shown: its left
    // edge becomes -left - offset (5000, or 8000 for the new-word practice). Where the window
    // system does not let a program place its windows (Wayland) it is hidden instead. When
    // `openedWindow` is given, the main window comes back by itself once that window closes.
    // Parking a parked main window does nothing.
    virtual void ParkMainWindow(int offset, QWidget* openedWindow = nullptr) = 0;
    // Brings a parked main window back to where it was (the same formula again); nothing when it
    // is not parked, so the opened window and the main window may both call it.
    virtual void UnparkMainWindow() = 0;
    virtual bool isMainWindowParked() const = 0;

    // The no-words check of the word activities: true when the selected lesson has words;
    // otherwise closes the embedded windows, shows the "no words" panel and tells the pupil
    // (message title `title`, "学习说明！" for most activities) and returns false.
    virtual bool CheckLessonWords(const QString& title) = 0;
};

struct ProgramState
{
    ProgramState(const Services& services, const QString& programFolder);

    Services services;
    Prompt& prompt() const { return services.prompt; }
    AudioEngine& audio() const { return services.audio; }
    Random& random() const { return services.random; }
    Pause& pause() const { return services.pause; }

    // The folder of the executable, with a trailing "/"; Data/ lies in it.
    QString programFolder;
    // <programFolder>Data/<relative>, letter case resolved against the disk; empty when a part of
    // relative is no plain name or the path would lead out of Data/ (JoinContentPath).
    QString dataPath(const QString& relative) const;

    // --- The current edition (replaced in full by every load) ------------------------------
    QString settingsCode;
    TextbookSettings edition;
    GradeStart gradeStart; // before the first load: "3", start volume 5
    std::shared_ptr<const IniFile> settingsFile; // for the per-volume page labels
    QList<AvailableVolume> volumes() const { return AvailableVolumes(gradeStart); }
    QString editionCode() const { return edition.EditionCode(); }

    // --- The selected lesson (replaced by every lesson selection) ---------------------------
    LessonContext lesson;
    LessonWordLists words;
    FillerWords fillers;
    // The sound file of a word or meaning of the current edition.
    QString wordSoundPath(const QString& text) const;

    // --- Machine and shared buffers ---------------------------------------------------------
    bool RecordingAvailable = false;
    QString MovieBaseDir;
    // The lesson sound the lesson windows play, and the word-order game's sentences.
    SharedSoundBuffer soundBuffer;
    OrderSentencePool orderSentences;
    // The one program-wide playback channel: a new word, sentence or effect cuts the one before.
    AudioChannel CurrentSound = 0;

    MainWindowHost* mainWindow = nullptr;

    // The pupil's remembered choices (pupil_settings.h); tests point it into their scratch folder.
    QString pupilSettingsFile;
};

} // namespace lumoro
