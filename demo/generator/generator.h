#pragma once
// Writes the whole demo edition into a Data/ folder: settings, course trees, word files, training
// word books, word and meaning sounds, the example-sentence sound, lesson timing files with their
// compressed sounds, the point-reading book, pictures and effect sounds. Needs a QGuiApplication.

#include <QString>

namespace lumoro::demo {

struct GeneratorOptions
{
    QString courseDir; // demo/course
    QString dataDir; // the Data/ folder beside the program
    QString cacheDir; // speech, encodings and the list of files written, kept between runs
    int parallel = 2; // espeak-ng and lame runs at once
};

struct GeneratorReport
{
    int spoken = 0; // espeak-ng runs
    int encoded = 0; // lame runs
    int written = 0; // files of Data/ written
    int unchanged = 0; // files of Data/ already as they should be
    int removed = 0; // files of an earlier run no longer made
};

// Throws DemoError.
GeneratorReport GenerateDemoEdition(const GeneratorOptions& options);

} // namespace lumoro::demo
