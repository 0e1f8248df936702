/*
 * Checks the window background and its three colour blobs on two levels: the rectangles and
 * colours computed for a given size, and the pixels that reach an image. The geometry rows pair a
 * window size with the rectangles expected for it. The painting tests grab the widget and probe
 * chosen pixels, relying on the theme applied once before the first test. The last test lets the
 * event loop run until a page given to the background covers it.
 */
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/mesh_background.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QLabel>
#include <QPainter>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

using Rects = QList<QRectF>;

class TestMeshBackground : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    void blobs_areAnchoredToTheirCorners_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<Rects>("expected");
        // First: 480 across, top 180 above, right edge 100 beyond the right.
        // Second: 540 across, 120 beyond the left, 220 below the bottom.
        // Third: 320 across, 260 from the left and the top.
        QTest::newRow("first window")
            << QSizeF(1280, 720)
            << Rects{{900, -180, 480, 480}, {-120, 400, 540, 540}, {260, 260, 320, 320}};
        // Against the first window, just the edges tied to the right and the bottom move: the
        // first blob starts at 800 + 100 - 480 = 420 from the left, the second at 600 + 220 - 540
        // = 280 from the top. The third stays at 260, 260.
        QTest::newRow("small window")
            << QSizeF(800, 600)
            << Rects{{420, -180, 480, 480}, {-120, 280, 540, 540}, {260, 260, 320, 320}};
    }

    void blobs_areAnchoredToTheirCorners()
    {
        QFETCH(QSizeF, size);
        QFETCH(Rects, expected);
        const auto& colors = VelmoraTokens::light().blobColors;
        const auto blobs = MeshBackground::blobs(size, colors);
        // A failed compare leaves the test here, so the loop below cannot index past the end of a
        // shorter list.
        QCOMPARE(blobs.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(blobs.at(i).bounds, expected.at(i));
            QCOMPARE(blobs.at(i).color, colors.at(i));
        }
    }

    void painting_fadesEachBlobFromItsColourToTransparent()
    {
        MeshBackground background;
        background.resize(1280, 720);
        const QImage picture = background.grab().toImage();
        // The third blob's centre is tinted by its colour; far from every blob only the
        // gradient shows.
        const QColor centre = picture.pixelColor(QPoint(420, 420) * picture.devicePixelRatio());
        // About 396 from the third blob's centre, whose radius is 160, and further from the other
        // two centres than their radii of 240 and 270.
        const QColor bare = picture.pixelColor(QPoint(700, 700) * picture.devicePixelRatio());
        QVERIFY2(centre.lightness() < bare.lightness(),
                 "the third (dark) blob darkens its centre in the light theme");
        // The first blob tints the top-right corner red.
        const QColor corner = picture.pixelColor(QPoint(1270, 10) * picture.devicePixelRatio());
        QVERIFY(corner.red() > corner.green() + 20);
    }

    void backdrop_paintsTheSamePictureAsTheWidget()
    {
        MeshBackground background;
        background.resize(900, 600);
        const QImage whole = background.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRectF area(240, 150, 200, 120);
        QImage part(area.size().toSize(), QImage::Format_RGB32);
        part.fill(Qt::black);
        QPainter painter(&part);
        painter.setRenderHint(QPainter::Antialiasing);
        // The area's top left lands on the image's origin, so pixel (100, 60) of the part is
        // compared with (340, 210) of the whole.
        background.paintBackdrop(painter, area);
        painter.end();
        for (const QPoint probe : {QPoint(0, 0), QPoint(100, 60), QPoint(199, 119)}) {
            const QColor expected = whole.pixelColor(probe + area.topLeft().toPoint());
            const QColor actual = part.pixelColor(probe);
            QVERIFY2(qAbs(expected.red() - actual.red()) <= 2
                         && qAbs(expected.green() - actual.green()) <= 2,
                     qPrintable(u"at %1,%2"_s.arg(probe.x()).arg(probe.y())));
        }
    }

    void child_fillsTheBackground()
    {
        auto* page = new QLabel(u"Sayfa"_s);
        MeshBackground background(page);
        background.resize(400, 300);
        background.show();
        QCOMPARE(background.child(), page);
        QTRY_COMPARE(page->geometry(), QRect(0, 0, 400, 300));
    }
};

VELMORA_TEST(TestMeshBackground)
#include "tst_mesh_background.moc"
