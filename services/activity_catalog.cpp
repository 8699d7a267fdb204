#include "services/activity_catalog.h"

using namespace Qt::StringLiterals;

namespace lumoro {

QString ActivityName(Activity activity)
{
    switch (activity) {
    case Activity::DictationList:
        return u"单词听写"_s;
    case Activity::WordSpelling:
        return u"单词拼写"_s;
    case Activity::LessonStudy:
        return u"课文学习"_s;
    case Activity::SentencePractice:
        return u"句子练习"_s;
    case Activity::WordStudy:
        return u"单词学习"_s;
    case Activity::PointReading:
        return u"课本点读"_s;
    case Activity::EasyMemorisingRange:
        return u"轻松背单词"_s;
    case Activity::WordOrder:
        return u"连词成句"_s;
    case Activity::WordTable:
        return u"单词表"_s;
    case Activity::NewWordBook:
        return u"我的生词本"_s;
    case Activity::NewWordPractice:
        return u"生词练习"_s;
    case Activity::ComprehensiveTraining:
        return u"综合训练"_s;
    case Activity::Phonetics:
        return u"字母与音标"_s;
    case Activity::KeyboardGame:
        return u"键盘练习"_s;
    }
    return {};
}

} // namespace lumoro
