#include "image_difference.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/gaussian_blur.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/mesh_background.h"
#include "shared/widgets/rounded_shadow_effect.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScreen>
#include <QtMath>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
// A black field with a white right half: a sharp edge at x = 50.
QImage edge()
{
    QImage image(100, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 50; x < image.width(); ++x)
            image.setPixelColor(x, y, Qt::white);
    return image;
}

// The share of white a Gaussian blur of the edge leaves at `distance` pixels right of it.
qreal expectedShare(qreal distance, qreal sigma)
{
    return 0.5 * (1 + std::erf(distance / (sigma * M_SQRT2)));
}

// A shadow reads best against plain white.
void paintWhite(QWidget& page)
{
    page.setAutoFillBackground(true);
    QPalette white = page.palette();
    white.setColor(QPalette::Window, Qt::white);
    page.setPalette(white);
}

// A panel as one pass inside its rounded outline paints it: its body (its part of the blurred page
// behind with the glass gradient over it; a solid panel: the page colour alone) laid once inside
// the outline, then the one-pixel border.
QImage paintedInOnePass(const GlassSurface& panel, const QWidget* backdrop)
{
    const VelmoraTokens& tokens = velmoraTokens(&panel);
    const QRectF bounds(panel.rect());
    const qreal radius = panel.radius();
    QImage body(panel.size(), QImage::Format_ARGB32_Premultiplied);
    body.fill(Qt::transparent);
    {
        QPainter painter(&body);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QLinearGradient glass(bounds.topLeft(), bounds.bottomRight());
        const QList<QColor>& colors = tokens.glassGradient;
        for (qsizetype i = 0; i < colors.size(); ++i)
            glass.setColorAt(colors.size() == 1 ? 0 : qreal(i) / qreal(colors.size() - 1),
                             colors.at(i));
        if (panel.isSolid()) {
            painter.fillRect(bounds, GlassSurface::solidBase(&panel));
        } else {
            if (const auto* behind = dynamic_cast<const GlassBackdrop*>(backdrop)) {
                const QImage& blurred =
                    behind->blurredBackdrop(backdrop->size(), 1, GlassSurface::kBlurSigma);
                const qreal scaleX = qreal(blurred.width()) / backdrop->width();
                const qreal scaleY = qreal(blurred.height()) / backdrop->height();
                const QPointF at = panel.mapTo(backdrop, QPoint(0, 0));
                painter.drawImage(bounds, blurred,
                                  QRectF(at.x() * scaleX, at.y() * scaleY, bounds.width() * scaleX,
                                         bounds.height() * scaleY));
            }
            painter.fillRect(bounds, glass);
        }
    }
    QImage image(panel.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath shape;
    shape.addRoundedRect(bounds, radius, radius);
    painter.setClipPath(shape);
    painter.drawImage(0, 0, body);
    painter.setClipping(false);
    QPainterPath border;
    border.addRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
    painter.setPen(QPen(tokens.glassBorder, 1));
    painter.drawPath(border);
    return image;
}

} // namespace

class TestGlassSurface : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    void blur_spreadsAnEdgeLikeAGaussianOfTheGivenSigma_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("painted");
        for (const bool painted : {false, true}) {
            const char* how = painted ? "painted" : "image";
            QTest::addRow("%s, at the edge", how) << 0 << painted;
            QTest::addRow("%s, one sigma right", how) << 8 << painted;
            QTest::addRow("%s, one sigma left", how) << -8 << painted;
            QTest::addRow("%s, two sigma right", how) << 16 << painted;
        }
    }

    void blur_spreadsAnEdgeLikeAGaussianOfTheGivenSigma()
    {
        QFETCH(int, offset);
        QFETCH(bool, painted);
        QImage blurred;
        if (painted) {
            // Painted at the reduced resolution, then stretched back the way a panel draws it.
            const QImage small = blurredPainting(QSizeF(100, 40), 1, 8, [](QPainter& painter) {
                painter.drawImage(QPointF(0, 0), edge());
            });
            QVERIFY2(small.width() < 100, "the blur works on a reduced picture");
            blurred = small.scaled(100, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        } else {
            blurred = gaussianBlurred(edge(), 8);
        }
        QCOMPARE(blurred.size(), QSize(100, 40));
        const qreal share = blurred.pixelColor(50 + offset, 20).redF();
        QVERIFY2(qAbs(share - expectedShare(offset + 0.5, 8)) < 0.08,
                 qPrintable(u"share %1 at %2"_s.arg(share).arg(offset)));
    }

    // The page background is blurred for its panels only at the blur's reduced resolution, not
    // blurred: in both themes and at a small and a large window, that must look the same as
    // the real blur.
    void meshBackground_looksBlurredWithoutBeingBlurred_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        QTest::newRow("light, large") << false << QSize(1280, 720);
        QTest::newRow("dark, large") << true << QSize(1280, 720);
        QTest::newRow("light, small") << false << QSize(640, 480);
    }

    void meshBackground_looksBlurredWithoutBeingBlurred()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        testing::applyThemeForTest(dark ? ThemeMode::Dark : ThemeMode::Light);
        const auto restore = qScopeGuard([] { testing::applyThemeForTest(); });
        MeshBackground background;
        background.resize(size);
        QVERIFY(background.isSoft());
        const QImage used = background.blurredBackdrop(QSizeF(size), 1, GlassSurface::kBlurSigma);
        const QImage blurred =
            blurredPainting(QSizeF(size), 1, GlassSurface::kBlurSigma, [&](QPainter& painter) {
                background.paintBackdrop(painter, QRectF(QPointF(0, 0), QSizeF(size)));
            });
        QCOMPARE(used.size(), blurred.size());
        const int worst = testing::largestChannelDifference(used, blurred);
        // A few levels of 255 in a smooth gradient, under the glass's own fill: not to be seen.
        // Any detail finer than the blur (a pattern, an edge) would differ by far more.
        QVERIFY2(worst <= 6, qPrintable(u"a channel differs by %1"_s.arg(worst)));
    }

    void panel_castsASoftShadowBelowItself()
    {
        QWidget page;
        paintWhite(page);
        page.resize(400, 400);
        auto* panel = new GlassSurface(24, 24, &page);
        panel->setGeometry(100, 100, 200, 120);
        page.show();
        QTRY_VERIFY(panel->isVisible());
        const QImage picture = page.grab().toImage();
        const qreal dpr = picture.devicePixelRatio();
        auto lightness = [&](int x, int y) {
            return picture.pixelColor(QPoint(x, y) * dpr).lightness();
        };
        // Darkest just under the panel's bottom edge (the shadow is offset downwards), fading
        // out further away; above the panel there is none.
        QVERIFY2(lightness(200, 224) < lightness(200, 250), "a shadow under the panel");
        QVERIFY2(lightness(200, 250) < lightness(200, 300), "fading out");
        QCOMPARE(lightness(200, 340), 255);
        QCOMPARE(lightness(200, 60), 255);
    }

    // The shadow drawn from its pieces matches the rounded panel's shape blurred whole, along
    // its edges and round its corners, for whole and fractional radii alike. The pieces come
    // from a square only twice the radius across, which the blur reaches beyond: a long edge's
    // shadow is a little lighter than the whole shape's (up to 13 of 255 here).
    void shadow_matchesThePanelShapeBlurredWhole_data()
    {
        QTest::addColumn<qreal>("radius");
        QTest::newRow("whole radius") << 24.0;
        QTest::newRow("fractional radius") << 24.5;
    }

    void shadow_matchesThePanelShapeBlurredWhole()
    {
        QFETCH(qreal, radius);
        const BoxShadow& token = VelmoraTokens::light().shadows.constFirst();
        QWidget page;
        paintWhite(page);
        page.resize(420, 340);
        auto* panel = new QWidget(&page); // paints nothing: only its shadow shows
        const QRect area(110, 90, 200, 140);
        panel->setGeometry(area);
        panel->setGraphicsEffect(new RoundedShadowEffect(token, radius, panel));
        const QImage drawn = page.grab().toImage().convertToFormat(QImage::Format_RGB32);

        QImage shape(page.size(), QImage::Format_ARGB32_Premultiplied);
        shape.fill(Qt::transparent);
        {
            QPainter painter(&shape);
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath path;
            path.addRoundedRect(
                QRectF(area)
                    .translated(token.offset)
                    .adjusted(-token.spread, -token.spread, token.spread, token.spread),
                radius, radius);
            painter.fillPath(path, token.color);
        }
        QImage expected(page.size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            painter.drawImage(0, 0, gaussianBlurred(shape, token.blur / 3.0));
        }
        int largest = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x)
                largest =
                    std::max(largest, qAbs(qGray(drawn.pixel(x, y)) - qGray(expected.pixel(x, y))));
        }
        QVERIFY2(largest <= 14, qPrintable(u"largest difference %1"_s.arg(largest)));
    }

    // Qt cannot paint a widget's effect while an ancestor's effect paints into the same device:
    // a panel on a panel (a table in a section, a card in a dialog) casts no shadow of its own,
    // and so is painted, with what it holds.
    void panelOnAPanel_castsNoShadow_andIsPainted()
    {
        QTest::failOnWarning(QRegularExpression(u"QPainter"_s));
        QWidget page;
        page.resize(400, 300);
        auto* outer = new GlassSurface(20, 24, &page);
        outer->setGeometry(20, 20, 360, 260);
        auto* holder = new QWidget(); // laid into the outer panel only later, as pages do
        auto* holderLayout = new QVBoxLayout(holder);
        auto* inner = new GlassSurface(10, 18, holder);
        holderLayout->addWidget(inner);
        auto* red = new QWidget();
        red->setFixedSize(40, 40);
        red->setAutoFillBackground(true);
        QPalette palette = red->palette();
        palette.setColor(QPalette::Window, Qt::red);
        red->setPalette(palette);
        inner->setContent(red);
        outer->setContent(holder);
        QVERIFY(outer->graphicsEffect());
        page.show();
        QTRY_VERIFY(red->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // What the window shows once it has been painted, not a fresh rendering (grab() paints a
        // panel even where the screen would not).
        const auto shownAtRed = [&] {
            const QImage picture = page.screen()->grabWindow(page.winId()).toImage();
            return picture.pixelColor(red->mapTo(&page, QPoint(20, 20))
                                      * picture.devicePixelRatio());
        };
        QTRY_COMPARE(shownAtRed(), QColor(Qt::red));
        QVERIFY(!inner->graphicsEffect());

        // Taken off the panel, it casts its shadow again.
        inner->setParent(&page);
        inner->show();
        QTRY_VERIFY(inner->graphicsEffect());
    }

    // A panel paints its straight middle with rectangles and only the rows of its corners inside
    // the outline; the picture is the one an outline-clipped pass paints, whatever the panel's
    // size, look or the part a paint event asks for.
    void panel_paintsWhatOnePassInsideItsOutlinePaints_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<bool>("solid");
        QTest::addColumn<QRect>("asked");
        QTest::newRow("glass tile") << QSize(250, 286) << 24.0 << false << QRect();
        QTest::newRow("solid panel") << QSize(400, 300) << 24.0 << true << QRect();
        QTest::newRow("fractional radius") << QSize(231, 170) << 18.5 << false << QRect();
        QTest::newRow("lower than its corners") << QSize(300, 40) << 24.0 << false << QRect();
        QTest::newRow("a part across a corner's rows")
            << QSize(250, 286) << 24.0 << false << QRect(30, 10, 150, 40);
    }

    void panel_paintsWhatOnePassInsideItsOutlinePaints()
    {
        QFETCH(QSize, size);
        QFETCH(qreal, radius);
        QFETCH(bool, solid);
        QFETCH(QRect, asked);
        auto* page = new QWidget;
        auto* panel = new GlassSurface(0, radius, page);
        panel->setSolid(solid);
        panel->setGraphicsEffect(nullptr); // its shadow, under the glass, is another test's
        panel->setGeometry(QRect(QPoint(37, 21), size));
        MeshBackground background(page);
        background.resize(800, 600);
        // A device of its own at scale 1, the scale the reference paints at.
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        const QRegion region = asked.isNull() ? QRegion(panel->rect()) : QRegion(asked);
        panel->render(&drawn, region.boundingRect().topLeft(), region, QWidget::DrawChildren);

        QImage expected(size, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        {
            QPainter painter(&expected);
            painter.setClipRegion(region);
            painter.drawImage(0, 0, paintedInOnePass(*panel, &background));
        }
        const int largest = testing::largestChannelDifference(drawn, expected);
        QVERIFY2(largest <= 1, qPrintable(u"a channel differs by %1"_s.arg(largest)));
    }

    // A panel keeps its body between paints; moved on the page, switched to the other theme or
    // over a page that changed, it paints what it then lies over.
    void panel_paintsWhereAndHowItNowIs()
    {
        auto* page = new QWidget;
        auto* panel = new GlassSurface(0, 24, page);
        panel->setGraphicsEffect(nullptr);
        panel->setGeometry(QRect(QPoint(37, 21), QSize(250, 186)));
        MeshBackground background(page);
        background.resize(800, 600);
        const auto largestDifference = [&] {
            QImage drawn(panel->size(), QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            panel->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
            return testing::largestChannelDifference(drawn, paintedInOnePass(*panel, &background));
        };
        QVERIFY2(largestDifference() <= 1, "first paint");

        panel->move(480, 360); // from the top-left blob to the bottom-right one
        QVERIFY2(largestDifference() <= 1, "moved");

        QPalette dark = page->palette();
        dark.setColor(QPalette::Window, Qt::black);
        page->setPalette(dark);
        QCOMPARE(&velmoraTokens(panel), &VelmoraTokens::dark());
        panel->setGraphicsEffect(nullptr); // the theme's shadow came back with the change
        QVERIFY2(largestDifference() <= 1, "dark theme");

        background.resize(1000, 700);
        QVERIFY2(largestDifference() <= 1, "the page behind resized");
    }

    void panel_takesTheTokensShadowAndBlursTheBackgroundBehindIt()
    {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(700, 0, 0, 300);
        auto* panel = new GlassSurface(24, 24);
        layout->addWidget(panel);
        MeshBackground background(page);
        background.resize(1280, 720);
        background.show();
        QTRY_VERIFY(panel->width() > 0);

        auto* shadow = qobject_cast<RoundedShadowEffect*>(panel->graphicsEffect());
        QVERIFY(shadow);
        const BoxShadow& token = VelmoraTokens::light().shadows.constFirst();
        QCOMPARE(shadow->shadow().color, token.color);
        QCOMPARE(shadow->shadow().offset, token.offset);
        QCOMPARE(shadow->shadow().blur, token.blur);

        // The panel paints the blurred background itself: rendered alone, its corner over the
        // red top-right blob is tinted by it, while the same panel without a background behind
        // it shows only the white glass.
        const QImage frosted = panel->grab().toImage();
        const QPoint probe = QPoint(panel->width() - 30, 30) * frosted.devicePixelRatio();
        const QColor tinted = frosted.pixelColor(probe);
        QVERIFY2(tinted.red() > tinted.blue() + 8, "the blob shows through the glass");

        GlassSurface alone(24, 24);
        alone.resize(panel->size());
        const QImage plain = alone.grab().toImage();
        const QColor white = plain.pixelColor(probe);
        QVERIFY2(qAbs(white.red() - white.blue()) <= 2, "no backdrop, no tint");
    }
};

VELMORA_TEST(TestGlassSurface)
#include "tst_glass_surface.moc"
