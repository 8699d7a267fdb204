#include "content/word_file.h"

#include "content/app_error.h"
#include "content/text_codec.h"
#include "content/xml_file.h"

#include <cstring>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

using detail::Utf8Text;

constexpr int kSentenceSlots = 5;
constexpr int kFillerCount = 4;

void openWordFile(detail::XmlFile& file, const QString& path)
{
    QString reason;
    if (!file.load(path, &reason))
        throw AppError(u"无法读取单词文件："_s + path + u"\r"_s + reason);
}

[[noreturn]] void throwMissingAttribute(const QString& path, int nodeIndex, const char* attribute)
{
    throw AppError(u"单词文件 "_s + path + u" 的第 "_s + QString::number(nodeIndex) + u" 号单词缺少属性 "_s
        + Utf8Text(attribute));
}

// A required attribute's value; throws when the attribute is missing (present but empty is fine).
const char* required(const pugi::xml_node& word, const char* attribute, const QString& path, int nodeIndex)
{
    const pugi::xml_attribute value = word.attribute(attribute);
    if (!value)
        throwMissingAttribute(path, nodeIndex, attribute);
    return value.value();
}

QString decoded(const char* stored)
{
    return *stored == '\0' ? QString() : DecodeSafeText(Utf8Text(stored));
}

QByteArray slotName(const char* prefix, int slot)
{
    return QByteArray(prefix) + QByteArray::number(slot);
}

// Splits a decoded "snd_juzi" value into start and end; two empty texts unless it has two parts.
std::pair<QString, QString> sentenceTimes(const QString& times)
{
    const QStringList parts = times.split(u',');
    if (parts.size() != 2)
        return {};
    return { parts[0], parts[1] };
}

} // namespace

LessonWords ReadLessonWords(const QString& file, const QString& lessonTag)
{
    detail::XmlFile xml;
    openWordFile(xml, file);
    const QByteArray tag = lessonTag.toUtf8();

    LessonWords words;
    LessonWordLists& lists = words.lists;
    int nodeIndex = 0;
    for (const pugi::xml_node& word : xml.documentElement().children()) {
        if (word.type() != pugi::node_element)
            continue;
        const int index = nodeIndex++;
        if (std::strstr(word.name(), tag.constData()) != nullptr) {
            lists.English.append(decoded(required(word, "English", file, index)));
            lists.Chinese.append(decoded(required(word, "Chinese", file, index)));
            lists.Info.append(decoded(required(word, "info", file, index)));
            lists.Fav.append(Utf8Text(required(word, "Fav", file, index)));
            lists.TestRight.append(Utf8Text(required(word, "TestRight", file, index)));
            lists.TestTotal.append(Utf8Text(required(word, "TestTotal", file, index)));
            lists.Yinbiao.append(Utf8Text(required(word, "yinbiao", file, index)));
            lists.NodeIndex.append(index);
        }
        if (index >= 1 && index <= kFillerCount) {
            words.fillers.English.append(decoded(required(word, "English", file, index)));
            words.fillers.Chinese.append(decoded(required(word, "Chinese", file, index)));
        }
    }
    if (nodeIndex < kFillerCount + 1)
        throw AppError(u"单词文件 "_s + file + u" 中的单词少于五个"_s);
    return words;
}

QStringList ReadAttributeList(const QString& file, const QString& tag, const QString& attributeName)
{
    detail::XmlFile xml;
    openWordFile(xml, file);
    const QByteArray tagBytes = tag.toUtf8();
    const QByteArray attribute = attributeName.toUtf8();
    QStringList values;
    for (const pugi::xml_node& word : xml.documentElement().children()) {
        if (word.type() == pugi::node_element && std::strstr(word.name(), tagBytes.constData()) != nullptr)
            values.append(decoded(word.attribute(attribute.constData()).value()));
    }
    return values;
}

WordSentences ReadWordSentences(const QString& file, int nodeIndex)
{
    detail::XmlFile xml;
    openWordFile(xml, file);
    const pugi::xml_node word = detail::ElementChildAt(xml.documentElement(), nodeIndex);
    if (!word)
        throw AppError(u"单词文件 "_s + file + u" 中没有第 "_s + QString::number(nodeIndex) + u" 号单词"_s);

    WordSentences sentences;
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
    int nodeIndex = 0;
    for (const pugi::xml_node& word : xml.documentElement().children()) {
        if (word.type() != pugi::node_element)
            continue;
        WordEntry entry;
        entry.nodeIndex = nodeIndex++;
        entry.elementName = Utf8Text(word.name());
        entry.English = decoded(word.attribute("English").value());
        entry.Chinese = decoded(word.attribute("Chinese").value());
        entry.info = decoded(word.attribute("info").value());
        entry.yinbiao = Utf8Text(word.attribute("yinbiao").value());
        entry.Fav = Utf8Text(word.attribute("Fav").value());
        entry.TestRight = Utf8Text(word.attribute("TestRight").value());
        entry.TestTotal = Utf8Text(word.attribute("TestTotal").value());
        for (int slot = 1; slot <= kSentenceSlots; ++slot) {
            SentenceEntry& sentence = entry.sentences[size_t(slot - 1)];
            sentence.sentence = decoded(word.attribute(slotName("juzi", slot).constData()).value());
            sentence.translation = decoded(word.attribute(slotName("juyi", slot).constData()).value());
            std::tie(sentence.start, sentence.end)
                = sentenceTimes(decoded(word.attribute(slotName("snd_juzi", slot).constData()).value()));
        }
        entries.append(entry);
    }
    return entries;
}

} // namespace lumoro
