#include "audio/sound_decoder.h"

#include "audio/sound_limits.h"

#include <QFile>
#include <QLoggingCategory>

#include <algorithm>
#include <cstring>
#include <sndfile.h>
#include <vector>

namespace lumoro {

namespace {

Q_LOGGING_CATEGORY(lcSound, "lumoro.sound")

// Reads sound-file bytes held in memory for libsndfile.
struct MemorySource
{
    std::shared_ptr<const QByteArray> bytes;
    sf_count_t position = 0;

    static sf_count_t length(void* user) { return static_cast<MemorySource*>(user)->bytes->size(); }

    static sf_count_t seek(sf_count_t offset, int whence, void* user)
    {
        auto* self = static_cast<MemorySource*>(user);
        const sf_count_t size = self->bytes->size();
        sf_count_t target = offset;
        if (whence == SEEK_CUR)
            target += self->position;
        else if (whence == SEEK_END)
            target += size;
        if (target < 0 || target > size)
            return -1;
        self->position = target;
        return target;
    }

    static sf_count_t read(void* out, sf_count_t count, void* user)
    {
        auto* self = static_cast<MemorySource*>(user);
        const sf_count_t n = std::clamp<sf_count_t>(self->bytes->size() - self->position, 0, count);
        if (n > 0)
            std::memcpy(out, self->bytes->constData() + self->position, static_cast<size_t>(n));
        self->position += n;
        return n;
    }

    static sf_count_t write(const void*, sf_count_t, void*) { return 0; }
    static sf_count_t tell(void* user) { return static_cast<MemorySource*>(user)->position; }
};

// mpg123 restarts decoding a few MPEG frames before a seek target, which is not enough for the
// bit reservoir of low-rate mono files: up to half a second after the target comes out silent.
// Seeking this many MPEG frames earlier and decoding forward gives exact samples.
constexpr qint64 kMpegPrerollFrames = 32;

constexpr qint64 kDiscardBlockFrames = 4096;

} // namespace

struct SoundDecoder::Impl
{
    SNDFILE* file = nullptr;
    SF_INFO info {};
    std::unique_ptr<MemorySource> memory;
    SF_VIRTUAL_IO io { &MemorySource::length, &MemorySource::seek, &MemorySource::read, &MemorySource::write,
        &MemorySource::tell };
    std::vector<qint16> scratch;

    ~Impl()
    {
        if (file)
            sf_close(file);
    }

    bool isMpeg() const { return (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG; }

    qint64 mpegPreroll() const
    {
        const qint64 samplesPerMpegFrame = info.samplerate >= 32000 ? 1152 : 576;
        return kMpegPrerollFrames * samplesPerMpegFrame;
    }
};

SoundDecoder::SoundDecoder(std::unique_ptr<Impl> impl)
    : d(std::move(impl))
{ }

SoundDecoder::~SoundDecoder() = default;

std::unique_ptr<SoundDecoder> SoundDecoder::openFile(const QString& path)
{
    auto impl = std::make_unique<Impl>();
    impl->file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &impl->info);
    return finishOpen(std::move(impl), path);
}

std::unique_ptr<SoundDecoder> SoundDecoder::openMemory(std::shared_ptr<const QByteArray> bytes)
{
    if (!bytes || bytes->isEmpty())
        return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->memory = std::make_unique<MemorySource>();
    impl->memory->bytes = std::move(bytes);
    impl->file = sf_open_virtual(&impl->io, SFM_READ, &impl->info, impl->memory.get());
    return finishOpen(std::move(impl), QStringLiteral("<sound in memory>"));
}

std::unique_ptr<SoundDecoder> SoundDecoder::finishOpen(std::unique_ptr<Impl> impl, const QString& origin)
{
    if (!impl->file)
        return nullptr;
    const SF_INFO& info = impl->info;
    // Every buffer of a stream is sized from these figures: they are checked before any is made.
    if (!limits::SoundHeaderIsSane(info.samplerate, info.channels, info.frames)) {
        qCWarning(lcSound).noquote() << "sound refused, its header is out of bounds:" << origin << "rate"
                                     << info.samplerate << "channels" << info.channels << "frames"
                                     << info.frames;
        return nullptr;
    }
    // MP3 samples may overshoot full scale; clip them rather than let them wrap around.
    sf_command(impl->file, SFC_SET_CLIPPING, nullptr, SF_TRUE);

    std::unique_ptr<SoundDecoder> decoder(new SoundDecoder(std::move(impl)));
    // A file whose header reads but whose first samples do not decode is as good as missing.
    std::vector<qint16> probe(static_cast<size_t>(256 * decoder->channels()));
    if (decoder->read(probe.data(), 256) <= 0 || !decoder->seek(0))
        return nullptr;
    return decoder;
}

int SoundDecoder::channels() const
{
    return d->info.channels;
}

int SoundDecoder::sampleRate() const
{
    return d->info.samplerate;
}

qint64 SoundDecoder::frames() const
{
    return d->info.frames;
}

qint64 SoundDecoder::read(qint16* out, qint64 maxFrames)
{
    if (maxFrames <= 0)
        return 0;
    const sf_count_t n = sf_readf_short(d->file, out, maxFrames);
    return n > 0 ? n : 0;
}

bool SoundDecoder::seek(qint64 frame)
{
    if (frame < 0)
        return false;
    const qint64 preroll = d->isMpeg() ? std::min(frame, d->mpegPreroll()) : 0;
    const qint64 from = frame - preroll;
    if (sf_seek(d->file, from, SEEK_SET) != from)
        return false;
    if (preroll == 0)
        return true;
    d->scratch.resize(static_cast<size_t>(kDiscardBlockFrames * channels()));
    for (qint64 left = preroll; left > 0;) {
        const qint64 n = read(d->scratch.data(), std::min(left, kDiscardBlockFrames));
        if (n <= 0)
            return false;
        left -= n;
    }
    return true;
}

} // namespace lumoro
