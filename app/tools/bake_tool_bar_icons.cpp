// Draws the tool bar's icons once, at build time, and writes them as a C++ source of pixel words
// (app/baked_pictures.h) that the program shows instead of drawing them at every start.
//   bake_tool_bar_icons <output.cpp>
#include "app/pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>

#include <cstdio>

using namespace lumoro;

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bake_tool_bar_icons <output.cpp>\n");
        return 2;
    }
    QByteArray source = "// Written by app/tools/bake_tool_bar_icons.cpp from app/pictures.cpp.\n"
                        "#include \"app/baked_pictures.h\"\n\n"
                        "namespace lumoro {\n\nnamespace {\n\n";
    QByteArray table = "} // namespace\n\nconst BakedPicture kBakedToolBarIcons[] = {\n";
    for (int i = 0; i < kToolIconCount; ++i) {
        const QImage image
            = DrawToolBarIcon(ToolIcon(i)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QByteArray name = "kIcon" + QByteArray::number(i);
        source += "const quint32 " + name + "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
            source += "\n   ";
            for (int x = 0; x < image.width(); ++x)
                source += " 0x" + QByteArray::number(row[x], 16).rightJustified(8, '0') + ",";
        }
        source += "\n};\n\n";
        table += "    { " + QByteArray::number(image.width()) + ", " + QByteArray::number(image.height())
            + ", " + name + " },\n";
    }
    source += table + "};\n\n} // namespace lumoro\n";

    // All or nothing: an interrupted build must not leave half a source behind.
    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(source) != source.size() || !out.commit()) {
        std::fprintf(stderr, "bake_tool_bar_icons: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
