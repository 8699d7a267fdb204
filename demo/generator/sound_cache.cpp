/*
 * Caches speech WAVs and MP3s under the SHA-1 of a recipe string built from everything that shapes
 * the output. A changed text, voice, speed, sound or bit rate therefore gets a new key. Each kind
 * works in two steps. Add calls compute keys and queue only files not yet on disk. Then synthesize
 * or encode runs the queued programs in parallel, writing to tmp/, and renames the results into
 * speech/ or mp3/ only after every job succeeded. speech() reads and trims a WAV once and keeps it
 * in memory, while mp3() reads the file on each call.
 */
#include "demo/generator/sound_cache.h"

#include "demo/generator/demo_error.h"
#include "demo/generator/output_tree.h"
#include "demo/generator/process_pool.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace lumoro::demo {

namespace {

// Bump when the way sounds are made changes, so that old cached files are not reused.
constexpr auto kRecipe = "lumoro-demo-sound-1";

QString hashKey(const QByteArray& recipe)
{
    return QString::fromLatin1(QCryptographicHash::hash(recipe, QCryptographicHash::Sha1).toHex());
}

void ensureDir(const QString& path)
{
    if (!QDir().mkpath(path))
        throw DemoError(u"cannot create the folder "_s + path);
}

void renameInto(const QString& from, const QString& to)
{
    QFile::remove(to);
    if (!QFile::rename(from, to))
        throw DemoError(u"cannot move "_s + from + u" to "_s + to);
}

// espeak-ng leaves a few hundred milliseconds of silence around the speech; lesson sounds set
// their own pauses, so the ends are cut down to a short margin.
Pcm trimmed(Pcm pcm)
{
    // Samples above 150 in magnitude count as sound. An all-quiet sound comes back unchanged.
    // Otherwise 40 ms (882 samples at 22050 Hz) is kept before the first and after the last loud
    // sample, clamped to the ends.
    constexpr int kThreshold = 150;
    const auto loud = [](qint16 s) { return std::abs(int(s)) > kThreshold; };
    const auto first = std::find_if(pcm.samples.begin(), pcm.samples.end(), loud);
    if (first == pcm.samples.end())
        return pcm;
    // base() of the reverse iterator is one past the last loud sample, so the range from first to
    // last covers every loud sample.
    const auto last = std::find_if(pcm.samples.rbegin(), pcm.samples.rend(), loud).base();
    const auto margin = std::ptrdiff_t(pcm.sampleRate * 0.04);
    const auto from = std::max(pcm.samples.begin(), first - margin);
    const auto to = std::min(pcm.samples.end(), last + margin);
    pcm.samples = std::vector<qint16>(from, to);
    return pcm;
}

} // namespace

SoundCache::SoundCache(const QString& cacheDir)
    : m_dir(cacheDir)
{
    ensureDir(m_dir + u"/speech"_s);
    ensureDir(m_dir + u"/mp3"_s);
    ensureDir(m_dir + u"/tmp"_s);
}

QString SoundCache::speechPath(const QString& key) const
{
    return m_dir + u"/speech/"_s + key + u".wav"_s;
}

QString SoundCache::mp3Path(const QString& key) const
{
    return m_dir + u"/mp3/"_s + key + u".mp3"_s;
}

QString SoundCache::addSpeech(const Speech& speech)
{
    // Changing kRecipe, the voice, the speed or the text changes the key, which leaves old files
    // unused.
    const QString key = hashKey(QByteArray(kRecipe) + "|espeak-ng|" + speech.voice.toUtf8() + '|'
        + QByteArray::number(speech.speed) + '|' + speech.text.toUtf8());
    // A duplicate text maps to the same hash entry, so each distinct speech is queued once.
    if (!QFileInfo::exists(speechPath(key)))
        m_speeches.insert(key, speech);
    return key;
}

void SoundCache::synthesize(int parallel)
{
    QList<ProcessJob> jobs;
    QStringList keys = m_speeches.keys();
    keys.sort(); // the same order on every run
    for (const QString& key : keys) {
        const Speech& speech = m_speeches[key];
        const QString temporary = m_dir + u"/tmp/"_s + key + u".wav"_s;
        jobs.append({ u"espeak-ng"_s,
            { u"-v"_s, speech.voice, u"-s"_s, QString::number(speech.speed), u"-b"_s, u"1"_s, u"-w"_s,
                temporary, u"--stdin"_s },
            speech.text.toUtf8(), { temporary } });
    }
    // If any job fails, this throws before the renames. speech/ then gains no file from this
    // batch, and the queue is left in place.
    RunProcessJobs(jobs, parallel);
    for (const QString& key : keys)
        renameInto(m_dir + u"/tmp/"_s + key + u".wav"_s, speechPath(key));
    m_spoken += int(keys.size());
    m_speeches.clear();
}

Pcm SoundCache::speech(const QString& key)
{
    auto it = m_speechMemo.constFind(key);
    // Read and trimmed only on the first request per key. ReadWav throws if the key's file was
    // never synthesised.
    if (it == m_speechMemo.cend())
        it = m_speechMemo.insert(key, trimmed(ReadWav(speechPath(key))));
    return *it;
}

QString SoundCache::addMp3(const Pcm& pcm, int kbps)
{
    const QByteArray wav = WavBytes(pcm);
    // The key covers the whole WAV, header included, plus the bit rate. Identical sounds at the
    // same kbps share one MP3.
    const QString key = hashKey(QByteArray(kRecipe) + "|lame|" + QByteArray::number(kbps) + '|'
        + QCryptographicHash::hash(wav, QCryptographicHash::Sha1));
    // A key already on disk or already queued writes nothing. Otherwise the WAV is written to tmp/
    // now, for lame to read in encode().
    if (QFileInfo::exists(mp3Path(key)) || m_encodings.contains(key))
        return key;
    const QString wavPath = m_dir + u"/tmp/"_s + key + u".wav"_s;
    WriteWholeFile(wavPath, wav);
    m_encodings.insert(key, { wavPath, kbps, wav.size() });
    return key;
}

void SoundCache::encode(int parallel)
{
    QStringList keys = m_encodings.keys();
    // The longest first, so that the one long sound does not start last and keep a core idle.
    std::sort(keys.begin(), keys.end(), [&](const QString& a, const QString& b) {
        const qint64 sa = m_encodings[a].size, sb = m_encodings[b].size;
        // Equal sizes are ordered by key, so the job order is the same on every run.
        return sa != sb ? sa > sb : a < b;
    });
    QList<ProcessJob> jobs;
    for (const QString& key : keys) {
        const Encoding& e = m_encodings[key];
        const QString temporary = m_dir + u"/tmp/"_s + key + u".mp3"_s;
        jobs.append({ u"lame"_s,
            { u"--quiet"_s, u"--noreplaygain"_s, u"-m"_s, u"m"_s, u"-b"_s, QString::number(e.kbps), e.wavPath,
                temporary },
            {}, { temporary } });
    }
    RunProcessJobs(jobs, parallel);
    for (const QString& key : keys) {
        renameInto(m_dir + u"/tmp/"_s + key + u".mp3"_s, mp3Path(key));
        // The temporary WAV is deleted once its MP3 is in place.
        QFile::remove(m_encodings[key].wavPath);
    }
    m_encoded += int(keys.size());
    m_encodings.clear();
}

QByteArray SoundCache::mp3(const QString& key) const
{
    QFile file(mp3Path(key));
    // Throws when this key has no file in mp3/, e.g. when encode() has not run for it.
    if (!file.open(QIODevice::ReadOnly))
        throw DemoError(u"no encoded sound "_s + file.fileName());
    return file.readAll();
}

} // namespace lumoro::demo
