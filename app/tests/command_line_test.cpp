// Where the program finds its content, for the layouts it is run from: a portable copy with Data/
// beside it (letter case as made on Windows), an installed program (bin/ and share/lumoro/Data),
// and --data; and the answers of the command line.
#include "app/command_line.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace lumoro;

namespace {

struct LayoutCase
{
    const char* name;
    QStringList folders; // made under the root
    const char* executable; // the executable's folder, under the root
    const char* dataOption; // under the root, "" for none
    const char* expected; // the content folder, under the root; nullptr: an error
    bool installed = false;
};

// CTest lists each case by its name rather than its bytes.
void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.name;
}

class ContentFolderTest : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(ContentFolderTest, FindsTheFolderHoldingData)
{
    const LayoutCase& c = GetParam();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    for (const QString& folder : c.folders)
        ASSERT_TRUE(QDir(root.path()).mkpath(folder));
    const QString option
        = *c.dataOption == 0 ? QString() : root.path() + u'/' + QString::fromUtf8(c.dataOption);

    const ContentFolder found
        = FindContentFolder(root.path() + u'/' + QString::fromUtf8(c.executable), option);

    if (c.expected == nullptr) {
        EXPECT_TRUE(found.folder.isEmpty());
        EXPECT_TRUE(found.error.contains(option)) << found.error.toStdString();
    } else {
        EXPECT_EQ(found.folder, QDir::cleanPath(root.path() + u'/' + QString::fromUtf8(c.expected)));
        EXPECT_TRUE(found.error.isEmpty());
        EXPECT_EQ(found.installed, c.installed);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ContentFolderTest,
    ::testing::Values(LayoutCase { "portable", { u"app/Data/systxt"_s }, "app", "", "app" },
        LayoutCase { "portable_made_on_windows", { u"app/DATA/systxt"_s }, "app", "", "app" },
        LayoutCase { "installed", { u"usr/bin"_s, u"usr/share/lumoro/Data/systxt"_s }, "usr/bin", "",
            "usr/share/lumoro", true },
        // A copy beside the program is the pupil's own, even where an installed one exists.
        LayoutCase { "portable_before_installed",
            { u"usr/bin/Data/systxt"_s, u"usr/share/lumoro/Data/systxt"_s }, "usr/bin", "", "usr/bin" },
        LayoutCase { "nothing_found_stays_beside", { u"usr/bin"_s }, "usr/bin", "", "usr/bin" },
        LayoutCase { "option_names_the_data_folder", { u"usr/bin/Data"_s, u"course/data/systxt"_s },
            "usr/bin", "course/data", "course" },
        LayoutCase { "option_names_its_parent", { u"usr/bin/Data"_s, u"course/Data/systxt"_s }, "usr/bin",
            "course", "course" },
        LayoutCase { "option_without_content", { u"usr/bin/Data"_s, u"course/words"_s }, "usr/bin",
            "course/words", nullptr },
        LayoutCase { "option_missing", { u"usr/bin/Data"_s }, "usr/bin", "nowhere", nullptr }),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(CommandLine, RunsWithItsOptionsAndRefusesOthers)
{
    const ParsedCommandLine plain = ParseCommandLine({ u"lumoro"_s });
    ASSERT_TRUE(plain.run.has_value());
    EXPECT_TRUE(plain.run->dataOption.isEmpty());

    const ParsedCommandLine data = ParseCommandLine({ u"lumoro"_s, u"--data"_s, u"/media/课本"_s });
    ASSERT_TRUE(data.run.has_value());
    EXPECT_EQ(data.run->dataOption, u"/media/课本"_s);

    for (const QStringList& wrong : { QStringList { u"lumoro"_s, u"--colour"_s },
             QStringList { u"lumoro"_s, u"--data"_s }, QStringList { u"lumoro"_s, u"Data"_s } }) {
        const ParsedCommandLine parsed = ParseCommandLine(wrong);
        EXPECT_FALSE(parsed.run.has_value()) << wrong.join(u' ').toStdString();
        EXPECT_EQ(parsed.exitCode, 2) << wrong.join(u' ').toStdString();
    }
}

TEST(CommandLine, HelpAndVersionEndTheProgramSuccessfully)
{
    for (const QString& request : { u"--help"_s, u"-h"_s, u"--version"_s, u"-v"_s }) {
        ::testing::internal::CaptureStdout();
        const ParsedCommandLine parsed = ParseCommandLine({ u"lumoro"_s, request });
        const std::string printed = ::testing::internal::GetCapturedStdout();
        EXPECT_FALSE(parsed.run.has_value()) << request.toStdString();
        EXPECT_EQ(parsed.exitCode, 0) << request.toStdString();
        EXPECT_FALSE(printed.empty()) << request.toStdString();
    }
}

} // namespace
