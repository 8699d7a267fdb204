/*
 * Loads the demo course from editions.json and the volume JSON files it names, checking each rule
 * as it reads and throwing DemoError with the path and place on the first breach. LoadCourse calls
 * readFolder for each edition folder; readFolder calls readVoices and then readVolume for each
 * file, and readVolume calls readLesson, which calls readLine and readWord. The chooser entries
 * are read last, and each must name a folder already loaded. A folder's voices are read before its
 * volumes because every line's speaker is checked against them.
 */
#include "demo/generator/course.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lumoro::demo {

namespace {

QJsonObject readJsonObject(const QString& path)
{
    QFile file(path);
    // Failing to open the file, malformed JSON and a top level that is not an object all throw.
    if (!file.open(QIODevice::ReadOnly))
        throw DemoError(u"cannot read "_s + path);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw DemoError(
            path + u": "_s + error.errorString() + u" at offset "_s + QString::number(error.offset));
    return document.object();
}

// Captions become folder and file names on Windows too.
void requireFileName(const QString& name, const QString& what)
{
    static const QString kForbidden = u"\\/:*?\"<>|"_s;
    // For example, " Unit 1" (leading blank) and "Unit 1." (trailing dot) are both rejected, as is
    // the empty name.
    bool bad = name.isEmpty() || name != name.trimmed() || name.endsWith(u'.');
    for (const QChar c : name)
        bad = bad || kForbidden.contains(c) || c.unicode() < 32;
    if (bad)
        throw DemoError(what + u" \""_s + name + u"\" cannot be a file name"_s);
}

// The marks that structure lesson and page lines may not appear inside the texts themselves.
void requirePlainText(const QString& text, const QString& where)
{
    // The full-width ＠｛｝, the ASCII brackets and a newline are all refused.
    for (const QChar mark :
        { QChar(u'＠'), QChar(u'｛'), QChar(u'｝'), QChar(u'['), QChar(u']'), QChar(u'\n') }) {
        if (text.contains(mark))
            throw DemoError(where + u": the text \""_s + text + u"\" contains \""_s + mark + u"\""_s);
    }
}

QString stringAt(const QJsonArray& array, qsizetype i)
{
    // An index past the end gives an empty string. A two-element line therefore gets an empty
    // speaker, which is the narrator key.
    return i < array.size() ? array.at(i).toString() : QString();
}

TextLine readLine(const QJsonValue& value, const Folder& folder, const QString& where)
{
    const QJsonArray array = value.toArray();
    if (array.size() < 2 || array.size() > 3)
        throw DemoError(where + u": a line is [English, Chinese] or [English, Chinese, speaker]"_s);
    TextLine line { stringAt(array, 0), stringAt(array, 1), stringAt(array, 2) };
    if (line.english.trimmed().isEmpty())
        throw DemoError(where + u": a line without English"_s);
    requirePlainText(line.english, where);
    requirePlainText(line.chinese, where);
    // Speakers must be keys of the folder's speakers map. readVoices guarantees that the empty
    // narrator key exists.
    if (!folder.voices.speakers.contains(line.speaker))
        throw DemoError(where + u": unknown speaker \""_s + line.speaker + u"\""_s);
    return line;
}

Word readWord(const QJsonObject& object, const QString& where)
{
    Word word;
    word.english = object.value(u"en"_s).toString();
    word.yinbiao = object.value(u"ipa"_s).toString();
    word.chinese = object.value(u"zh"_s).toString();
    word.info = object.value(u"info"_s).toString();
    word.emoji = object.value(u"emoji"_s).toString();
    const QString here = where + u" word \""_s + word.english + u"\""_s;
    // The phonetics only need to be non-empty, while English and Chinese must hold more than
    // blanks.
    if (word.english.trimmed().isEmpty() || word.chinese.trimmed().isEmpty() || word.yinbiao.isEmpty())
        throw DemoError(here + u": English, Chinese and phonetics are required"_s);
    requirePlainText(word.english, here);
    requirePlainText(word.chinese, here);
    // A word with a picture must be usable as a file name, by the rule readWord applies.
    if (!word.emoji.isEmpty())
        requireFileName(word.english, here + u": a word with a picture"_s);
    for (const QJsonValue& example : object.value(u"ex"_s).toArray()) {
        const QJsonArray pair = example.toArray();
        if (pair.size() != 2)
            throw DemoError(here + u": an example is [English, Chinese]"_s);
        word.examples.append({ stringAt(pair, 0), stringAt(pair, 1) });
        requirePlainText(word.examples.last().english, here);
        requirePlainText(word.examples.last().chinese, here);
    }
    // Between one and five examples, inclusive, are allowed.
    if (word.examples.isEmpty() || word.examples.size() > 5)
        throw DemoError(here + u": one to five example sentences"_s);
    return word;
}

// checkSections is false for a volume's starter, which must then have exactly one section.
Lesson readLesson(const QJsonObject& object, const Folder& folder, const QString& where, bool checkSections)
{
    Lesson lesson;
    lesson.caption = object.value(u"caption"_s).toString();
    lesson.scene = object.value(u"scene"_s).toString();
    const QString here = where + u" / "_s + lesson.caption;
    requireFileName(lesson.caption, here);
    for (const QJsonValue& section : object.value(u"sections"_s).toArray()) {
        QList<TextLine> lines;
        for (const QJsonValue& line : section.toArray())
            lines.append(readLine(line, folder, here));
        if (lines.isEmpty())
            throw DemoError(here + u": an empty section"_s);
        lesson.sections.append(lines);
    }
    // For example, RCLabel "P" requires four sections, a label containing W requires two, and any
    // other label requires one.
    const int wanted = checkSections ? SectionCount(folder.layout()) : 1;
    if (lesson.sections.size() != wanted)
        throw DemoError(here + u": "_s + QString::number(wanted) + u" sections expected"_s);
    for (const QJsonValue& word : object.value(u"words"_s).toArray())
        lesson.words.append(readWord(word.toObject(), here));
    const QList<TextLine> lines = lesson.allLines();
    for (const QJsonValue& value : object.value(u"notes"_s).toArray()) {
        const QJsonObject note = value.toObject();
        lesson.notes.append({ note.value(u"line"_s).toString(), note.value(u"text"_s).toString() });
        // A note's line must equal the English of some line in the lesson exactly.
        const bool found = std::any_of(lines.cbegin(), lines.cend(),
            [&](const TextLine& l) { return l.english == lesson.notes.last().line; });
        if (!found || lesson.notes.last().text.isEmpty())
            throw DemoError(here + u": a note must name a line of the lesson and have a text"_s);
    }
    return lesson;
}

// unitCaptions is shared by all volumes of one folder, so unit captions are unique across the
// edition.
Volume readVolume(const QString& path, int ordinal, const Folder& folder, QSet<QString>& unitCaptions)
{
    const QJsonObject object = readJsonObject(path);
    Volume volume;
    volume.ordinal = ordinal;
    // In mode "3", ordinal 1 is volume 5. In mode "1", the volume number equals the ordinal.
    // Otherwise every volume takes startVolume.
    volume.volumeNo = folder.gradeStart.mode == u"3" ? ordinal + 4
        : folder.gradeStart.mode == u"1"             ? ordinal
                                                     : folder.gradeStart.startVolume;
    volume.caption = VolumeCaption(volume.volumeNo);
    // VolumeCaption gives an empty caption for a number it has no caption for.
    if (volume.caption.isEmpty())
        throw DemoError(path + u": no volume caption for volume "_s + QString::number(volume.volumeNo));
    for (const QJsonValue& unitValue : object.value(u"units"_s).toArray()) {
        const QJsonObject unitObject = unitValue.toObject();
        Unit unit;
        unit.caption = unitObject.value(u"caption"_s).toString();
        const QString where = path + u": "_s + unit.caption;
        requireFileName(unit.caption, where);
        if (unitCaptions.contains(unit.caption) || unit.caption == volume.caption)
            throw DemoError(where + u": unit captions are folder names and must differ in an edition"_s);
        unitCaptions.insert(unit.caption);
        QSet<QString> lessonCaptions;
        for (const QJsonValue& lessonValue : unitObject.value(u"lessons"_s).toArray()) {
            unit.lessons.append(readLesson(lessonValue.toObject(), folder, where, true));
            if (lessonCaptions.contains(unit.lessons.last().caption))
                throw DemoError(where + u": two lessons named "_s + unit.lessons.last().caption);
            lessonCaptions.insert(unit.lessons.last().caption);
        }
        if (unit.lessons.isEmpty())
            throw DemoError(where + u": a unit without lessons"_s);
        volume.units.append(unit);
    }
    if (volume.units.isEmpty() || volume.units.size() > 9)
        throw DemoError(path + u": a volume has 1 to 9 units (a tenth would share lesson tags)"_s);
    // A starter lesson sets hasBook and is placed in the volume apart from its units.
    if (object.contains(u"starter"_s)) {
        volume.hasBook = true;
        volume.starter = readLesson(object.value(u"starter"_s).toObject(), folder, path, false);
    }
    // Duplicate words are checked within this volume only; the same word may appear in another
    // volume.
    QSet<QString> english;
    for (const Unit& unit : volume.units) {
        for (const Lesson& lesson : unit.lessons) {
            for (const Word& word : lesson.words) {
                if (english.contains(word.english))
                    throw DemoError(path + u": the word \""_s + word.english + u"\" appears twice"_s);
                english.insert(word.english);
            }
        }
    }
    // The program reads the 2nd to 5th words of every volume as wrong answers for small lessons.
    if (english.size() < 5)
        throw DemoError(path + u": a volume needs at least five words"_s);
    return volume;
}

QMap<QString, QString> readTextMap(const QJsonObject& object)
{
    QMap<QString, QString> map;
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), it.value().toString());
    return map;
}

Voices readVoices(const QJsonObject& object)
{
    Voices voices;
    voices.english = object.value(u"english"_s).toString();
    voices.chinese = object.value(u"chinese"_s).toString();
    // toInt with the current field as default keeps the struct's speed when the key is absent.
    voices.wordSpeed = object.value(u"wordSpeed"_s).toInt(voices.wordSpeed);
    voices.sentenceSpeed = object.value(u"sentenceSpeed"_s).toInt(voices.sentenceSpeed);
    voices.chineseSpeed = object.value(u"chineseSpeed"_s).toInt(voices.chineseSpeed);
    voices.speakers = readTextMap(object.value(u"speakers"_s).toObject());
    voices.faces = readTextMap(object.value(u"faces"_s).toObject());
    // The narrator is the speaker with the empty-string key.
    if (voices.english.isEmpty() || voices.chinese.isEmpty() || !voices.speakers.contains(QString()))
        throw DemoError(u"voices need an English, a Chinese and a narrator (\"\") voice"_s);
    return voices;
}

Folder readFolder(const QJsonObject& object, const QString& courseDir)
{
    Folder folder;
    folder.code = object.value(u"code"_s).toString();
    folder.jiaoCai = object.value(u"JiaoCai"_s).toString();
    folder.rcLabel = object.value(u"RCLabel"_s).toString();
    folder.gBegin = object.value(u"GBegin"_s).toString();
    // DianDu is true when the key is absent.
    folder.dianDu = object.value(u"DianDu"_s).toBool(true);
    requireFileName(folder.code, u"edition folder"_s);
    const std::optional<GradeStart> gradeStart = GradeStartFor(folder.rcLabel, folder.gBegin);
    if (!gradeStart)
        throw DemoError(folder.code + u": GBegin must name a volume"_s);
    folder.gradeStart = *gradeStart;
    folder.voices = readVoices(object.value(u"voices"_s).toObject());
    const QJsonArray volumeFiles = object.value(u"volumes"_s).toArray();
    // The number of volume files must match what AvailableVolumes gives for the grade start.
    const qsizetype wanted = AvailableVolumes(folder.gradeStart).size();
    if (volumeFiles.size() != wanted)
        throw DemoError(folder.code + u": "_s + QString::number(wanted) + u" volumes expected"_s);
    QSet<QString> unitCaptions;
    for (qsizetype i = 0; i < volumeFiles.size(); ++i) {
        const QString path = QDir(courseDir).filePath(volumeFiles.at(i).toString());
        // Ordinals are 1-based and file paths are taken relative to courseDir.
        folder.volumes.append(readVolume(path, int(i + 1), folder, unitCaptions));
    }
    return folder;
}

} // namespace

QList<TextLine> Lesson::allLines() const
{
    QList<TextLine> lines;
    // Sections are flattened in order, so the result follows the lesson's reading order.
    for (const QList<TextLine>& section : sections)
        lines.append(section);
    return lines;
}

int Volume::wordCount() const
{
    int count = 0;
    for (const Unit& unit : units) {
        for (const Lesson& lesson : unit.lessons)
            count += int(lesson.words.size());
    }
    return count;
}

int SectionCount(LessonLayout layout)
{
    // Plain, and any value not listed, gives one section.
    switch (layout) {
    case LessonLayout::FourParts:
        return 4;
    case LessonLayout::TwoUnits:
        return 2;
    case LessonLayout::Plain:
        break;
    }
    return 1;
}

LessonLayout Folder::layout() const
{
    // The comparison is case-insensitive. The exact label "P" is tested before the search for W,
    // so "P" gives FourParts.
    const QString label = rcLabel.toUpper();
    if (label == u"P")
        return LessonLayout::FourParts;
    if (label.contains(u'W'))
        return LessonLayout::TwoUnits;
    return LessonLayout::Plain;
}

const Folder& Course::folder(const QString& code) const
{
    // A linear search that returns the first folder with the code.
    for (const Folder& f : folders) {
        if (f.code == code)
            return f;
    }
    throw DemoError(u"no edition folder "_s + code);
}

Course LoadCourse(const QString& courseDir)
{
    const QJsonObject root = readJsonObject(QDir(courseDir).filePath(u"editions.json"_s));
    Course course;
    // When the key is absent, alphabetSounds is false.
    course.alphabetSounds = root.value(u"alphabetSounds"_s).toBool();
    for (const QJsonValue& value : root.value(u"folders"_s).toArray())
        course.folders.append(readFolder(value.toObject(), courseDir));
    const QJsonArray chooser = root.value(u"chooser"_s).toArray();
    for (qsizetype i = 0; i < chooser.size(); ++i) {
        const QJsonObject object = chooser.at(i).toObject();
        ChooserEntry entry;
        // index is the entry's position in the chooser array.
        entry.index = int(i);
        entry.code = object.value(u"code"_s).toString();
        entry.label = object.value(u"label"_s).toString();
        entry.folder = object.value(u"folder"_s).toString();
        const QJsonArray colors = object.value(u"colors"_s).toArray();
        // A missing or unparseable colour makes an invalid QColor, which the check below rejects.
        entry.top = QColor(stringAt(colors, 0));
        entry.bottom = QColor(stringAt(colors, 1));
        entry.emoji = object.value(u"emoji"_s).toString();
        requireFileName(entry.code, u"settings code"_s);
        course.folder(entry.folder); // throws when the folder is unknown
        if (!entry.top.isValid() || !entry.bottom.isValid())
            throw DemoError(entry.code + u": two cover colours expected"_s);
        course.chooser.append(entry);
    }
    // At least one chooser entry is required.
    if (course.chooser.isEmpty())
        throw DemoError(u"the edition chooser lists no editions"_s);
    return course;
}

} // namespace lumoro::demo
