// Draws the brand pictures (SVG) into PNG files at build time, at each height the application
// shows them and at one and two device pixels per point, so that the application neither loads
// QtSvg nor draws them at start.
//   render_brand_pictures <out dir> <heights, comma-separated> <font files…> -- <svg files…>
// Writes <out dir>/<svg base name>-<height>@<scale>x.png.
#include <cstdio>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    const qsizetype separator = arguments.indexOf(QStringLiteral("--"));
    if (arguments.size() < 4 || separator < 2) {
        std::fprintf(stderr, "usage: render_brand_pictures <out dir> <heights> <fonts…> -- "
                             "<svgs…>\n");
        return 2;
    }
    const QDir out(arguments.at(0));
    QList<int> heights;
    for (const auto& height : arguments.at(1).split(u',', Qt::SkipEmptyParts))
        heights.append(height.toInt());
    // The wordmark's text is set in the application's own face.
    for (const auto& font : arguments.mid(2, separator - 2)) {
        if (QFontDatabase::addApplicationFont(font) < 0) {
            std::fprintf(stderr, "render_brand_pictures: cannot add %s\n", qPrintable(font));
            return 1;
        }
    }
    for (const auto& svg : arguments.mid(separator + 1)) {
        QSvgRenderer renderer(svg);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "render_brand_pictures: cannot read %s\n", qPrintable(svg));
            return 1;
        }
        const QSizeF natural = renderer.defaultSize();
        for (const int height : heights) {
            // The logical size, rounded as the widget showing the picture rounds its own.
            const QSize size = QSizeF(height * natural.width() / natural.height(), height).toSize();
            for (const int scale : {1, 2}) {
                QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(scale);
                image.fill(Qt::transparent);
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                renderer.render(&painter, QRectF(QPointF(0, 0), size));
                painter.end();
                const QString name = QStringLiteral("%1-%2@%3x.png")
                                         .arg(QFileInfo(svg).completeBaseName())
                                         .arg(height)
                                         .arg(scale);
                if (!image.save(out.filePath(name))) {
                    std::fprintf(stderr, "render_brand_pictures: cannot write %s\n",
                                 qPrintable(out.filePath(name)));
                    return 1;
                }
            }
        }
    }
    return 0;
}
