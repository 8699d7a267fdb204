// Names from a Data folder (edition codes, captions, labels, word names) never make a path that
// leads out of it, neither by what they spell nor through a folder link.
#include "content/content_paths.h"
#include "content/course_tree.h"
#include "content/textbook_settings.h"
#include "content_test_support.h"
#include "tests/support/folder_state.h"

#include <QCryptographicHash>
#include <QDirIterator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace lumoro;
using namespace lumoro::testing;

namespace {

// program/ holds Data/, and outside/ lies beside program/ in the same scratch folder; outsideState
// records what outside/ holds, so a test can show that nothing there changed.
class ContentPathsTest : public ::testing::Test
{
protected:
    QString program() const { return dir.path() + u"/program/"_s; }
    QString data() const { return dir.path() + u"/program/Data"_s; }
    QString outside() const { return dir.path() + u"/outside"_s; }
    QMap<QString, QByteArray> outsideState() const { return FolderState(outside()); }
    QTemporaryDir dir;
};

// Each refused name is tried both as the last and as a middle component, and either place gives an
// empty path. The good names show that dots inside or leading a name, spaces, an apostrophe,
// Chinese letters and "C:" are plain names.
TEST_F(ContentPathsTest, JoiningRefusesEveryNameThatCouldClimbOut)
{
    WriteBytes(data() + u"/PQ/xml/hanzi1.xml"_s, "<hanzi/>");
    WriteBytes(outside() + u"/secret.xml"_s, "secret");
    // The list includes the empty name, backslash forms and an embedded NUL; the NUL name is built
    // with an explicit length of 3 so the NUL is kept.
    const QString refused[] = { {}, u"."_s, u".."_s, u"/etc"_s, u"a/b"_s, u"../PQ"_s, u"a\\b"_s, u"..\\x"_s,
        QString::fromUtf16(u"a\0b", 3) };
    for (const QString& name : refused) {
        EXPECT_FALSE(IsSafePathComponent(name)) << name.toStdString();
        EXPECT_EQ(JoinContentPath(data(), { u"PQ"_s, name }), QString()) << name.toStdString();
        EXPECT_EQ(JoinContentPath(data(), { name, u"xml"_s }), QString()) << name.toStdString();
    }
    const QString good[] = { u"hanzi1.xml"_s, u"三年级上册"_s, u"Unit 1"_s, u"MiXeD.Case"_s, u"Let's talk"_s,
        u"a..b"_s, u"...."_s, u".bak"_s, u"C:"_s };
    for (const QString& name : good) {
        EXPECT_TRUE(IsSafePathComponent(name)) << name.toStdString();
        EXPECT_EQ(JoinContentPath(data(), { u"PQ"_s, name }), data() + u"/PQ/"_s + name)
            << name.toStdString();
    }

    // A folder link is followed before the result is judged: out of Data/ is refused, within is not.
    ASSERT_TRUE(QFile::link(outside(), data() + u"/PQ/out"_s));
    // XmlAlias points back inside Data/ and is accepted. out leads to outside/ and dangling to a
    // path that does not exist there; both are refused even with nothing after them.
    ASSERT_TRUE(QFile::link(data() + u"/PQ/xml"_s, data() + u"/PQ/XmlAlias"_s));
    ASSERT_TRUE(QFile::link(outside() + u"/nothing"_s, data() + u"/PQ/dangling"_s));
    EXPECT_EQ(JoinContentPath(data(), { u"PQ"_s, u"out"_s, u"secret.xml"_s }), QString());
    EXPECT_EQ(JoinContentPath(data(), { u"PQ"_s, u"out"_s }), QString());
    EXPECT_EQ(JoinContentPath(data(), { u"PQ"_s, u"dangling"_s }), QString());
    EXPECT_EQ(JoinContentPath(data(), { u"PQ"_s, u"XmlAlias"_s, u"hanzi1.xml"_s }),
        data() + u"/PQ/XmlAlias/hanzi1.xml"_s);
    EXPECT_EQ(JoinContentPath(data(), { u"pq"_s, u"new"_s, u"file.xml"_s }), data() + u"/pq/new/file.xml"_s)
        << "names not on disk yet, in any letter case, stay below Data/";
    // What is left of a refused path once a suffix is added is no content path.
    EXPECT_EQ(ResolveContentPath(u".lrc"_s), QString());
}

// A settings file naming another folder as its edition, and a course tree whose captions climb:
// nothing outside Data/ is read (the sibling's course tree, a text file) or built into a path.
TEST_F(ContentPathsTest, EditionCodesAndCaptionsThatClimbAreMissingFiles)
{
    // The first unit's caption climbs toward outside/, one lesson caption climbs to
    // outside/secret, and the last lesson is named "." These are exactly the three positions
    // checked below.
    const QByteArray tree = R"(<t><v text="V"><u text="../../../../outside"><l text="secret"/></u>
        <u text="Unit 1"><l text="../../../../../outside/secret"/><l text="."/></u></v></t>)";
    WriteBytes(data() + u"/PQ/xml/unit.xml"_s, tree);
    WriteBytes(outside() + u"/Data/PQ/xml/unit.xml"_s, R"(<t><v text="sibling"/></t>)");
    WriteBytes(outside() + u"/secret.lrc"_s, "[00:00.00]secret");
    WriteBytes(outside() + u"/secret.png"_s, "png");
    QDir().mkpath(data() + u"/picture"_s);
    const QMap<QString, QByteArray> before = outsideState();

    // The four edition codes are climbing relative paths, a bare "..", a code that starts inside
    // Data/ and climbs, and an absolute path to a sibling Data/ folder with a course tree of its
    // own.
    const QString climbing[] = { u"../../outside/Data/PQ"_s, u".."_s, u"PQ/../../../outside/Data/PQ"_s,
        dir.path() + u"/outside/Data/PQ"_s };
    // Each code is written as BanBen in SetPQ.ini. The settings still load without ending the
    // program, but no tree is loaded and every path built from the code comes back empty.
    for (const QString& code : climbing) {
        WriteBytes(data() + u"/systxt/SetPQ.ini"_s,
            (u"[BasicSet]\nBanBen="_s + code + u"\n[Book]\npage=1,1,1,1,1,1,1,1,1,1,1,1\n"_s).toUtf8());
        const TextbookLoad load = LoadTextbookSettings(program(), u"PQ"_s);
        EXPECT_TRUE(load.courseTree.isEmpty()) << code.toStdString();
        EXPECT_FALSE(load.endsProgram()) << code.toStdString();
        EXPECT_EQ(CourseTreePath(program(), code), QString()) << code.toStdString();
        EXPECT_EQ(VolumeWordFilePath(program(), code, 1), QString()) << code.toStdString();
        EXPECT_EQ(WordSoundPath(program(), code, u"apple"_s), QString()) << code.toStdString();
    }
    // A settings file name that starts with a slash and climbs is refused as well.
    EXPECT_EQ(SettingsFilePath(program(), u"/../../outside/x"_s), QString());

    // The real tree under PQ loads. For the climbing and "." captions the sound and timing stems
    // are empty, yet the volume word file is still found because it is not built from a caption.
    const CourseTree loaded = LoadCourseTree(CourseTreePath(program(), u"PQ"_s));
    ASSERT_FALSE(loaded.isEmpty());
    for (const LessonPosition& position :
        { LessonPosition { 0, 0, 0 }, LessonPosition { 0, 1, 0 }, LessonPosition { 0, 1, 1 } }) {
        const std::optional<LessonContext> lesson = LessonContextFor(loaded, position, program(), u"PQ"_s);
        ASSERT_TRUE(lesson);
        EXPECT_EQ(lesson->LessonTimingStem, QString());
        EXPECT_EQ(lesson->LessonSoundStem, QString());
        EXPECT_EQ(ResolveContentPath(lesson->LessonTimingStem + u".lrc"_s), QString());
        EXPECT_EQ(lesson->VolumeWordFile, data() + u"/PQ/xml/hanzi1.xml"_s) << "the word file is no caption";
    }
    EXPECT_EQ(WordPicturePath(program(), u"../../../outside/secret"_s), QString());
    // outside/ holds exactly what it held before all the loads above.
    EXPECT_EQ(outsideState(), before);
}

} // namespace
