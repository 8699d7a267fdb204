#pragma once
// The text codec of the content files, and two string helpers shared by many windows.
//
// Texts in content files are Base64 of UTF-8; sound files of words and meanings are named after the
// text they speak. The two codec operations are NOT inverses: DecodeSafeText reads stored values,
// EncodeSafeText only builds file names (its replacements are never undone).
// Lengths and positions are UTF-16 units, as QString counts them.

#include <QString>

namespace lumoro {

// The file-name form of a text: a few spellings split apart, Base64 of the UTF-8 bytes with a
// CR LF after every 76 characters, then the characters that may not stand in a Windows file name
// replaced by bracketed codes ("/" -> "(z)", CR LF -> "(#13)", ...). Empty text gives empty text.
QString EncodeSafeText(const QString& text);

// A stored Base64 value back to text. Characters outside the Base64 alphabet are skipped (line
// breaks, spaces, "="), a lone trailing character that cannot make a byte is dropped, and invalid
// UTF-8 becomes U+FFFD. A leading U+FEFF is part of the text and kept. Never fails.
QString DecodeSafeText(const QString& stored);

// Plain Base64 of the UTF-8 bytes, one line, as content files store their texts.
QString EncodeStoredText(const QString& text);

// How often ch occurs in text; 0 when text is blank (only spaces and control characters).
int CountChar(const QString& text, QChar ch);

// The text after the first startMark up to the first endMark (or to the end when endMark is empty).
// Empty when startMark does not occur, a given endMark does not occur, or the first endMark begins
// before the first startMark has ended.
QString TextBetween(const QString& text, const QString& startMark, const QString& endMark = {});

} // namespace lumoro
