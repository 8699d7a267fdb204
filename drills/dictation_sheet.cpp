/*
 * Lays out the paper dictation sheet and prints it. SheetPainter keeps a running top position in
 * device dots on the current page: it opens pages with centred titles and a rule, and adds word or
 * key rows of fixed height. PaintDictationSheet walks the words twice, first as meanings with a
 * writing line, then, from a new page, as the answer key, opening a continuation page whenever the
 * next row would cross the bottom margin. PrintDictationSheet names the document after the lesson,
 * lets the chooser pick a printer or PDF file, and only then paints, telling the pupil when
 * nothing came out.
 */
#include "drills/dictation_sheet.h"

#include "services/log.h"
#include "services/prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// Millimetres on the sheet.
constexpr double kMargin = 18;
// PaintDictationSheet passes these same heights to fits, so the room checked is the room the row
// then takes.
constexpr double kWordRow = 16;
constexpr double kKeyRow = 11;
constexpr double kHeaderGap = 6;

class SheetPainter
{
public:
    // Holds references to the painter and device of PaintDictationSheet and must not outlive them;
    // millimetres become dots by the vertical logical DPI over 25.4, used for horizontal distances
    // too.
    SheetPainter(QPagedPaintDevice& device, QPainter& painter)
        : m_device(device)
        , m_painter(painter)
        , m_dotsPerMm(device.logicalDpiY() / 25.4)
        , m_page(0, 0, device.width(), device.height())
    { }

    double mm(double millimetres) const { return millimetres * m_dotsPerMm; }
    int pages() const { return m_pages; }
    const QRectF& page() const { return m_page; }

    // Starts a new page (the first one is open already) with its title lines.
    void startPage(const QString& title, const QString& subtitle, const QString& formLine)
    {
        // The device starts with its first page open, so newPage is called only from the second
        // page on; calling it for the first would leave a blank page.
        if (m_pages > 0)
            m_device.newPage();
        ++m_pages;
        m_top = mm(kMargin);
        line(title, 20, true, Qt::AlignHCenter);
        if (!subtitle.isEmpty())
            line(subtitle, 13, false, Qt::AlignHCenter);
        if (!formLine.isEmpty())
            line(formLine, 12, false, Qt::AlignLeft);
        // Half the header gap above the grey rule and a whole gap below it, before the first row.
        m_top += mm(kHeaderGap / 2);
        m_painter.setPen(QPen(QColor(0x90, 0xa4, 0xae), mm(0.4)));
        m_painter.drawLine(QPointF(left(), m_top), QPointF(right(), m_top));
        m_top += mm(kHeaderGap);
    }

    // Room for one more row of `height` millimetres on this page.
    bool fits(double height) const { return m_top + mm(height) <= m_page.height() - mm(kMargin); }

    // A row of the words page: number and meaning, then a line to write the word on.
    void wordRow(int number, const QString& meaning)
    {
        const QRectF row(left(), m_top, right() - left(), mm(kWordRow));
        // The meaning gets the left 48 percent less 4 mm; the writing line runs from there to the
        // right margin, 3 mm above the row's bottom.
        const double answerStart = left() + row.width() * 0.48;
        text(QRectF(row.left(), row.top(), answerStart - row.left() - mm(4), row.height()),
            QString::number(number) + u".  "_s + meaning, 16, false, QColor(0x21, 0x21, 0x21));
        m_painter.setPen(QPen(QColor(0x42, 0x42, 0x42), mm(0.3)));
        const double baseline = row.bottom() - mm(3);
        m_painter.drawLine(QPointF(answerStart, baseline), QPointF(row.right(), baseline));
        m_top += row.height();
    }

    // A row of the answer key: number, the word, its meaning.
    void keyRow(int number, const QString& english, const QString& meaning)
    {
        const QRectF row(left(), m_top, right() - left(), mm(kKeyRow));
        // Key rows split at half: the bold blue word on the left, the grey meaning on the right.
        const double meaningStart = left() + row.width() * 0.5;
        text(QRectF(row.left(), row.top(), meaningStart - row.left() - mm(4), row.height()),
            QString::number(number) + u".  "_s + english, 15, true, QColor(0x0d, 0x47, 0xa1));
        text(QRectF(meaningStart, row.top(), row.right() - meaningStart, row.height()), meaning, 14, false,
            QColor(0x54, 0x6e, 0x7a));
        m_top += row.height();
    }

private:
    double left() const { return mm(kMargin); }
    double right() const { return m_page.width() - mm(kMargin); }

    void line(const QString& value, double points, bool bold, Qt::Alignment alignment)
    {
        QFont font = QGuiApplication::font();
        font.setPointSizeF(points);
        font.setBold(bold);
        m_painter.setFont(font);
        // Measured against the device so the point size matches the printer's resolution; the
        // factor 1.3 leaves room between title lines.
        const double height = QFontMetricsF(font, &m_device).height() * 1.3;
        m_painter.setPen(Qt::black);
        m_painter.drawText(
            QRectF(left(), m_top, right() - left(), height), int(alignment | Qt::AlignVCenter), value);
        m_top += height;
    }

    void text(const QRectF& box, const QString& value, double points, bool bold, const QColor& colour)
    {
        QFont font = QGuiApplication::font();
        font.setPointSizeF(points);
        font.setBold(bold);
        m_painter.setFont(font);
        m_painter.setPen(colour);
        // A text wider than its box is cut with an ellipsis instead of wrapping over the next row.
        const QString shown = QFontMetricsF(font, &m_device).elidedText(value, Qt::ElideRight, box.width());
        m_painter.drawText(box, int(Qt::AlignLeft | Qt::AlignBottom), shown);
    }

    QPagedPaintDevice& m_device;
    QPainter& m_painter;
    double m_dotsPerMm;
    QRectF m_page;
    double m_top = 0;
    int m_pages = 0;
};

// The sheet's name, also the name of its PDF file: the lesson's name without the marks file
// systems refuse.
QString SheetName(const QString& lessonDisplayName)
{
    QString name = u"单词听写单 "_s + lessonDisplayName;
    for (QChar& c : name) {
        // Characters file systems refuse and control characters below 0x20 become underscores;
        // simplified then trims the ends and collapses inner runs of white space.
        if (u"/\\:*?\"<>|"_s.contains(c) || c.unicode() < 0x20)
            c = u'_';
    }
    return name.simplified();
}

// Qt's own print dialog in the family's language. Loaded when a sheet is first printed: most runs
// never print, and the start of the program stays as quick as it was.
void LoadQtChinese()
{
    // One attempt per run, loaded or not, so a missing translation is logged only once.
    static bool tried = false;
    if (tried || QCoreApplication::instance() == nullptr)
        return;
    tried = true;
    // Parented to the application so that, once installed, it lives as long as the application; a
    // translator that fails to load is deleted at once.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), u"qtbase"_s, u"_"_s,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        LogProblem(u"the Chinese translation of Qt's dialogs is missing"_s,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        delete translator;
    }
}

} // namespace

int PaintDictationSheet(QPagedPaintDevice& device, const DictationSheet& sheet)
{
    QPainter painter;
    // A PDF file that cannot be opened for writing fails here; 0 pages tells PrintDictationSheet
    // nothing was painted.
    if (!painter.begin(&device))
        return 0;
    painter.setRenderHint(QPainter::Antialiasing);
    SheetPainter pages(device, painter);

    const QString form = u"姓名：____________      日期：____________      得分：________"_s;
    pages.startPage(u"单词听写单"_s, sheet.lessonDisplayName, form);
    // Room is checked before each row, so no row crosses the bottom margin; with no words the
    // sheet still has its header page and its answer page.
    for (int i = 0; i < sheet.words.size(); ++i) {
        if (!pages.fits(kWordRow))
            pages.startPage(u"单词听写单（续）"_s, sheet.lessonDisplayName, {});
        pages.wordRow(i + 1, sheet.words[i].Chinese);
    }

    // The word pages have counted at least one page by now, so the answer key always starts on a
    // page of its own.
    pages.startPage(u"答案"_s, sheet.lessonDisplayName, {});
    for (int i = 0; i < sheet.words.size(); ++i) {
        if (!pages.fits(kKeyRow))
            pages.startPage(u"答案（续）"_s, sheet.lessonDisplayName, {});
        pages.keyRow(i + 1, sheet.words[i].English, sheet.words[i].Chinese);
    }
    painter.end();
    return pages.pages();
}

PrinterChooser PrintDialogChooser()
{
    return [](QPrinter& printer, QWidget*) {
        LoadQtChinese();
        // With no printer installed the dialog comes up set to write a PDF, named from the
        // document name PrintDictationSheet gave the printer.
        if (QPrinterInfo::availablePrinterNames().isEmpty()) {
            // The documents folder where the machine has one, else the home folder.
            QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            if (folder.isEmpty() || !QDir(folder).exists())
                folder = QDir::homePath();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QDir(folder).filePath(printer.docName() + u".pdf"_s));
        }
        // A window of its own, kept above the word list that stays on top: as the list's child it
        // would take on the list's look.
        QPrintDialog dialog(&printer, nullptr);
        dialog.setWindowTitle(u"打印听写单"_s);
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
        dialog.setWindowModality(Qt::ApplicationModal);
        return dialog.exec() == QDialog::Accepted;
    };
}

void PrintDictationSheet(
    const DictationSheet& sheet, const PrinterChooser& choose, QWidget* parent, Prompt& prompt)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(SheetName(sheet.lessonDisplayName));
    // Watches the parent during the modal dialog: a parent destroyed meanwhile means nothing is
    // painted.
    const QPointer<QWidget> window(parent);
    if (!choose(printer, parent) || (parent != nullptr && window.isNull()))
        return;
    if (PaintDictationSheet(printer, sheet) > 0)
        return;
    // Logs the output file when printing to one, else the printer's name.
    LogProblem(u"dictation sheet not printed"_s,
        printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName());
    prompt.info(u"听写单没有打印出来。\r\r请检查打印机是否已经打开；保存成文件时，请换一个文件夹再试一次。"_s,
        u"打印说明！"_s, PromptIcon::Warning);
}

} // namespace lumoro
