#pragma once
// A lesson for the window tests of lesson study and sentence practice: its timing file written
// line by line (stored as the content stores it), its compressed sound, and the lesson context
// pointing at both. The fake engine reads every sound as 10 s of 44100 Hz stereo.

#include "lessons/span_player.h"
#include "lessons/tests/compressed_fixture.h"
#include "widgets/tests/window_test_support.h"

#include <QWidget>

namespace lumoro::testing {

// "[0:03.40]" + text: a timing line at `seconds`.
inline QString Timed(double seconds, const QString& text = {})
{
    return QString::asprintf("[0:%05.2f]", seconds) + text;
}

class LessonTest : public WindowTest
{
protected:
    static constexpr double kBytesPerSecond = 176400;

    LessonTest()
    {
        const QString lesson = state.programFolder + QStringLiteral("Data/PQ/Lesson/Unit 1/");
        state.lesson.LessonTimingStem = lesson + QStringLiteral("original/Lesson 1");
        state.lesson.LessonSoundStem = lesson + QStringLiteral("Lesson/Lesson 1");
        state.lesson.LessonTitle = QStringLiteral("Lesson 1");
        state.lesson.LessonDisplayName = QStringLiteral("三年级上册→【Lesson 1】");
        area.resize(1000, 640);
    }

    void writeLesson(const QStringList& lines)
    {
        QStringList stored;
        for (const QString& line : lines)
            stored.append(EncodeStoredText(line));
        WriteBytes(state.lesson.LessonTimingStem + QStringLiteral(".lrc"),
            stored.join(QStringLiteral("\r\n")).toLatin1());
    }
    void writeSound()
    {
        WriteBytes(state.lesson.LessonSoundStem + QStringLiteral(".mp3"), Deflate("lesson sound"));
    }

    // What the player plays now, in seconds: {start, end}; end 0 plays to the end of the sound.
    // {-1, -1} when nothing plays.
    std::pair<double, double> playing(SpanPlayer& span) const
    {
        if (audio.state(span.FHandle) != ChannelState::Playing)
            return { -1, -1 };
        return { span.FStart / kBytesPerSecond, span.FEnd / kBytesPerSecond };
    }
    // How often the player started a span (effect sounds on other channels not counted).
    int plays(const SpanPlayer& span) const
    {
        return int(audio.log().count(QStringLiteral("play ") + QString::number(span.FHandle)));
    }

    QWidget area;
};

} // namespace lumoro::testing
