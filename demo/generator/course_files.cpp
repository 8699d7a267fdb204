/*
 * Turns the loaded course into the bytes of an edition's files: an INI-style settings text, three
 * kinds of XML document built with pugixml, and lesson timing files stored one Base64 line per
 * text line. The XML writers share one pattern: newDocument adds the UTF-8 declaration, nodes are
 * appended in course order, and xmlBytes serialises the tree. The course tree and the word book
 * keep their texts as plain UTF-8; the volume word file passes most texts through
 * EncodeStoredText. Nothing here writes to disk; callers pass the returned bytes on.
 */
#include "demo/generator/course_files.h"

#include "content/text_codec.h"

#include <pugixml.hpp>
#include <sstream>

using namespace Qt::StringLiterals;

namespace lumoro::demo {

namespace {

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// Serialises through a string stream with two-space indentation and UTF-8 output, then copies the
// bytes into a QByteArray so callers never handle pugixml types.
QByteArray xmlBytes(const pugi::xml_document& document)
{
    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    const std::string text = out.str();
    return QByteArray(text.data(), qsizetype(text.size()));
}

pugi::xml_document newDocument()
{
    pugi::xml_document document;
    // The declaration node must be the first child, so every document starts with the version and
    // encoding line before its root element.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    return document;
}

void setAttribute(pugi::xml_node node, const char* name, const QString& value)
{
    node.append_attribute(name) = utf8(value).c_str();
}

// Both picture attributes get the same index, so a tree node shows the same picture whether or not
// it is selected.
void addTreeNode(pugi::xml_node parent, const char* element, const QString& caption, int picture)
{
    pugi::xml_node node = parent.append_child(element);
    setAttribute(node, "text", caption);
    node.append_attribute("ImageIndex") = picture;
    node.append_attribute("SelectedIndex") = picture;
}

QString joinedInts(const QList<int>& values)
{
    QStringList texts;
    for (const int v : values)
        texts.append(QString::number(v));
    return texts.join(u',');
}

} // namespace

QString SpokenEnglish(const TextLine& line)
{
    return QString(line.english).remove(u'★').trimmed();
}

QByteArray SettingsFileBytes(const ChooserEntry& entry, const Folder& folder, const QList<BookPages>& books)
{
    // The [Book] line always lists twelve counts, and volumes with no BookPages entry keep 0. For
    // two books of 20 and 0 pages it reads "page=20,0,0,0,0,0,0,0,0,0,0,0".
    QList<int> counts(12, 0);
    for (qsizetype i = 0; i < books.size() && i < 12; ++i)
        counts[i] = books[i].pageCount;
    QStringList lines = {
        u"[BasicSet]"_s,
        u"DianDu="_s + (folder.dianDu ? u"1"_s : u"0"_s),
        u"JiaoCai="_s + folder.jiaoCai,
        u"RCLabel="_s + folder.rcLabel,
        u"GBegin="_s + folder.gBegin,
        u"RLabel=LUMORO_DEMO_"_s + entry.code,
        u"BanBen="_s + folder.code,
        u"ibook_Width=1600"_s,
        u"ibook_height=1134"_s,
        QString(),
        u"[Book]"_s,
        u"page="_s + joinedInts(counts),
    };
    // Label lines are numbered from 1, so books[0] gives "page1=目录,...".
    for (qsizetype i = 0; i < books.size(); ++i)
        lines.append(u"page"_s + QString::number(i + 1) + u'=' + books[i].labels.join(u','));
    // CR LF separates the lines and also ends the last one, unlike StoredLines.
    return (lines.join(u"\r\n"_s) + u"\r\n"_s).toUtf8();
}

QByteArray CourseTreeBytes(const Folder& folder)
{
    pugi::xml_document document = newDocument();
    pugi::xml_node root = document.append_child("mulu");
    for (const Volume& volume : folder.volumes) {
        addTreeNode(root, "book", volume.caption, 0);
        // addTreeNode returns nothing, so last_child reaches the node it just appended; units nest
        // under their book and lessons under their unit the same way.
        pugi::xml_node book = root.last_child();
        for (const Unit& unit : volume.units) {
            addTreeNode(book, "unit", unit.caption, 1);
            for (const Lesson& lesson : unit.lessons)
                addTreeNode(book.last_child(), "lesson", lesson.caption, 2);
        }
    }
    return xmlBytes(document);
}

QByteArray WordFileBytes(const Volume& volume, const SentenceSpanLookup& spanOf)
{
    pugi::xml_document document = newDocument();
    pugi::xml_node root = document.append_child("hanzi");
    for (qsizetype u = 0; u < volume.units.size(); ++u) {
        const Unit& unit = volume.units[u];
        for (qsizetype l = 0; l < unit.lessons.size(); ++l) {
            // The tag uses 1-based unit and lesson numbers within the volume, so every word of one
            // lesson gets the same element name.
            const std::string tag = utf8(LessonTagFor(int(u + 1), int(l + 1)));
            for (const Word& word : unit.lessons[l].words) {
                pugi::xml_node node = root.append_child(tag.c_str());
                setAttribute(node, "English", EncodeStoredText(word.english));
                setAttribute(node, "Chinese", EncodeStoredText(word.chinese));
                setAttribute(node, "info", EncodeStoredText(word.info));
                // The phonetic text is written without encoding, unlike the other texts, and the
                // three practice counters start empty.
                setAttribute(node, "yinbiao", word.yinbiao);
                setAttribute(node, "Fav", {});
                setAttribute(node, "TestRight", {});
                setAttribute(node, "TestTotal", {});
                // All five example slots are written for every word; unused slots get empty
                // sentence and meaning texts and an empty sound span, so every attribute the
                // program reads exists.
                for (int slot = 0; slot < 5; ++slot) {
                    const bool used = slot < word.examples.size();
                    const QString n = QString::number(slot + 1);
                    const Example example = used ? word.examples[slot] : Example {};
                    setAttribute(node, utf8(u"juzi"_s + n).c_str(), EncodeStoredText(example.english));
                    setAttribute(node, utf8(u"juyi"_s + n).c_str(), EncodeStoredText(example.chinese));
                    setAttribute(node, utf8(u"snd_juzi"_s + n).c_str(),
                        used ? EncodeStoredText(spanOf(word, example)) : QString());
                }
            }
        }
    }
    return xmlBytes(document);
}

QByteArray WordBookBytes(
    const Folder& folder, const Volume& volume, const std::function<bool(const QString&)>& hasPicture)
{
    pugi::xml_document document = newDocument();
    pugi::xml_node root = document.append_child("wbook");
    setAttribute(root, "edition", folder.code);
    root.append_attribute("ordinal") = volume.ordinal;
    setAttribute(root, "volume", volume.caption);
    for (qsizetype u = 0; u < volume.units.size(); ++u) {
        for (qsizetype l = 0; l < volume.units[u].lessons.size(); ++l) {
            const Lesson& lesson = volume.units[u].lessons[l];
            for (const Word& word : lesson.words) {
                pugi::xml_node node = root.append_child("word");
                setAttribute(node, "unit", volume.units[u].caption);
                setAttribute(node, "lesson", lesson.caption);
                setAttribute(node, "tag", LessonTagFor(int(u + 1), int(l + 1)));
                setAttribute(node, "English", word.english);
                setAttribute(node, "Chinese", word.chinese);
                setAttribute(node, "yinbiao", word.yinbiao);
                setAttribute(node, "info", word.info);
                // Sound names are EncodeSafeText of the English and the Chinese, the same names
                // the generator gives the word's files in the edition's sound folder; the picture
                // path keeps the English unencoded.
                setAttribute(node, "sound", EncodeSafeText(word.english) + u".mp3"_s);
                setAttribute(node, "meaningSound", EncodeSafeText(word.chinese) + u".mp3"_s);
                setAttribute(node, "picture",
                    hasPicture(word.english) ? u"picture/"_s + word.english + u".png"_s : QString());
            }
        }
    }
    return xmlBytes(document);
}

QByteArray LessonTimingBytes(LessonLayout layout, const Lesson& lesson, const Track& track)
{
    QStringList lines;
    // Section i's first line number (1-based) in the file: the header is line 1.
    QList<int> firsts;
    int next = 2;
    for (const QList<TextLine>& section : lesson.sections) {
        firsts.append(next);
        next += int(section.size());
    }
    // Indexing firsts[1] to firsts[3] relies on the lesson having as many sections as the layout
    // counts, which loading checks; Plain writes no header at all.
    if (layout == LessonLayout::FourParts)
        lines.append(joinedInts({ firsts[1], firsts[2], firsts[3] }));
    else if (layout == LessonLayout::TwoUnits)
        lines.append(QString::number(firsts[1]));

    const QList<TextLine> text = lesson.allLines();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // allLines and track.starts must be in the same order, with one start per text line; the
        // Chinese follows a full-width ＠ only when it is present.
        QString line = u'[' + FormatLessonTime(track.starts[i]) + u']' + text[i].english;
        if (!text[i].chinese.isEmpty())
            line += u'＠' + text[i].chinese;
        lines.append(line);
    }
    if (layout != LessonLayout::Plain)
        lines.append(u'[' + FormatLessonTime(track.endMark) + u']');
    return StoredLines(lines);
}

QByteArray StoredLines(const QStringList& lines)
{
    QStringList stored;
    for (const QString& line : lines)
        stored.append(EncodeStoredText(line));
    // Every encoded line is Base64, so the Latin-1 conversion keeps each character as one byte; no
    // CR LF follows the last line.
    return stored.join(u"\r\n"_s).toLatin1();
}

} // namespace lumoro::demo
