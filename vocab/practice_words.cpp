#include "vocab/practice_words.h"

#include "content/app_error.h"
#include "content/new_word_book.h"
#include "content/word_file.h"

namespace lumoro {

namespace {

constexpr int kWrongOptions = 3;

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
    while (!left.isEmpty())
        lists.words.append(left.takeAt(random.bounded(int(left.size()))));
    return lists;
}

ChoiceQuestion DrawChoiceQuestion(const QString& answer, const QStringList& pool, Random& random)
{
    // Drawing from the entries still allowed gives each of them the chance that drawing from the
    // whole pool again and again until an allowed one comes up would, without the risk of never
    // ending.
    QStringList wrong;
    while (wrong.size() < kWrongOptions) {
        QStringList allowed;
        for (const QString& text : pool) {
            if (text != answer && !wrong.contains(text))
                allowed.append(text);
        }
        if (allowed.isEmpty())
            break;
        wrong.append(allowed[random.bounded(int(allowed.size()))]);
    }
    ChoiceQuestion question;
    question.correctOption = random.bounded(int(wrong.size()) + 1);
    question.options = wrong;
    question.options.insert(question.correctOption, answer);
    return question;
}

} // namespace lumoro
