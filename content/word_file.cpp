#include "content/word_file.h"

namespace lumoro {

LessonWords ReadLessonWords(const QString&, const QString&) { return {}; }
QStringList ReadAttributeList(const QString&, const QString&, const QString&) { return {}; }
WordSentences ReadWordSentences(const QString&, int) { return {}; }
QList<WordEntry> ReadWordEntries(const QString&) { return {}; }
bool ChangeWordAttributes(const QString&, const QList<AttributeChange>&, QString*) { return false; }
bool UpdateWordAttributes(const QString&, int, const QString&, const QString&, const QString&, const QString&, QString*) { return false; }

} // namespace lumoro
