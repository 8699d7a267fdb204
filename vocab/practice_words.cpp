/*
 * Builds both practice lists from one volume's word file: ReadPool gives every English word and
 * meaning for drawing wrong options, and the new-word book's rows are shuffled into practice
 * order.
 */
#include "vocab/practice_words.h"

#include "content/app_error.h"
#include "content/new_word_book.h"
#include "content/word_file.h"

namespace lumoro {

namespace {

PracticePool ReadPool(const QString& practiceFile)
{
    PracticePool pool;
    try {
        for (const WordEntry& word : ReadWordEntries(practiceFile)) {
            pool.English.append(word.English);
            pool.Chinese.append(word.Chinese);
        }
    } catch (const AppError&) {
        // An unreadable file leaves nothing to draw from; the word list is empty as well.
    }
    return pool;
}

} // namespace

PracticeLists LoadPracticeList(const QString& practiceFile, Random& random)
{
    PracticeLists lists;
    lists.pool = ReadPool(practiceFile);
    PracticeWordList left;
    for (const NewWordRow& row : ListNewWords(practiceFile))
        left.append({ row.English, row.Chinese, row.nodeIndex });
    // Each step takes a random one of the rows left; with three rows the bounds are 3, then 2,
    // then 1, which can only give 0.
    while (!left.isEmpty())
        lists.words.append(left.takeAt(random.bounded(int(left.size()))));
    return lists;
}

} // namespace lumoro
