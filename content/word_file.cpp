/*
 * Reads a volume's word XML file through detail::XmlFile. WordElements walks the element children
 * and hands out each NodeIndex. ReadLessonWords collects the words whose element name contains the
 * lesson tag, plus the filler words. ReadAttributeList reads one attribute across a lesson,
 * ReadWordSentences reads the five sentence slots of one word, and ReadWordEntries reads every
 * word. Each call opens and parses the file again. A missing required attribute throws AppError.
 * Encoded values go through DecodeSafeText, and all values are cut by CutText.
 */
#include "content/word_file.h"

#include "content/app_error.h"
#include "content/content_limits.h"
#include "content/text_codec.h"
#include "content/xml_file.h"

#include <cstring>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

using detail::Utf8Text;

// Attribute names number the slots 1..5, e.g. "juzi1" to "juzi5".
constexpr int kSentenceSlots = 5;
// The fillers are the words at NodeIndex 1..4.
constexpr int kFillerCount = 4;

using limits::CutText;
using limits::kMaxBoxTextLength;
using limits::kMaxLineTextLength;

void openWordFile(detail::XmlFile& file, const QString& path)
{
    QString reason;
    // The reader's explanation goes into the error's details, not its message.
    if (!file.load(path, &reason))
        throw AppError(u"本册的单词文件无法读取，可能已经损坏。"_s, {}, reason);
}

[[noreturn]] void throwMissingAttribute(const QString& path, int nodeIndex, const char* attribute)
{
    throw AppError(u"本册的单词文件内容不完整，可能已经损坏。"_s, {},
        path + u": word "_s + QString::number(nodeIndex) + u" has no attribute "_s + Utf8Text(attribute));
}

// The element children of the document element that are read as words, in order.
class WordElements
{
public:
    explicit WordElements(const detail::XmlFile& file)
        : m_next(file.documentElement().first_child())
    {
        // Skipped at the start too, so a comment before the first word does not become NodeIndex
        // 0.
        skipOthers();
    }
    // The next word and its NodeIndex; an empty node after the last (or after the most a volume
    // may hold).
    pugi::xml_node next(int* nodeIndex)
    {
        // Elements past kMaxWordsPerVolume never get an index and end the walk.
        if (!m_next || m_index >= limits::kMaxWordsPerVolume)
            return {};
        const pugi::xml_node word = m_next;
        *nodeIndex = m_index++;
        m_next = m_next.next_sibling();
        skipOthers();
        return word;
    }
    // The number of indexes handed out so far, which is also the word count once next() returns an
    // empty node.
    int count() const { return m_index; }

private:
    void skipOthers()
    {
        while (m_next && m_next.type() != pugi::node_element)
            m_next = m_next.next_sibling();
    }

    pugi::xml_node m_next;
    int m_index = 0;
};

// A required attribute's value; throws when the attribute is missing (present but empty is fine).
const char* required(const pugi::xml_node& word, const char* attribute, const QString& path, int nodeIndex)
{
    const pugi::xml_attribute value = word.attribute(attribute);
    // A missing attribute throws, while a present but empty one returns "".
    if (!value)
        throwMissingAttribute(path, nodeIndex, attribute);
    return value.value();
}

// An encoded value as text, cut to what is shown of it.
QString decoded(const char* stored, qsizetype maxLength = kMaxLineTextLength)
{
    // An empty stored value is returned as empty text without being decoded.
    return *stored == '\0' ? QString() : CutText(DecodeSafeText(Utf8Text(stored)), maxLength);
}

// A plain value as text, cut to what is shown of it.
QString plain(const char* stored)
{
    return CutText(Utf8Text(stored), kMaxLineTextLength);
}

QByteArray slotName(const char* prefix, int slot)
{
    // For example, ("juzi", 3) gives "juzi3".
    return QByteArray(prefix) + QByteArray::number(slot);
}

// Splits a decoded "snd_juzi" value into start and end; two empty texts unless it has two parts.
std::pair<QString, QString> sentenceTimes(const QString& times)
{
    const QStringList parts = times.split(u',');
    // "0:03.5,0:06.25" gives a start and an end, while "1,2,3" or a value with no comma gives two
    // empty texts.
    if (parts.size() != 2)
        return {};
    return { parts[0], parts[1] };
}

} // namespace

LessonWords ReadLessonWords(const QString& file, const QString& lessonTag)
{
    detail::XmlFile xml;
    openWordFile(xml, file);
    // The element name is matched as UTF-8 bytes, so the tag is converted once here.
    const QByteArray tag = lessonTag.toUtf8();

    LessonWords words;
    LessonWordLists& lists = words.lists;
    WordElements elements(xml);
    int index = 0;
    for (pugi::xml_node word = elements.next(&index); word; word = elements.next(&index)) {
        // A substring match, so "lesson1" also takes "lesson10". Once the lesson list is full,
        // later matches are left out.
        if (std::strstr(word.name(), tag.constData()) != nullptr && lists.size() < limits::kMaxWordsPerLesson) {
            lists.English.append(decoded(required(word, "English", file, index)));
            lists.Chinese.append(decoded(required(word, "Chinese", file, index)));
            lists.Info.append(decoded(required(word, "info", file, index), kMaxBoxTextLength));
            lists.Fav.append(plain(required(word, "Fav", file, index)));
            lists.TestRight.append(plain(required(word, "TestRight", file, index)));
            lists.TestTotal.append(plain(required(word, "TestTotal", file, index)));
            lists.Yinbiao.append(plain(required(word, "yinbiao", file, index)));
            // NodeIndex is appended last, and only after every attribute was read, so the eight
            // lists stay parallel even when a throw stops the loop.
            lists.NodeIndex.append(index);
        }
        // Fillers are taken whatever their tag, so a word can be both a lesson word and a filler.
        if (index >= 1 && index <= kFillerCount) {
            words.fillers.English.append(decoded(required(word, "English", file, index)));
            words.fillers.Chinese.append(decoded(required(word, "Chinese", file, index)));
        }
    }
    // Checked after the walk, so a file with fewer than five words throws even when lesson words
    // were found.
    if (elements.count() < kFillerCount + 1)
        throw AppError(u"本册的单词文件中单词太少，无法读取本课的单词。"_s, {},
            file + u": "_s + QString::number(elements.count()) + u" words, at least 5 are needed"_s);
    return words;
}

QStringList ReadAttributeList(const QString& file, const QString& tag, const QString& attributeName)
{
    detail::XmlFile xml;
    openWordFile(xml, file);
    const QByteArray tagBytes = tag.toUtf8();
    const QByteArray attribute = attributeName.toUtf8();
    QStringList values;
    WordElements elements(xml);
    int index = 0;
    // The walk stops once a lesson's worth of values is collected.
    for (pugi::xml_node word = elements.next(&index); word && values.size() < limits::kMaxWordsPerLesson;
         word = elements.next(&index)) {
        if (std::strstr(word.name(), tagBytes.constData()) != nullptr)
            values.append(decoded(word.attribute(attribute.constData()).value(), kMaxBoxTextLength));
    }
    return values;
}

WordSentences ReadWordSentences(const QString& file, int nodeIndex)
{
    detail::XmlFile xml;
    openWordFile(xml, file);
    // The index is checked against the volume limit before the child is looked up.
    const pugi::xml_node word = nodeIndex < limits::kMaxWordsPerVolume
        ? detail::ElementChildAt(xml.documentElement(), nodeIndex)
        : pugi::xml_node();
    if (!word)
        throw AppError(u"本册的单词文件中找不到这个单词的例句。"_s, {},
            file + u": there is no word "_s + QString::number(nodeIndex));

    WordSentences sentences;
    // All 15 slot attributes are required, and the first missing one throws.
    for (int slot = 1; slot <= kSentenceSlots; ++slot) {
        sentences.sentences.append(
            decoded(required(word, slotName("juzi", slot).constData(), file, nodeIndex)));
        sentences.translations.append(
            decoded(required(word, slotName("juyi", slot).constData(), file, nodeIndex)));
        const auto [start, end]
            = sentenceTimes(decoded(required(word, slotName("snd_juzi", slot).constData(), file, nodeIndex)));
        sentences.starts.append(start);
        sentences.ends.append(end);
    }
    return sentences;
}

QList<WordEntry> ReadWordEntries(const QString& file)
{
    detail::XmlFile xml;
    openWordFile(xml, file);
    QList<WordEntry> entries;
    WordElements elements(xml);
    int index = 0;
    for (pugi::xml_node word = elements.next(&index); word; word = elements.next(&index)) {
        WordEntry entry;
        entry.nodeIndex = index;
        entry.elementName = plain(word.name());
        entry.English = decoded(word.attribute("English").value());
        entry.Chinese = decoded(word.attribute("Chinese").value());
        entry.info = decoded(word.attribute("info").value(), kMaxBoxTextLength);
        entry.yinbiao = plain(word.attribute("yinbiao").value());
        entry.Fav = plain(word.attribute("Fav").value());
        entry.TestRight = plain(word.attribute("TestRight").value());
        entry.TestTotal = plain(word.attribute("TestTotal").value());
        for (int slot = 1; slot <= kSentenceSlots; ++slot) {
            SentenceEntry& sentence = entry.sentences[size_t(slot - 1)];
            sentence.sentence = decoded(word.attribute(slotName("juzi", slot).constData()).value());
            sentence.translation = decoded(word.attribute(slotName("juyi", slot).constData()).value());
            // std::tie writes the returned pair straight into the slot's two fields.
            std::tie(sentence.start, sentence.end)
                = sentenceTimes(decoded(word.attribute(slotName("snd_juzi", slot).constData()).value()));
        }
        entries.append(entry);
    }
    return entries;
}

} // namespace lumoro
