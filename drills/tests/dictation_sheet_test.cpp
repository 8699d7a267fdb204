// The printable dictation sheet, printed to PDF files in a scratch folder and read back with the
// PDF tools of poppler-utils (pdfinfo, pdftotext).
#include "drills/dictation_sheet.h"
#include "services/prompt.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

// Runs a poppler tool and returns its standard output; a missing tool fails the test and gives
// empty text, so Pages then returns 0.
QString Run(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        ADD_FAILURE() << tool.toStdString() << " is missing (poppler-utils)";
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    // Waits at most 30 seconds, and reads whatever output there is even if the tool has not
    // finished.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Takes the page count from the "Pages:" line of pdfinfo, or 0 if there is no such line.
int Pages(const QString& pdf)
{
    for (const QString& line : Run(u"pdfinfo"_s, { pdf }).split(u'\n')) {
        if (line.startsWith(u"Pages:"_s))
            return line.mid(6).trimmed().toInt();
    }
    return 0;
}

// The text of one page, all white space removed (the layout spaces words out).
QString PageText(const QString& pdf, int page)
{
    QString text = Run(
        u"pdftotext"_s, { u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), pdf, u"-"_s });
    text.remove(QRegularExpression(u"\\s"_s));
    return text;
}

class DictationSheetTest : public ::testing::Test
{
protected:
    // Hands the printer a PDF file instead of asking.
    PrinterChooser toFile(const QString& path)
    {
        // Counts each time it is asked and points the printer at the PDF file; returning true lets
        // printing go ahead.
        return [this, path](QPrinter& printer, QWidget*) {
            ++asked;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        };
    }

    QTemporaryDir dir;
    ScriptedPrompt prompt;
    int asked = 0;
    const DictationSheet twoWords { u"三年级上册 Unit 3 Lesson 1"_s,
        { { u"apple"_s, u"苹果"_s, 0 }, { u"ice cream"_s, u"冰淇淋"_s, 1 } } };
};

TEST_F(DictationSheetTest, MeaningsToWriteOnTheFirstPageAndTheAnswerKeyOnTheSecond)
{
    const QString pdf = dir.filePath(u"sheet.pdf"_s);
    PrintDictationSheet(twoWords, toFile(pdf), nullptr, prompt);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(prompt.shown().isEmpty());
    // The words to write fill the first page and the answer key the second.
    ASSERT_EQ(Pages(pdf), 2);

    const QString sheet = PageText(pdf, 1);
    EXPECT_TRUE(sheet.contains(u"单词听写单"_s));
    // White space is stripped from the text, so "Unit 3 Lesson 1" is looked for as Unit3Lesson1.
    EXPECT_TRUE(sheet.contains(u"Unit3Lesson1"_s));
    EXPECT_TRUE(sheet.contains(u"1.苹果"_s)) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(u"2.冰淇淋"_s));
    // The sheet shows only the meanings; the English words appear only in the key.
    EXPECT_FALSE(sheet.contains(u"apple"_s));
    EXPECT_FALSE(sheet.contains(u"icecream"_s));

    const QString key = PageText(pdf, 2);
    EXPECT_TRUE(key.contains(u"答案"_s));
    EXPECT_TRUE(key.contains(u"1.apple苹果"_s)) << key.toStdString();
    EXPECT_TRUE(key.contains(u"2.icecream冰淇淋"_s));
}

TEST_F(DictationSheetTest, ALongLessonGoesOnAndItsKeyStartsOnAPageOfItsOwn)
{
    DictationSheet sheet { u"Unit 9"_s, {} };
    for (int i = 1; i <= 40; ++i)
        sheet.words.append({ u"word"_s + QString::number(i), u"词"_s + QString::number(i), i });
    const QString pdf = dir.filePath(u"long.pdf"_s);
    PrintDictationSheet(sheet, toFile(pdf), nullptr, prompt);
    const int pages = Pages(pdf);
    // Forty words fill at least four pages in all.
    ASSERT_GE(pages, 4);
    QString words;
    QString keys;
    int firstKeyPage = 0;
    for (int page = 1; page <= pages; ++page) {
        const QString text = PageText(pdf, page);
        // The first page with the key heading splits the document: every page before it belongs to
        // the sheet, and that page and all after it belong to the key.
        if (firstKeyPage == 0 && text.contains(u"答案"_s))
            firstKeyPage = page;
        (firstKeyPage == 0 ? words : keys) += text;
    }
    EXPECT_TRUE(words.contains(u"40.词40"_s));
    EXPECT_FALSE(words.contains(u"word"_s));
    EXPECT_TRUE(keys.contains(u"1.word1词1"_s));
    EXPECT_TRUE(keys.contains(u"40.word40词40"_s));
    // The key's first page has no sheet heading, so the key began on a page of its own.
    EXPECT_FALSE(PageText(pdf, firstKeyPage).contains(u"单词听写单"_s));
}

TEST_F(DictationSheetTest, CancellingPrintsNothingAndAFailureIsTold)
{
    const QString pdf = dir.filePath(u"cancelled.pdf"_s);
    PrintDictationSheet(
        twoWords, [](QPrinter&, QWidget*) { return false; }, nullptr, prompt);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(prompt.shown().isEmpty());

    // A folder that does not exist makes printing fail, which is reported with a single warning.
    PrintDictationSheet(twoWords, toFile(dir.filePath(u"no/such/folder/sheet.pdf"_s)), nullptr, prompt);
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.last().title, u"打印说明！"_s);
    EXPECT_EQ(prompt.last().icon, PromptIcon::Warning);
}

} // namespace
} // namespace lumoro
