// Takes pictures of every movie in a real round: the program's main window on the content beside
// it (the demo edition), at the smallest window size and maximised, with the games driven by their
// own commands and timers; and the windows with movies of their own (the training with its wrong
// words, the letters, the phonetic symbols) as their menu items open them. Run it on a display
// (Xvfb will do):
//   xvfb-run -a -s '-screen 0 1366x768x24' build/<preset>/bin/lumoro_movie_shots <out folder>
// Sounds are not played (a silent engine). The rounds count answers in the word files as real ones
// do; the files are put back as they were when the pictures are taken.
#include "app/activity_table.h"
#include "app/startup.h"
#include "audio/fake_audio_engine.h"
#include "content/random.h"
#include "player/movie_player.h"
#include "services/pause.h"
#include "services/prompt.h"
#include "wordgames/movie_host.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QJSValue>
#include <QQuickItem>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

using lumoro::Tfrm_Main;

void Wait(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Clicks a control of the movie shown, as the pupil would.
void Click(Tfrm_Main& main, const QString& name)
{
    if (QObject* control = main.flashbg->findControl(name))
        QMetaObject::invokeMethod(control, "click");
    else
        std::fprintf(stderr, "no control %s\n", qPrintable(name));
}

// The option of the fill-in or listening round that is right (or, with `right` false, wrong).
QString Option(Tfrm_Main& main, bool fillIn, bool right)
{
    const QString key = main.flashbg->GetVariable(u"str_key"_s);
    for (int i = 0; i < 4; ++i) {
        const QString name = u"opt_"_s + (fillIn ? QString(QChar(u'a' + i)) : QString::number(i + 1));
        const QString text = fillIn ? QString(QChar(u'a' + i))
                                    : main.flashbg->GetVariable(u"txt"_s + QString::number(i + 1));
        if ((text == key) == right)
            return name;
    }
    return {};
}

// A window the program shows on its own (not inside the main window), by its object name.
QWidget* ShownWindow(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

lumoro::MoviePlayer* MovieOf(QWidget* window)
{
    return window->findChild<lumoro::MoviePlayer*>(u"flashbg"_s);
}

void ClickIn(lumoro::MoviePlayer* movie, const QString& name)
{
    if (QObject* control = movie->findControl(name))
        QMetaObject::invokeMethod(control, "click");
    else
        std::fprintf(stderr, "no control %s\n", qPrintable(name));
}

QVariant MovieValue(lumoro::MoviePlayer* movie, const char* name)
{
    const QVariant value = movie->movieRoot()->property(name);
    return value.canConvert<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

// The word files of every edition under Data/, with their bytes.
QList<std::pair<QString, QByteArray>> WordFiles(const QString& data)
{
    QList<std::pair<QString, QByteArray>> files;
    QDirIterator it(data, { u"hanzi*.xml"_s }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.append({ file.fileName(), file.readAll() });
    }
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"movie-shots"_s;
    QDir().mkpath(out);

    lumoro::ScriptedPrompt prompt;
    lumoro::FakeAudioEngine audio;
    lumoro::Random random(2);
    lumoro::SkippedPause pause;
    const lumoro::Services services { prompt, audio, random, pause };
    const QList<std::pair<QString, QByteArray>> wordFiles
        = WordFiles(QCoreApplication::applicationDirPath() + u"/Data"_s);
    auto main
        = lumoro::StartProgram(services, QCoreApplication::applicationDirPath(), lumoro::ProgramActivities());
    if (main->programEnded())
        return 1;
    main->tim_reg.stop(); // no edition chooser over the pictures

    const auto shoot = [&](const QString& name) {
        Wait(250);
        const QString file = out + u"/"_s + name + u".png"_s;
        main->grab().save(file);
        std::printf("%s\n", qPrintable(file));
    };

    // A wrong answer, then the right one, then back to the practice menu.
    const auto playChoice = [&](const QString& name, bool fillIn) {
        shoot(name);
        Click(*main, Option(*main, fillIn, false));
        Wait(150);
        shoot(name + u"-wrong"_s);
        Wait(800);
        Click(*main, Option(*main, fillIn, true));
        Wait(100);
        shoot(name + u"-right"_s);
        main->flashbgHandleFSCommand(u"btn_practice_exit"_s, {});
    };

    const struct
    {
        QString name;
        bool maximised;
    } sizes[] = { { u"860x600"_s, false }, { u"max"_s, true } };
    for (const auto& size : sizes) {
        if (size.maximised) {
            // Without a window manager a maximised window keeps its size: take the screen's.
            main->showMaximized();
            main->setGeometry(main->screen()->availableGeometry());
        } else {
            main->showNormal();
            main->resize(860, 600);
        }
        Wait(400);
        const QString suffix = u"-"_s + size.name;

        main->toolButton(u"TB_kwxx"_s)->setChecked(true);
        main->TB_kwxxClick();
        shoot(u"kwxx"_s + suffix);
        main->toolButton(u"tb_wordStudy"_s)->setChecked(true);
        main->tb_wordStudyClick();
        shoot(u"sysdcxx"_s + suffix);
        main->toolButton(u"tb_word_practice"_s)->setChecked(true);
        main->tb_word_practiceClick();
        shoot(u"sysdclx"_s + suffix);

        main->toolButton(u"tb_wordStudy"_s)->setChecked(true);
        main->tb_wordStudyClick();
        main->flashbgHandleFSCommand(u"study_liulan"_s, {});
        Wait(900);
        main->movieHost().tim_word1.stop(); // hold the word for the picture
        shoot(u"regll"_s + suffix);
        main->flashbgHandleFSCommand(u"btn_study_exit"_s, {});

        main->flashbgHandleFSCommand(u"study_jiyi"_s, {});
        Wait(700);
        shoot(u"regjy"_s + suffix);
        Click(*main, u"btnrember"_s);
        Wait(100);
        shoot(u"regjy-right"_s + suffix);
        Wait(1600);
        main->flashbgHandleFSCommand(u"btn_study_exit"_s, {});

        main->toolButton(u"tb_word_practice"_s)->setChecked(true);
        main->tb_word_practiceClick();
        main->flashbgHandleFSCommand(u"study_buquanword"_s, {});
        Wait(1500); // the first fill-in round follows its timer
        playChoice(u"regbq"_s + suffix, true);
        main->flashbgHandleFSCommand(u"study_tingyin"_s, {});
        Wait(700);
        playChoice(u"regty"_s + suffix, false);
    }
    for (const auto& size : sizes) {
        const QString suffix = u"-"_s + size.name;
        const auto place = [&](QWidget* window) {
            if (size.maximised) {
                window->showMaximized();
                window->setGeometry(window->screen()->availableGeometry());
            } else {
                window->showNormal();
                window->resize(860, 600);
            }
            Wait(400);
        };
        const auto shootWindow = [&](QWidget* window, const QString& name) {
            Wait(300);
            const QString file = out + u"/"_s + name + u".png"_s;
            window->grab().save(file);
            std::printf("%s\n", qPrintable(file));
        };

        // A training round: each kind of question before and after a wrong answer, the score and
        // the wrong words.
        main->N14Click(main->pop_ceshiItems[0]);
        if (QWidget* training = ShownWindow(u"frm_zhxl"_s)) {
            place(training);
            lumoro::MoviePlayer* movie = MovieOf(training);
            shootWindow(training, u"dhrz-start"_s + suffix);
            ClickIn(movie, u"btnstart"_s);
            QStringList shown;
            while (MovieValue(movie, "page").toString() == u"question"_s) {
                const QString kind = MovieValue(movie, "questionKind").toString();
                const bool first = !shown.contains(kind);
                if (first)
                    shootWindow(training, u"dhrz-"_s + kind + suffix);
                if (kind == u"spell"_s) {
                    // The tiles in their shuffled order never spell the word.
                    const int tiles = int(MovieValue(movie, "questionTiles").toStringList().size());
                    for (int tile = 1; tile <= tiles; ++tile) {
                        ClickIn(movie, u"tile_"_s + QString::number(tile));
                        if (first && tile == 2)
                            shootWindow(training, u"dhrz-spelling"_s + suffix);
                    }
                    ClickIn(movie, u"btncheck"_s);
                } else {
                    const int right = MovieValue(movie, "rightOption").toInt();
                    ClickIn(movie, u"opt_"_s + QString::number(first ? (right + 1) % 4 + 1 : right + 1));
                }
                if (first)
                    shootWindow(training, u"dhrz-"_s + kind + u"-answered"_s + suffix);
                shown.append(kind);
                ClickIn(movie, u"btnnext"_s);
                QCoreApplication::processEvents();
            }
            Wait(900); // the score counts up
            shootWindow(training, u"dhrz-score"_s + suffix);
            ClickIn(movie, u"btncuoci"_s);
            Wait(200);
            if (QWidget* wrongWords = ShownWindow(u"frmcuoci"_s)) {
                shootWindow(wrongWords, u"cuoci"_s + suffix);
                wrongWords->close();
            }
            training->close();
            Wait(200);
        }

        // The letters, one chosen; the symbols of each group, one chosen.
        main->MenuItem26Click(main->MenuItem26);
        if (QWidget* letters = ShownWindow(u"frmyinbiao"_s)) {
            place(letters);
            shootWindow(letters, u"zm"_s + suffix);
            ClickIn(MovieOf(letters), u"letter_k"_s);
            shootWindow(letters, u"zm-k"_s + suffix);
            letters->close();
            Wait(200);
        }
        main->MenuItem26Click(main->N6);
        if (QWidget* symbols = ShownWindow(u"frmyinbiao"_s)) {
            place(symbols);
            lumoro::MoviePlayer* movie = MovieOf(symbols);
            ClickIn(movie, u"yb_ae"_s);
            shootWindow(symbols, u"yb-monophthongs"_s + suffix);
            ClickIn(movie, u"tab_diphthongs"_s);
            shootWindow(symbols, u"yb-diphthongs"_s + suffix);
            ClickIn(movie, u"tab_consonants"_s);
            ClickIn(movie, u"yb_th"_s);
            shootWindow(symbols, u"yb-consonants"_s + suffix);
            symbols->close();
            Wait(200);
        }
    }
    main.reset();
    for (const auto& [path, bytes] : wordFiles) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    }
    for (const lumoro::PromptRequest& shown : prompt.shown())
        std::printf("message: %s | %s\n", qPrintable(shown.title), qPrintable(shown.text));
    return 0;
}
