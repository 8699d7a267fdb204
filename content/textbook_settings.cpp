/*
 * Reads an edition's settings file through IniFile into TextbookSettings and collects its failures
 * in TextbookLoad. GradeStartFor settles the volume layout. AvailableVolumes, VolumeOrdinal and
 * VolumeMenusFor derive the volume list, the ordinals and the menu data from that layout.
 * SplitSettingsList parses every comma list. PageLabels later reads per-volume keys from the
 * settings file that the load keeps.
 */
#include "content/textbook_settings.h"

#include "content/content_limits.h"
#include "content/content_paths.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

const QString kBasic = u"BasicSet"_s;
const QString kBook = u"Book"_s;

bool isOneOf(const QString& key, std::initializer_list<QStringView> keys)
{
    // The comparison is exact and covers the whole key, so "PQX" matches none of the codes.
    return std::any_of(keys.begin(), keys.end(), [&](QStringView k) { return key == k; });
}

SettingsLoadFailure resourceFailure(const QString& details)
{
    // false means loading goes on after this failure.
    return { AppError(u"无法载入软件所需资源！\r\r请重新安装软件，或联系客服"_s, u"程序错误！"_s, details),
        false };
}

SettingsLoadFailure coreFileFailure(const QString& details)
{
    // true means loading stops and endsProgram() reports it.
    return { AppError(u"无法载入软件核心文件。"_s, u"请重新安装软件或联系客服"_s, details), true };
}

// Why the page counts could not be read; empty when they could.
QString pageCountsProblem(const QStringList& pages, bool fileRead)
{
    // A file that could not be read is reported before any count is checked, since every key then
    // has its default.
    if (!fileRead)
        return u"the settings file is missing or cannot be read"_s;
    if (pages.size() < 12)
        return u"Book/page has %1 elements, 12 are needed"_s.arg(pages.size());
    for (qsizetype i = 0; i < 12; ++i) {
        bool ok = false;
        // An empty element kept by EmptyListElements::Keep fails toInt. In "10,,12", element 2 is
        // reported.
        pages[i].toInt(&ok);
        if (!ok)
            return u"element %1 of Book/page is not an integer: \"%2\""_s.arg(i + 1).arg(
                limits::CutText(pages[i], 64));
    }
    return {};
}

VolumeMenuItem shownItem(int tag, const QString& caption, const QString& hint = {})
{
    return { tag, caption, hint, true };
}

} // namespace

std::optional<GradeStart> GradeStartFor(const QString& rcLabel, const QString& gBegin)
{
    // The key is the two values joined, then upper-cased: "p"+"q" gives "PQ", which is mode "3".
    // The defaults "P" and "5" give "P5", which matches no code and leads to mode "0" with start
    // volume 5.
    const QString key = (rcLabel + gBegin).toUpper();
    if (isOneOf(key, { u"YQ", u"PQ", u"MQ", u"W3Q", u"IQ", u"HQ", u"RQ", u"JQ", u"SLQ", u"SQ", u"GQ" }))
        return GradeStart { u"3"_s, 5 };
    if (isOneOf(key, { u"W1Q", u"BQ", u"XQ" }))
        return GradeStart { u"1"_s, 1 };
    bool ok = false;
    // GBegin is parsed only for mode "0" and trimmed first, so " 7 " gives start volume 7.
    const int start = gBegin.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return GradeStart { u"0"_s, start };
}

QString VolumeCaption(int volumeNo)
{
    static const char16_t* const kCaptions[12]
        = { u"一年级上册", u"一年级下册", u"二年级上册", u"二年级下册", u"三年级上册", u"三年级下册",
              u"四年级上册", u"四年级下册", u"五年级上册", u"五年级下册", u"六年级上册", u"六年级下册" };
    if (volumeNo < 1 || volumeNo > 12)
        return {};
    return QString::fromUtf16(kCaptions[volumeNo - 1]);
}

int VolumeOrdinal(const GradeStart& gradeStart, int volumeNo)
{
    if (gradeStart.mode == u"3")
        return volumeNo >= 5 && volumeNo <= 12 ? volumeNo - 4 : 0;
    if (gradeStart.mode == u"1")
        return volumeNo >= 1 && volumeNo <= 12 ? volumeNo : 0;
    // Any mode other than "3" or "1" is handled here, and only the start volume has an ordinal.
    return volumeNo == gradeStart.startVolume ? 1 : 0;
}

QList<AvailableVolume> AvailableVolumes(const GradeStart& gradeStart)
{
    QList<AvailableVolume> volumes;
    if (gradeStart.mode == u"3" || gradeStart.mode == u"1") {
        // The ordinal is volumeNo - first + 1: in mode "3", volume 5 is ordinal 1 and volume 12 is
        // ordinal 8.
        const int first = gradeStart.mode == u"3" ? 5 : 1;
        for (int volumeNo = first; volumeNo <= 12; ++volumeNo)
            volumes.append({ volumeNo - first + 1, volumeNo, VolumeCaption(volumeNo) });
    } else {
        // One entry is always returned, even for a start volume outside 1..12, whose caption is
        // then empty.
        volumes.append({ 1, gradeStart.startVolume, VolumeCaption(gradeStart.startVolume) });
    }
    return volumes;
}

VolumeMenus VolumeMenusFor(const GradeStart& gradeStart)
{
    VolumeMenus menus;
    // Every tag is set first, so the hidden items still carry ordinals 1..12.
    for (int i = 0; i < 12; ++i) {
        menus.training[i].tag = i + 1;
        menus.newWordPractice[i].tag = i + 1;
    }
    if (gradeStart.mode == u"3" || gradeStart.mode == u"1") {
        for (const AvailableVolume& volume : AvailableVolumes(gradeStart)) {
            // Ordinals begin at 1, so i is a valid index. Mode "3" fills indexes 0..7 and leaves
            // 8..11 hidden.
            const int i = volume.ordinal - 1;
            menus.training[i] = shownItem(volume.ordinal, volume.caption);
            menus.newWordPractice[i]
                = shownItem(volume.ordinal, volume.caption + u"__生词"_s, volume.caption);
        }
        menus.singleNewWordItemHint = VolumeCaption(gradeStart.mode == u"3" ? 5 : 1);
        return menus;
    }
    menus.trainingHasDropDown = false;
    menus.newWordSubmenuVisible = false;
    menus.singleNewWordItemVisible = true;
    menus.singleNewWordItemTag = 1;
    // Outside 1..12 the hint stays std::nullopt, so the window keeps its present hint.
    if (gradeStart.startVolume >= 1 && gradeStart.startVolume <= 12)
        menus.singleNewWordItemHint = VolumeCaption(gradeStart.startVolume);
    return menus;
}

QStringList SplitSettingsList(const QString& value, EmptyListElements empty)
{
    static const QRegularExpression kSpaces(u"\\s+"_s);
    QStringList elements;
    // "1, 2 3,,4" gives "1","2","3","","4" with Keep, and the same without "" with Drop.
    for (const QString& piece : value.split(u',')) {
        const QString trimmed = piece.trimmed();
        if (trimmed.isEmpty()) {
            if (empty == EmptyListElements::Keep)
                elements.append(QString());
            continue;
        }
        // White space inside an element splits it into more elements, and empty pieces are
        // skipped.
        elements.append(trimmed.split(kSpaces, Qt::SkipEmptyParts));
    }
    return elements;
}

QStringList PageLabels(const IniFile& settingsFile, int volumeOrdinal)
{
    QStringList labels
        = SplitSettingsList(settingsFile.readString(kBook, u"page"_s + QString::number(volumeOrdinal)));
    // The number of labels is capped first, then the length of each one.
    if (labels.size() > limits::kMaxPageLabels)
        labels.resize(limits::kMaxPageLabels);
    for (QString& label : labels)
        label = limits::CutText(label, limits::kMaxLineTextLength);
    return labels;
}

bool TextbookLoad::endsProgram() const
{
    return std::any_of(
        failures.cbegin(), failures.cend(), [](const SettingsLoadFailure& f) { return f.endsProgram; });
}

QString SettingsFilePath(const QString& programFolder, const QString& settingsCode)
{
    return JoinContentPath(DataFolderOf(programFolder), { u"systxt"_s, u"Set"_s + settingsCode + u".ini"_s });
}

TextbookLoad LoadTextbookSettings(const QString& programFolder, const QString& settingsCode)
{
    TextbookLoad load;
    auto ini = std::make_shared<IniFile>();
    const QString path = SettingsFilePath(programFolder, settingsCode);
    // An unread file does not stop the load; each read below returns its default.
    const bool fileRead = ini->load(path);
    load.settingsFile = ini;

    TextbookSettings& s = load.settings;
    const TextbookSettings defaults;
    s.DianDu = ini->readBool(kBasic, u"DianDu"_s, defaults.DianDu);
    s.JiaoCai = limits::CutText(
        ini->readString(kBasic, u"JiaoCai"_s, defaults.JiaoCai), limits::kMaxLineTextLength);
    s.RCLabel = ini->readString(kBasic, u"RCLabel"_s, defaults.RCLabel);
    s.GBegin = ini->readString(kBasic, u"GBegin"_s, defaults.GBegin);
    s.RLabel = ini->readString(kBasic, u"RLabel"_s, defaults.RLabel);
    s.BanBen = ini->readString(kBasic, u"BanBen"_s, defaults.BanBen);

    // Keep makes an empty element count toward the 12 and fail the integer check.
    const QStringList pages = SplitSettingsList(ini->readString(kBook, u"page"_s), EmptyListElements::Keep);
    const QString pagesProblem = pageCountsProblem(pages, fileRead);
    const bool pagesRead = pagesProblem.isEmpty();
    // Counts are filled only up to the first non-integer element. "10,x,12" sets only
    // pageCounts[0] = 10, and the rest stay 0 even though the failure is recorded.
    for (qsizetype i = 0; i < std::min<qsizetype>(pages.size(), 12); ++i) {
        bool ok = false;
        const int count = pages[i].toInt(&ok);
        if (!ok)
            break;
        s.pageCounts[size_t(i)] = count;
    }
    if (!pagesRead)
        load.failures.append(resourceFailure(path + u": "_s + pagesProblem));

    // When both are empty, the message names RLabel.
    if (s.RLabel.isEmpty() || s.BanBen.isEmpty()) {
        load.failures.append(coreFileFailure(
            path + u": BasicSet/"_s + (s.RLabel.isEmpty() ? u"RLabel"_s : u"BanBen"_s) + u" is empty"_s));
        // An early return leaves the picture size, the course tree and gradeStart at their
        // defaults.
        return load;
    }

    s.ibookWidth = ini->readInteger(kBasic, u"ibook_Width"_s, defaults.ibookWidth);
    s.ibookHeight = ini->readInteger(kBasic, u"ibook_height"_s, defaults.ibookHeight);
    // The course tree comes from the BanBen folder, which the check above ensures is not empty.
    load.courseTree = LoadCourseTree(CourseTreePath(programFolder, s.BanBen));

    if (const std::optional<GradeStart> gradeStart = GradeStartFor(s.RCLabel, s.GBegin)) {
        load.gradeStart = *gradeStart;
    } else {
        // A single-volume edition must name its volume; without one nothing can be offered.
        load.gradeStart = GradeStart { u"0"_s, 0 };
        // Reported only when the pages were read, so the load records at most one resource
        // failure.
        if (pagesRead)
            load.failures.append(
                resourceFailure(path + u": BasicSet/GBegin of a single-volume edition is not an integer: \""_s
                    + limits::CutText(s.GBegin, 64) + u'"'));
    }
    return load;
}

} // namespace lumoro
