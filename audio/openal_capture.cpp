/*
 * Enumerates OpenAL capture devices as recording inputs and runs at most one capture thread, which
 * pulls 44100 Hz 16-bit stereo blocks and hands them to a callback after scaling them by the
 * active input's level. The constructor builds the input list, enables the default device (or the
 * first one when none matches) and opens the default device once to learn whether capture works at
 * all. start opens the first enabled input and starts run; run ends on a stop request or a false
 * answer from the callback, then closes the device and clears m_running. m_level is atomic because
 * setLevel writes it on the UI thread while run reads it once per block.
 */
#include "audio/openal_capture.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

constexpr ALCuint kRecordRate = 44100;
constexpr ALCsizei kCaptureBufferFrames = 44100; // one second of slack for the capture thread

// A null list gives an empty result.
QStringList DeviceList(const ALCchar* list)
{
    QStringList names;
    // OpenAL lists devices as strings one after the other, ended by an empty one.
    for (const ALCchar* p = list; p && *p; p += std::char_traits<char>::length(p) + 1)
        names.append(QString::fromUtf8(p));
    return names;
}

} // namespace

RecordInputKind RecordInputKindFromName(const QString& name)
{
    const QString n = name.toLower();
    // The line-in check comes first, so a name holding both markers, such as "monitor of line
    // out", counts as LineIn.
    if (n.contains(u"line"_s) || n.contains(u"线路"_s))
        return RecordInputKind::LineIn;
    for (const QString& other : { u"monitor of"_s, u"loopback"_s, u"stereo mix"_s, u"what u hear"_s }) {
        if (n.contains(other))
            return RecordInputKind::Wave;
    }
    // Any name without a known marker falls through to Microphone.
    return RecordInputKind::Microphone;
}

void ApplyRecordLevel(qint16* samples, qint64 count, float level)
{
    // A NaN or infinite level counts as full level; e.g. 2.0 clamps to 1 and leaves the samples
    // untouched.
    const float gain = std::clamp(std::isfinite(level) ? level : 1.0f, 0.0f, 1.0f);
    if (gain >= 1.0f)
        return;
    for (qint64 i = 0; i < count; ++i)
        samples[i] = static_cast<qint16>(std::lround(samples[i] * gain));
}

OpenAlCapture::OpenAlCapture()
{
    m_deviceNames = DeviceList(alcGetString(nullptr, ALC_CAPTURE_DEVICE_SPECIFIER));
    if (m_deviceNames.isEmpty())
        return;
    const QString defaultName
        = QString::fromUtf8(alcGetString(nullptr, ALC_CAPTURE_DEFAULT_DEVICE_SPECIFIER));
    for (const QString& name : std::as_const(m_deviceNames)) {
        RecordInput input;
        input.name = name;
        input.kind = RecordInputKindFromName(name);
        input.enabled = name == defaultName;
        m_inputs.append(input);
    }
    // Guarantees one enabled input whenever any device exists, so start has something to open.
    if (std::none_of(m_inputs.cbegin(), m_inputs.cend(), [](const RecordInput& i) { return i.enabled; }))
        m_inputs.first().enabled = true;

    // Availability comes from opening the default capture device once; the named inputs are not
    // tried here.
    if (ALCdevice* probe
        = alcCaptureOpenDevice(nullptr, kRecordRate, AL_FORMAT_STEREO16, kCaptureBufferFrames)) {
        alcCaptureCloseDevice(probe);
        m_available = true;
    }
}

OpenAlCapture::~OpenAlCapture()
{
    stop();
}

bool OpenAlCapture::setEnabled(int index, bool enabled)
{
    if (index < 0 || index >= m_inputs.size())
        return false;
    // Has no effect on a running recording; the next start reads the enabled flags again.
    m_inputs[index].enabled = enabled;
    return true;
}

bool OpenAlCapture::setLevel(int index, float level)
{
    if (index < 0 || index >= m_inputs.size() || !std::isfinite(level))
        return false;
    m_inputs[index].level = std::clamp(level, 0.0f, 1.0f);
    const auto active
        = std::find_if(m_inputs.cbegin(), m_inputs.cend(), [](const RecordInput& i) { return i.enabled; });
    // Only the first enabled input is the one start records from, so only its level reaches the
    // running thread. With no input enabled, active is the end, whose distance equals the list
    // size and never matches a valid index.
    if (active - m_inputs.cbegin() == index)
        m_level = m_inputs[index].level;
    return true;
}

bool OpenAlCapture::start(RecordCallback callback)
{
    if (!m_available || !callback || m_running)
        return false;
    // A thread that ended by itself is still joinable, and assigning a new std::thread over a
    // joinable one terminates the program, so it is joined here.
    if (m_thread.joinable())
        m_thread.join(); // the last recording ended from its callback
    const auto input
        = std::find_if(m_inputs.cbegin(), m_inputs.cend(), [](const RecordInput& i) { return i.enabled; });
    if (input == m_inputs.cend())
        return false;
    ALCdevice* device = alcCaptureOpenDevice(
        input->name.toUtf8().constData(), kRecordRate, AL_FORMAT_STEREO16, kCaptureBufferFrames);
    if (!device)
        return false;
    alcCaptureStart(device);
    m_level = input->level;
    // Cleared before the thread starts, since a previous stop() leaves it set.
    m_stopRequested = false;
    m_running = true;
    m_thread = std::thread(&OpenAlCapture::run, this, device, std::move(callback));
    return true;
}

void OpenAlCapture::stop()
{
    // When nothing runs, the flag just stays set until the next start clears it.
    m_stopRequested = true;
    if (m_thread.joinable())
        m_thread.join();
}

void OpenAlCapture::run(void* handle, RecordCallback callback)
{
    auto* device = static_cast<ALCdevice*>(handle);
    std::vector<qint16> block;
    while (!m_stopRequested) {
        ALCint frames = 0;
        alcGetIntegerv(device, ALC_CAPTURE_SAMPLES, 1, &frames);
        if (frames <= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        // Two interleaved samples per frame, stereo.
        block.resize(static_cast<size_t>(frames) * 2);
        alcCaptureSamples(device, block.data(), frames);
        ApplyRecordLevel(block.data(), static_cast<qint64>(block.size()), m_level);
        if (!callback(block.data(), frames))
            break;
    }
    alcCaptureStop(device);
    alcCaptureCloseDevice(device);
    // Set only after the device is closed, so a start that sees false can reopen capture.
    m_running = false;
}

} // namespace lumoro
