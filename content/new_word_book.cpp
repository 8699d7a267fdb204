#include "content/new_word_book.h"

namespace lumoro {

bool IsNewWord(const QString&) { return false; }
bool AddNewWord(const QString&, int, QString*) { return false; }
bool RemoveNewWord(const QString&, int, QString*) { return false; }
QList<NewWordRow> ListNewWords(const QString&) { return {}; }
PracticeFigures PracticeFiguresFor(const QString&, const QString&) { return {}; }

} // namespace lumoro
