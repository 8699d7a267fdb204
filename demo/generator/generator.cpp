/*
 * Drives one whole generation of the demo data tree in fixed phases. It loads the course,
 * registers every speech text with the SoundCache and synthesises them all. Next it registers
 * every MP3 (the sentence sound, effects, alphabet sounds, lessons and word sounds), encodes them
 * in one pass, and only then writes files through OutputTree, whose finish call closes the run.
 * Keys handed out by the cache tie the phases together: speech(key) is read after synthesize and
 * mp3(key) after encode. Member tables carry results between phases: sentence spans for the word
 * files, assembled tracks reused by lessons and books, and page data for the settings files.
 */
#include "demo/generator/generator.h"

#include "content/course_tree.h"
#include "content/text_codec.h"
#include "demo/generator/alphabet_sounds.h"
#include "demo/generator/course.h"
#include "demo/generator/course_files.h"
#include "demo/generator/effect_sounds.h"
#include "demo/generator/lesson_track.h"
#include "demo/generator/output_tree.h"
#include "demo/generator/page_layout.h"
#include "demo/generator/page_painter.h"
#include "demo/generator/sound_cache.h"
#include "demo/generator/word_pictures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>

#include <zlib.h>

using namespace Qt::StringLiterals;

namespace lumoro::demo {

namespace {

// Bitrates passed to addMp3: 48 kbps for speech and 96 kbps for effects.
constexpr int kSpeechKbps = 48;
constexpr int kEffectKbps = 96;

// Lesson sounds are stored as zlib streams of the MP3 (the program inflates them before playing).
QByteArray zlibStream(const QByteArray& bytes)
{
    // compressBound gives the worst-case output size; compress2 rewrites size to the actual
    // length, and the buffer is truncated to it. A failure throws and stops the build.
    uLongf size = compressBound(uLong(bytes.size()));
    QByteArray out(qsizetype(size), '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
            reinterpret_cast<const Bytef*>(bytes.constData()), uLong(bytes.size()), Z_BEST_COMPRESSION)
        != Z_OK)
        throw DemoError(u"cannot compress a lesson sound"_s);
    out.truncate(qsizetype(size));
    return out;
}

QString bookName(const Unit& unit, const Lesson& lesson)
{
    // Book lesson names join the unit and lesson captions with a space, e.g. "Unit 1 Hello Lesson
    // 1".
    return unit.caption + u' ' + lesson.caption;
}

// Word pictures are named by the English word alone and shared by all editions, so a word has one
// picture wherever it appears.
QHash<QString, QString> collectPictures(const Course& course)
{
    QHash<QString, QString> pictures;
    for (const Folder& folder : course.folders) {
        for (const Volume& volume : folder.volumes) {
            for (const Unit& unit : volume.units) {
                for (const Lesson& lesson : unit.lessons) {
                    for (const Word& word : lesson.words) {
                        // Words without an emoji neither add a picture nor conflict; the same
                        // emoji repeated for a word is accepted, but two different ones throw
                        // before any file is written.
                        if (word.emoji.isEmpty())
                            continue;
                        const QString known = pictures.value(word.english);
                        if (!known.isEmpty() && known != word.emoji)
                            throw DemoError(u"the word \""_s + word.english + u"\" has two pictures: "_s
                                + known + u" and "_s + word.emoji);
                        pictures.insert(word.english, word.emoji);
                    }
                }
            }
        }
    }
    return pictures;
}

class Generator
{
public:
    // m_pictures is declared after m_course, so the course is loaded before pictures are collected
    // from it. LoadCourse and collectPictures throw DemoError from here, so a faulty course fails
    // before any sound is made.
    explicit Generator(const GeneratorOptions& options)
        : m_options(options)
        , m_course(LoadCourse(options.courseDir))
        , m_sounds(options.cacheDir)
        , m_out(options.dataDir, options.cacheDir + u"/written-files.txt"_s)
        , m_pictures(collectPictures(m_course))
    { }

    GeneratorReport run();

private:
    // Speech of the texts of each kind; the same text and voice is one sound everywhere.
    QString wordSpeech(const Folder& f, const Word& w)
    {
        // addSpeech returns a key for the text, voice and speed; equal recipes give one key and so
        // one sound.
        return m_sounds.addSpeech({ w.english, f.voices.english, f.voices.wordSpeed });
    }
    QString meaningSpeech(const Folder& f, const Word& w)
    {
        return m_sounds.addSpeech({ w.chinese, f.voices.chinese, f.voices.chineseSpeed });
    }
    QString exampleSpeech(const Folder& f, const Example& e)
    {
        // Examples are always read in the narrator voice (the speakers entry under the empty key)
        // at sentence speed.
        return m_sounds.addSpeech({ e.english, f.voices.speakers.value(QString()), f.voices.sentenceSpeed });
    }
    QString lineSpeech(const Folder& f, const TextLine& line)
    {
        // Lines are spoken without the title mark, in their speaker's voice.
        return m_sounds.addSpeech(
            { SpokenEnglish(line), f.voices.speakers.value(line.speaker), f.voices.sentenceSpeed });
    }
    QList<AlphabetSound> alphabetSounds() const
    {
        return m_course.alphabetSounds ? AlphabetSounds() : QList<AlphabetSound>();
    }
    QString alphabetSpeech(const AlphabetSound& sound)
    {
        return m_sounds.addSpeech({ sound.speech, QString::fromUtf16(kAlphabetVoice), kAlphabetSpeed });
    }

    void registerSpeech();
    Track lessonTrack(const Folder& folder, const Lesson& lesson);
    void buildSentenceSound();
    void writeEffects(const QList<EffectSound>& effects, const QHash<QString, QString>& keys);
    void writeFolder(const Folder& folder);
    void writeLessons(const Folder& folder, const Volume& volume);
    BookPages writeBook(const Folder& folder, const Volume& volume);
    void writeLessonSound(const QString& path, const Track& track);
    QByteArray compressed(const QString& mp3Key);

    GeneratorOptions m_options;
    Course m_course;
    SoundCache m_sounds;
    OutputTree m_out;
    QHash<QString, QString> m_sentenceSpans; // example speech key -> "start,end" in Snd_Sentence.dat
    QString m_sentenceSoundKey;
    QHash<QString, Track> m_tracks; // lesson speech recipe -> its assembled track
    QHash<QString, QList<BookPages>> m_books; // folder code -> per volume
    QHash<QString, QString> m_pictures; // English word -> emoji, for all editions
};

void Generator::registerSpeech()
{
    // These calls only register text; nothing is spoken until synthesize runs, so anything later
    // read through speech(key) must be registered here first.
    for (const AlphabetSound& sound : alphabetSounds())
        alphabetSpeech(sound);
    for (const Folder& folder : m_course.folders) {
        for (const Volume& volume : folder.volumes) {
            QList<const Lesson*> lessons;
            for (const Unit& unit : volume.units) {
                for (const Lesson& lesson : unit.lessons)
                    lessons.append(&lesson);
            }
            // The starter is spoken only for volumes that get a book, matching writeBook and run.
            if (volume.hasBook)
                lessons.append(&volume.starter);
            for (const Lesson* lesson : lessons) {
                for (const TextLine& line : lesson->allLines())
                    lineSpeech(folder, line);
                for (const Word& word : lesson->words) {
                    wordSpeech(folder, word);
                    meaningSpeech(folder, word);
                    for (const Example& example : word.examples)
                        exampleSpeech(folder, example);
                }
            }
        }
    }
}

Track Generator::lessonTrack(const Folder& folder, const Lesson& lesson)
{
    QList<SpokenLine> spoken;
    QByteArray recipe;
    for (const TextLine& line : lesson.allLines()) {
        const QString key = lineSpeech(folder, line);
        spoken.append({ m_sounds.speech(key), line.isTitle() });
        // The recipe records each line's speech key and title flag, because the assembled track
        // depends on both. Lessons with identical lines share one SHA-1 id, so AssembleTrack runs
        // once for them, and the later calls from run, writeLessons and writeBook get the cached
        // track.
        recipe += key.toLatin1() + (line.isTitle() ? "T" : "-");
    }
    const QString id
        = QString::fromLatin1(QCryptographicHash::hash(recipe, QCryptographicHash::Sha1).toHex());
    auto it = m_tracks.constFind(id);
    if (it == m_tracks.cend())
        it = m_tracks.insert(id, AssembleTrack(spoken));
    return *it;
}

// All example sentences of all editions, one after another, in course order.
void Generator::buildSentenceSound()
{
    QList<SpokenLine> spoken;
    QStringList keys;
    for (const Folder& folder : m_course.folders) {
        for (const Volume& volume : folder.volumes) {
            for (const Unit& unit : volume.units) {
                for (const Lesson& lesson : unit.lessons) {
                    for (const Word& word : lesson.words) {
                        for (const Example& example : word.examples) {
                            const QString key = exampleSpeech(folder, example);
                            // A sentence shared by several words or editions is stored once; keys
                            // and spoken stay parallel, so index i of the track belongs to
                            // keys[i].
                            if (keys.contains(key))
                                continue;
                            keys.append(key);
                            spoken.append({ m_sounds.speech(key), false });
                        }
                    }
                }
            }
        }
    }
    const Track track = AssembleTrack(spoken);
    for (qsizetype i = 0; i < keys.size(); ++i)
        m_sentenceSpans.insert(
            keys[i], FormatLessonTime(track.starts[i]) + u',' + FormatLessonTime(track.ends[i]));
    m_sentenceSoundKey = m_sounds.addMp3(track.sound, kSpeechKbps);
}

QByteArray Generator::compressed(const QString& mp3Key)
{
    // The compressed stream is cached by MP3 key outside the data tree, so an unchanged sound is
    // not compressed again on the next build.
    const QString path = m_options.cacheDir + u"/zlib/"_s + mp3Key + u".z"_s;
    QFile cached(path);
    if (cached.open(QIODevice::ReadOnly))
        return cached.readAll();
    const QByteArray bytes = zlibStream(m_sounds.mp3(mp3Key));
    QDir().mkpath(m_options.cacheDir + u"/zlib"_s);
    WriteWholeFile(path, bytes);
    return bytes;
}

void Generator::writeLessonSound(const QString& path, const Track& track)
{
    // Encoding has finished by the time this runs, so the track and bitrate here must match those
    // registered in run before encode.
    m_out.write(path, compressed(m_sounds.addMp3(track.sound, kSpeechKbps)));
}

void Generator::writeLessons(const Folder& folder, const Volume& volume)
{
    const QString base = folder.code + u"/Lesson/"_s;
    for (const Unit& unit : volume.units) {
        for (const Lesson& lesson : unit.lessons) {
            const Track track = lessonTrack(folder, lesson);
            // Each lesson gets its timing file under original/ and its zlib-compressed sound under
            // Lesson/, both inside the unit's folder.
            m_out.write(base + unit.caption + u"/original/"_s + lesson.caption + u".lrc"_s,
                LessonTimingBytes(folder.layout(), lesson, track));
            writeLessonSound(base + unit.caption + u"/Lesson/"_s + lesson.caption + u".mp3"_s, track);
        }
    }
}

BookPages Generator::writeBook(const Folder& folder, const Volume& volume)
{
    const QString base = folder.code + u"/Lesson/"_s + volume.caption + u'/';
    // A volume without a book still gets a placeholder contents picture and an empty contents
    // file, and reports no pages and the single label "目录".
    if (!volume.hasBook) {
        m_out.write(
            base + u"picture/目录.jpg"_s, JpegBytes(PaintSpread(PlaceholderContents(volume.caption))));
        m_out.write(base + u"Lesson/目录.lrc"_s, QByteArray());
        return { 0, { u"目录"_s } };
    }

    QList<ReadingLesson> reading;
    QList<Track> tracks;
    const auto add = [&](const QString& name, const QString& heading, const Lesson& lesson) {
        const Track track = lessonTrack(folder, lesson);
        QStringList spans;
        for (qsizetype i = 0; i < track.starts.size(); ++i) {
            // Each line ends where the next one starts, and the last ends at the end mark. With
            // starts 0, 2.5 and 5 and an end mark of 7, the spans are 0 to 2.5, 2.5 to 5 and 5 to
            // 7.
            const double end = i + 1 < track.starts.size() ? track.starts[i + 1] : track.endMark;
            spans.append(FormatLessonTime(track.starts[i]) + u',' + FormatLessonTime(end));
        }
        // reading keeps a pointer to the lesson, which lives in m_course for the generator's
        // lifetime; tracks stays parallel to reading, so entry i's sound matches entry i's name.
        reading.append({ name, heading, &lesson, spans });
        tracks.append(track);
    };
    // The starter comes first so its "S" pages come before page 1; every unit lesson follows under
    // its unit heading.
    add(volume.starter.caption, volume.starter.caption, volume.starter);
    for (const Unit& unit : volume.units) {
        for (const Lesson& lesson : unit.lessons)
            add(bookName(unit, lesson), unit.caption, lesson);
    }

    const BookLayout layout = LayOutBook(volume.caption, folder.voices.faces, reading);
    for (const Spread& spread : layout.spreads)
        m_out.write(base + u"picture/"_s + spread.label + u".jpg"_s, JpegBytes(PaintSpread(spread)));
    QStringList index;
    for (const HotspotLine& line : layout.indexLines)
        index.append(line.text());
    m_out.write(base + u"Lesson/目录.lrc"_s, StoredLines(index));
    for (qsizetype i = 0; i < reading.size(); ++i) {
        m_out.write(base + u"Lesson/"_s + reading[i].name + u".lrc"_s,
            StoredLines(layout.lessonLines(reading[i].name)));
        writeLessonSound(base + u"Lesson/"_s + reading[i].name + u".mp3"_s, tracks[i]);
    }
    return { layout.pageCount, layout.labels() };
}

void Generator::writeFolder(const Folder& folder)
{
    const QString xml = folder.code + u"/xml/"_s;
    m_out.write(xml + u"unit.xml"_s, CourseTreeBytes(folder));
    QList<BookPages> books;
    for (const Volume& volume : folder.volumes) {
        const QString n = QString::number(volume.ordinal);
        // The lambda reads m_sentenceSpans, so buildSentenceSound must run before writeFolder.
        m_out.write(
            xml + u"hanzi"_s + n + u".xml"_s, WordFileBytes(volume, [&](const Word&, const Example& example) {
                return m_sentenceSpans.value(exampleSpeech(folder, example));
            }));
        m_out.write(xml + u"Wbook"_s + n + u".xml"_s,
            WordBookBytes(
                folder, volume, [&](const QString& english) { return m_pictures.contains(english); }));
        for (const Unit& unit : volume.units) {
            for (const Lesson& lesson : unit.lessons) {
                for (const Word& word : lesson.words) {
                    const QString sound = folder.code + u"/sound/"_s;
                    // File names use EncodeSafeText, matching the sound attributes of the word
                    // book; the same speech and bitrate were registered in run before encode.
                    m_out.write(sound + EncodeSafeText(word.english) + u".mp3"_s,
                        m_sounds.mp3(
                            m_sounds.addMp3(m_sounds.speech(wordSpeech(folder, word)), kSpeechKbps)));
                    m_out.write(sound + EncodeSafeText(word.chinese) + u".mp3"_s,
                        m_sounds.mp3(
                            m_sounds.addMp3(m_sounds.speech(meaningSpeech(folder, word)), kSpeechKbps)));
                    // The picture comes from m_pictures rather than from this word, so it is the
                    // one emoji collectPictures accepted for that English word.
                    if (!word.emoji.isEmpty())
                        m_out.write(u"picture/"_s + word.english + u".png"_s,
                            WordPicturePng(m_pictures[word.english]));
                }
            }
        }
        writeLessons(folder, volume);
        books.append(writeBook(folder, volume));
    }
    // Stored by folder code for the chooser entries, which are written after all folders.
    m_books.insert(folder.code, books);
}

void Generator::writeEffects(const QList<EffectSound>& effects, const QHash<QString, QString>& keys)
{
    for (const EffectSound& effect : effects) {
        const QString path = u"sndsoft/"_s + effect.fileName;
        m_out.write(path,
            keys.contains(effect.fileName) ? m_sounds.mp3(keys[effect.fileName]) : WavBytes(effect.sound));
    }
}

GeneratorReport Generator::run()
{
    registerSpeech();
    m_sounds.synthesize(m_options.parallel);

    // Every sound that needs lame is registered before lame runs once over all of them.
    buildSentenceSound();
    const QList<EffectSound> effects = MakeEffectSounds();
    QHash<QString, QString> effectKeys;
    for (const EffectSound& effect : effects) {
        if (effect.fileName.endsWith(u".mp3"_s))
            effectKeys.insert(effect.fileName, m_sounds.addMp3(effect.sound, kEffectKbps));
    }
    const QList<AlphabetSound> alphabet = alphabetSounds();
    QStringList alphabetKeys;
    for (const AlphabetSound& sound : alphabet)
        alphabetKeys.append(m_sounds.addMp3(m_sounds.speech(alphabetSpeech(sound)), kSpeechKbps));
    for (const Folder& folder : m_course.folders) {
        for (const Volume& volume : folder.volumes) {
            for (const Unit& unit : volume.units) {
                for (const Lesson& lesson : unit.lessons) {
                    m_sounds.addMp3(lessonTrack(folder, lesson).sound, kSpeechKbps);
                    for (const Word& word : lesson.words) {
                        m_sounds.addMp3(m_sounds.speech(wordSpeech(folder, word)), kSpeechKbps);
                        m_sounds.addMp3(m_sounds.speech(meaningSpeech(folder, word)), kSpeechKbps);
                    }
                }
            }
            if (volume.hasBook)
                m_sounds.addMp3(lessonTrack(folder, volume.starter).sound, kSpeechKbps);
        }
    }
    // One encode pass covers every registered MP3; nothing after this line may need a new
    // encoding.
    m_sounds.encode(m_options.parallel);

    m_out.write(u"systxt/Snd_Sentence.dat"_s, m_sounds.mp3(m_sentenceSoundKey));
    writeEffects(effects, effectKeys);
    for (qsizetype i = 0; i < alphabet.size(); ++i)
        m_out.write(u"systxt/"_s + alphabet[i].file, m_sounds.mp3(alphabetKeys[i]));
    for (const Folder& folder : m_course.folders)
        writeFolder(folder);
    for (const ChooserEntry& entry : m_course.chooser) {
        const Folder& folder = m_course.folder(entry.folder);
        // Several chooser entries may point at one folder; a folder with no stored pages gives an
        // empty list, so all twelve of its counts are zero.
        m_out.write(u"systxt/Set"_s + entry.code + u".ini"_s,
            SettingsFileBytes(entry, folder, m_books.value(folder.code)));
        m_out.write(
            u"systxt/"_s + QString::number(entry.index + 1) + u".jpg"_s, ChooserCoverJpeg(entry, folder));
    }
    // finish closes the output run before the report reads the cache and output counters.
    m_out.finish();
    return { m_sounds.spokenCount(), m_sounds.encodedCount(), m_out.writtenCount(), m_out.unchangedCount(),
        m_out.removedCount() };
}

} // namespace

GeneratorReport GenerateDemoEdition(const GeneratorOptions& options)
{
    // Each call builds a new generator, loading the course again, and runs it once.
    Generator generator(options);
    return generator.run();
}

} // namespace lumoro::demo
