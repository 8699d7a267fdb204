#pragma once
// Recording from OpenAL capture devices: each capture device is one recording input.
//
// Recording runs at 44100 Hz, 2 channels, 16-bit on a thread of its own, which hands each block
// to the callback after applying the input's level (capture devices have no level control that
// OpenAL could reach). Inputs and levels are set from the UI thread.

#include "audio/audio_engine.h"

#include <QList>
#include <QStringList>

#include <atomic>
#include <thread>

namespace lumoro {

// What a capture device is, judged from its description; a device that works but says nothing
// useful about itself is taken for a microphone.
RecordInputKind RecordInputKindFromName(const QString& name);

// Scales 16-bit samples by `level` (0..1, clamped).
void ApplyRecordLevel(qint16* samples, qint64 count, float level);

class OpenAlCapture
{
public:
    OpenAlCapture();
    ~OpenAlCapture();
    OpenAlCapture(const OpenAlCapture&) = delete;
    OpenAlCapture& operator=(const OpenAlCapture&) = delete;

    bool available() const { return m_available; }
    QList<RecordInput> inputs() const { return m_inputs; }
    bool setEnabled(int index, bool enabled);
    bool setLevel(int index, float level);

    // Records from the first enabled input until the callback returns false or stop() is
    // called. False when nothing can record or a recording is already running.
    bool start(RecordCallback callback);
    // Waits for the capture thread; never call it from the callback.
    void stop();

private:
    void run(void* device, RecordCallback callback);

    QList<RecordInput> m_inputs;
    QStringList m_deviceNames;
    bool m_available = false;
    std::thread m_thread;
    std::atomic<bool> m_stopRequested { false };
    std::atomic<bool> m_running { false };
    std::atomic<float> m_level { 1.0f };
};

} // namespace lumoro
