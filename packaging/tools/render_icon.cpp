// Renders the program's icon (an SVG) into the PNG sizes of the icon theme:
//   lumoro_render_icon <icon.svg> <out folder> <size>...
// writes <out folder>/<size>x<size>/apps/<icon name>.png for each size.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    // The application object must exist before Qt renders or paints anything.
    QGuiApplication application(argc, argv);
    // An SVG, an output folder and at least one size are needed; usage errors exit with 2.
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <icon.svg> <out folder> <size>...\n", argv[0]);
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: not a picture\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        // A size that is not a number reads as 0 and exits with 2, after any earlier sizes have
        // already been written.
        const int size = QByteArray(argv[i]).toInt();
        if (size <= 0)
            return 2;
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The renderer scales the SVG to fill the whole square image, over a transparent
        // background.
        renderer.render(&painter);
        painter.end();
        const QString folder = QString::fromLocal8Bit(argv[2]) + QStringLiteral("/%1x%1/apps").arg(size);
        // completeBaseName keeps everything before the last dot, so "app.icon.svg" gives
        // "app.icon.png".
        const QString out = folder + u'/' + QFileInfo(svg).completeBaseName() + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !image.save(out, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
            return 1;
        }
    }
    return 0;
}
