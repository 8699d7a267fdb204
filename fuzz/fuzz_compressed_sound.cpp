// Compressed lesson sounds: any bytes as the zlib stream, and any bytes compressed and inflated
// again.
#include "content/content_limits.h"
#include "fuzz/fuzz_support.h"
#include "lessons/compressed_sound.h"

#include <zlib.h>

using namespace lumoro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::Bytes(data, size);
    // Any input, valid or not, must inflate to no more than the default cap, and to no more than
    // an explicit cap of 1000 bytes.
    fuzz::Check(InflateSoundBytes(bytes).size() <= limits::kMaxInflatedSoundBytes, "an inflated sound is capped");
    fuzz::Check(InflateSoundBytes(bytes, 1000).size() <= 1000, "an inflated sound is capped");

    // compressBound gives the worst-case size. compress lowers packedSize to the real length, and
    // the buffer is then cut to it.
    uLongf packedSize = compressBound(uLong(size));
    QByteArray packed(qsizetype(packedSize), '\0');
    fuzz::Check(compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, data, uLong(size)) == Z_OK,
        "zlib compresses");
    packed.resize(qsizetype(packedSize));
    fuzz::Check(InflateSoundBytes(packed) == bytes, "a stored sound inflates to what was stored");
    return 0;
}
