// The sound decoder on any bytes as a sound file in memory: open, decode, seek, decode again.
#include "audio/sound_decoder.h"
#include "fuzz/fuzz_support.h"

#include <vector>

using namespace lumoro;

namespace {

// Decodes at most this many frames per input: enough to cross many MPEG frames, little enough to
// keep each input quick.
constexpr qint64 kMostFrames = 1 << 18;

qint64 decode(SoundDecoder& decoder, qint64 most)
{
    std::vector<qint16> block(size_t(4096 * decoder.channels()));
    qint64 total = 0;
    while (total < most) {
        const qint64 n = decoder.read(block.data(), 4096);
        fuzz::Check(n >= 0 && n <= 4096, "a read gives at most what was asked");
        if (n == 0)
            break;
        total += n;
    }
    return total;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<SoundDecoder> decoder
        = SoundDecoder::openMemory(std::make_shared<const QByteArray>(fuzz::Bytes(data, size)));
    if (!decoder)
        return 0;
    fuzz::Check(decoder->channels() >= 1 && decoder->channels() <= 2 && decoder->sampleRate() > 0,
        "an opened sound has one or two channels and a rate");
    decode(*decoder, kMostFrames);
    const qint64 middle = std::min(decoder->frames() / 2, kMostFrames);
    if (decoder->seek(middle))
        decode(*decoder, 4096);
    decoder->seek(0);
    decode(*decoder, 4096);
    return 0;
}
