// The movies that read the demo edition themselves, played as the program plays them (its own
// movies: the edition holds no movie file): the training reads the word book of every volume, the
// letters and the symbols say a sound of the edition for every card and every word.

#include "audio/fake_audio_engine.h"
#include "audio/sound_decoder.h"
#include "content/course_tree.h"
#include "content/textbook_settings.h"
#include "content/word_file.h"
#include "player/movie_player.h"

#include <QFileInfo>
#include <QJSValue>
#include <QQuickItem>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace lumoro;

namespace {

// absolutePath gives the folder that holds the demo data folder; the tests treat it as the program
// folder, with a slash appended so names can be joined on.
const QString kProgramFolder = QFileInfo(QStringLiteral(LUMORO_DEMO_DATA_DIR)).absolutePath() + u'/';
const QString kData = kProgramFolder + u"Data/"_s;
// Movies are handed data locations as file addresses built on MovieBaseDir, while kData is the
// plain path the player itself reads from.
const QString kDataAddress = u"file:///"_s + MovieBaseDir(kProgramFolder) + u"Data/"_s;

// Movie properties may come back wrapped as QJSValue; unwrapping them lets toList and toMap see
// their contents, and other values pass through unchanged.
QVariant Plain(const QVariant& value)
{
    return value.canConvert<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

// ASSERT_NE in a void helper ends only this helper, so a missing control is reported by name and
// the calling test carries on.
void Click(const MoviePlayer& player, const QString& name)
{
    QObject* control = player.findControl(name);
    ASSERT_NE(control, nullptr) << name.toStdString();
    QMetaObject::invokeMethod(control, "click");
}

} // namespace

TEST(DemoMovies, TheTrainingReadsTheWordBookOfEveryVolume)
{
    MoviePlayer player;
    player.resize(860, 600);
    player.setDataFolder(kData);
    for (const char16_t* code : { u"PQ", u"W1Q", u"SLQ" }) {
        const TextbookLoad load = LoadTextbookSettings(kProgramFolder, QString::fromUtf16(code));
        const QString edition = load.settings.EditionCode();
        for (const AvailableVolume& volume : AvailableVolumes(load.gradeStart)) {
            // Labels any failure below with the edition code and the volume caption.
            SCOPED_TRACE(QString(edition + u" "_s + volume.caption).toStdString());
            ASSERT_TRUE(player.PutMovie(u"dhrz.txt"_s));
            // As the training window hands them; the folder is "xml" on disk.
            player.SetVariable(u"strxmlpath"_s, kDataAddress + edition + u"/XML/"_s);
            player.SetVariable(u"strfile"_s, u"Wbook"_s + QString::number(volume.ordinal) + u".xml"_s);
            player.TCallFrame(u"_root"_s, 1);
            player.GotoFrame(1);

            // The expected count takes each English word once, trimmed and lowercased, and only
            // when both English and Chinese are non-blank; "Apple" and " apple " count as one. The
            // movie's own list must skip and merge in the same way.
            QSet<QString> words;
            for (const WordEntry& word :
                ReadWordEntries(VolumeWordFilePath(kProgramFolder, edition, volume.ordinal))) {
                if (!word.English.trimmed().isEmpty() && !word.Chinese.trimmed().isEmpty())
                    words.insert(word.English.trimmed().toLower());
            }
            EXPECT_EQ(Plain(player.movieRoot()->property("words")).toList().size(), words.size());
            EXPECT_EQ(player.movieRoot()->property("page").toString(), u"start"_s);
        }
    }
}

// Every counted click must play exactly one file, and the fake engine plays only files that exist,
// so each card and each say-word button must point at a real sound.
TEST(DemoMovies, EveryLetterAndSymbolSaysASoundOfTheEdition)
{
    FakeAudioEngine audio;
    MoviePlayer player;
    player.resize(860, 600);
    player.setDataFolder(kData);
    player.setAudio(&audio);
    int clicks = 0;
    const auto click = [&](const QString& name) {
        Click(player, name);
        ++clicks;
        // The fake engine plays only files that are there.
        EXPECT_EQ(audio.playedFiles().size(), clicks) << name.toStdString();
    };

    ASSERT_TRUE(player.PutMovie(u"zm.dat"_s));
    player.SetVariable(u"strpath"_s, kDataAddress + u"systxt/"_s);
    for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
        click(u"letter_"_s + QChar(letter));
        click(u"btnsayword"_s);
    }

    ASSERT_TRUE(player.PutMovie(u"yb.dat"_s));
    player.SetVariable(u"strpath"_s, kDataAddress + u"systxt/"_s);
    // Tab clicks go through Click, not click, so they are not counted; if a tab played a sound,
    // the next count check would fail.
    for (const QVariant& group : Plain(player.movieRoot()->property("groups")).toList()) {
        Click(player, u"tab_"_s + group.toMap().value(u"key"_s).toString());
        for (const QVariant& symbol : group.toMap().value(u"symbols"_s).toList()) {
            click(u"yb_"_s + symbol.toMap().value(u"key"_s).toString());
            click(u"btnsayword"_s);
        }
    }
    // Two counted clicks per card: 26 letters plus 48 symbols across all groups.
    EXPECT_EQ(clicks, 2 * (26 + 48));
    // Existing is not enough: every played file must also open with SoundDecoder.
    for (const QString& played : audio.playedFiles()) {
        const auto decoder = SoundDecoder::openFile(played);
        EXPECT_TRUE(decoder != nullptr) << played.toStdString();
    }
}
