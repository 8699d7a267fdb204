#pragma once
// The settings of one textbook edition (Data/systxt/Set<SettingsCode>.ini), the volumes they define
// and the captions every window shows for them.
//
// Words used here:
//   SettingsCode  names the settings file ("PQ" -> Data/systxt/SetPQ.ini).
//   EditionCode   the edition's content folder Data/<EditionCode>/ (key "BanBen").
//   VolumeNo      the absolute school volume 1..12: grade g first term 2g-1, second term 2g.
//   VolumeOrdinal the 1-based position of a volume in the edition's own volume list; it numbers
//                 every per-volume file (hanzi<N>.xml, Wbook<N>.xml, "page<N>") and menu Tag.

#include "content/app_error.h"
#include "content/course_tree.h"
#include "content/ini_file.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace lumoro {

// Every key of the settings file with its default (used when the key is missing).
struct TextbookSettings
{
    bool DianDu = true; // lesson-study button shows the lesson menu movie first
    QString JiaoCai = QStringLiteral(u"人民教育出版社(PEP版)"); // edition display name
    QString RCLabel = QStringLiteral("P"); // edition family letters, first half of the grade key
    QString GBegin = QStringLiteral("5"); // "Q", or the VolumeNo of a single-volume edition
    QString RLabel = QStringLiteral("XXYY_PQ"); // must not be empty
    QString BanBen = QStringLiteral("PQ"); // the EditionCode; must not be empty
    int ibookWidth = 1600; // textbook page picture size in pixels
    int ibookHeight = 1134;
    // "Book"/"page": page count of each volume, index VolumeOrdinal - 1. Elements that could not
    // be read (see LoadTextbookSettings) are 0.
    std::array<int, 12> pageCounts {};

    QString EditionCode() const { return BanBen; }
};

// How an edition's volumes are laid out: "3" (grade 3 up, 8 volumes, VolumeNo 5..12), "1" (grade 1
// up, 12 volumes) or "0" (one volume, VolumeNo = startVolume). The default is the program's value
// before any edition is loaded.
struct GradeStart
{
    QString mode = QStringLiteral("3");
    int startVolume = 5;

    bool operator==(const GradeStart&) const = default;
};

// The grade-start mode from the key upper(RCLabel + GBegin), compared whole:
// YQ PQ MQ W3Q IQ HQ RQ JQ SLQ SQ GQ -> "3", start 5; W1Q BQ XQ -> "1", start 1; anything else ->
// "0" with start volume = GBegin as an integer, or std::nullopt when GBegin is not one.
std::optional<GradeStart> GradeStartFor(const QString& rcLabel, const QString& gBegin);

// "一年级上册" ... "六年级下册" for VolumeNo 1..12; empty outside.
QString VolumeCaption(int volumeNo);

// The VolumeOrdinal of an absolute volume in an edition, or 0 when the edition has no such volume.
int VolumeOrdinal(const GradeStart& gradeStart, int volumeNo);

struct AvailableVolume
{
    int ordinal = 0; // VolumeOrdinal
    int volumeNo = 0; // VolumeNo
    QString caption; // VolumeCaption(volumeNo); empty for a single volume outside 1..12

    bool operator==(const AvailableVolume&) const = default;
};

// The edition's volumes in order ("3": 8 entries, "1": 12, "0": the one (1, start, caption)).
QList<AvailableVolume> AvailableVolumes(const GradeStart& gradeStart);

// The main window's volume menus for an edition: pure data, the window applies it.
struct VolumeMenuItem
{
    int tag = 0; // the item's VolumeOrdinal, 1..12 in every mode
    QString caption; // empty for hidden items
    QString hint; // empty when none is set
    bool visible = false;
};
struct VolumeMenus
{
    std::array<VolumeMenuItem, 12> training; // comprehensive-training items
    std::array<VolumeMenuItem, 12> newWordPractice; // caption + "__生词", hint the plain caption
    bool trainingHasDropDown = true; // false in mode "0": the button starts training directly
    bool newWordSubmenuVisible = true; // the 12-item submenu
    bool singleNewWordItemVisible = false; // the single new-word practice item
    int singleNewWordItemTag = 1;
    // The single item's hint; std::nullopt means leave it as it is (mode "0" with a start volume
    // outside 1..12).
    std::optional<QString> singleNewWordItemHint;
};
VolumeMenus VolumeMenusFor(const GradeStart& gradeStart);

// The page labels of a volume ("Book"/"page<ordinal>"), split at commas and spaces; empty when
// the key is missing.
QStringList PageLabels(const IniFile& settingsFile, int volumeOrdinal);

// What a settings list does with an empty element (nothing, or only spaces, between two commas).
enum class EmptyListElements {
    Drop, // left out
    Keep, // kept as an empty text, which is no number
};

// Splits a settings list value at commas; white space inside an element also separates.
QStringList SplitSettingsList(const QString& value, EmptyListElements empty = EmptyListElements::Drop);

// A failure of loading an edition, with the message box text and title verbatim.
struct SettingsLoadFailure
{
    AppError error;
    // true: "无法载入软件核心文件。" — show it and end the program at once; loading stopped.
    // false: "无法载入软件所需资源！…" — show it, mark the main window "程序错误" and close it;
    // loading went on with the remaining steps.
    bool endsProgram = false;
};

// Everything that loading an edition sets.
struct TextbookLoad
{
    TextbookSettings settings;
    GradeStart gradeStart;
    CourseTree courseTree; // empty when unit.xml is missing or malformed (no message)
    // The settings file, held for the per-volume page-label keys read later (PageLabels).
    std::shared_ptr<const IniFile> settingsFile;
    // In the order they happened; at most one of each kind.
    QList<SettingsLoadFailure> failures;

    bool endsProgram() const;
};

// The settings file of a code: <programFolder>Data/systxt/Set<settingsCode>.ini.
QString SettingsFilePath(const QString& programFolder, const QString& settingsCode);

// Loads an edition: reads the settings file (a missing file is not an error: every key takes its
// default), checks "RLabel" and "BanBen", reads the page picture size, loads the course tree
// Data/<EditionCode>/xml/unit.xml and decides the GradeStart. Failures:
//  - "Book"/"page" missing, with fewer than 12 elements or a non-integer (an empty element
//    included) among the first 12, or a
//    single-volume edition whose "GBegin" is not an integer: the "无法载入软件所需资源！" failure
//    (title "程序错误！"); loading goes on (with GradeStart "0" and start volume 0 for a bad
//    "GBegin").
//  - empty "RLabel" or "BanBen": the "无法载入软件核心文件。" failure (title "请重新安装软件或联系客服");
//    loading stops there and endsProgram() is true.
// programFolder is the folder of the executable, with or without a trailing "/".
TextbookLoad LoadTextbookSettings(const QString& programFolder, const QString& settingsCode);

} // namespace lumoro
