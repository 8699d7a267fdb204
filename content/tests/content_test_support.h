/*
 * Writes content files into a test's scratch folder, creating their folders, and reads them back.
 * It also builds volume word files whose word elements carry every attribute the readers expect.
 * English and Chinese texts are passed through EncodeStoredText, as the program stores them.
 */
#pragma once
// Small helpers for the content tests: a scratch program folder and word files built in code.

#include "content/text_codec.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumoro::testing {

// A missing or unreadable file reads as empty bytes, so a comparison fails instead of stopping the
// test.
inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    // Creates every folder up to the file's own; section(…, 0, -2) drops the last slash-separated
    // part.
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile file(path);
    // In a void helper, ASSERT_TRUE returns only from this helper, not from the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// One word element with every attribute a volume word file carries; texts are stored encoded.
struct TestWord
{
    const char* element = "lesson101";
    QString english;
    QString chinese;
    QString fav;
    QString testRight;
    QString testTotal;
};

inline QByteArray WordElement(const TestWord& w)
{
    const auto enc = [](const QString& text) { return EncodeStoredText(text).toUtf8(); };
    // info is the English text plus " info", and yinbiao is always [x], which the new-word list
    // tests expect back.
    QByteArray xml = "  <" + QByteArray(w.element) + " English=\"" + enc(w.english) + "\" Chinese=\""
        + enc(w.chinese) + "\" info=\"" + enc(w.english + QStringLiteral(" info"))
        + "\" yinbiao=\"[x]\" Fav=\"" + w.fav.toUtf8() + "\" TestRight=\"" + w.testRight.toUtf8()
        + "\" TestTotal=\"" + w.testTotal.toUtf8() + "\"";
    // Adds five empty sentence slots, each with juzi, juyi and snd_juzi attributes.
    for (int slot = 1; slot <= 5; ++slot) {
        const QByteArray n = QByteArray::number(slot);
        xml += " juzi" + n + "=\"\" juyi" + n + "=\"\" snd_juzi" + n + "=\"\"";
    }
    return xml + "/>\n";
}

inline QByteArray WordFile(std::initializer_list<TestWord> words)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<hanzi>\n";
    for (const TestWord& w : words)
        xml += WordElement(w);
    return xml + "</hanzi>\n";
}

} // namespace lumoro::testing
