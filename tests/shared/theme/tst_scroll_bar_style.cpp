/*
 * Checks the geometry, mouse behaviour and painting of ScrollBarStyle on a real QScrollBar. Every
 * case makes a Bar, a page holding one bar of known size, and most of the expected rectangles and
 * pixels come from its 200-pixel track. The handle's length is the track times the page step,
 * divided by maximum plus page step, but at least 32. The last case compares the painted handle
 * with a single rounded rectangle drawn the plain way.
 */
#include "shared/theme/scroll_bar_style.h"
#include "shared/theme/velmora_tokens.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QtTest>

using namespace velmora;

namespace {

// A vertical bar 204 pixels long (200 of track between its margins), as a page's holds.
struct Bar {
    // Declared before the bar, which is made with it as parent. The page owns the bar and deletes
    // it, so the raw pointer stays valid as long as this struct lives.
    QWidget page;
    QScrollBar* bar = new QScrollBar(Qt::Vertical, &page);

    Bar(int maximum, int pageStep, int value)
    {
        page.resize(40, 204);
        // The range comes before the value, because setValue clamps to the current range: with the
        // default maximum of 99, a value of 300 would end at 99.
        bar->setRange(0, maximum);
        bar->setPageStep(pageStep);
        bar->setValue(value);
        bar->setGeometry(0, 0, ScrollBarStyle::kExtent, 204);
        // Polishing would otherwise wait for the first show, and some cases measure or paint the
        // bar without showing it.
        bar->ensurePolished();
    }

    // Filled by hand because QScrollBar::initStyleOption is protected. No sub-control is marked
    // active, so no part of the bar counts as hovered or pressed.
    QStyleOptionSlider option() const
    {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        return option;
    }

    QRect part(QStyle::SubControl part) const
    {
        const QStyleOptionSlider shown = option();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &shown, part, bar);
    }
};

} // namespace

class TestScrollBarStyle : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    void everyBar_isTenPixelsAcross_withoutArrowsOrSheet()
    {
        Bar made(900, 100, 0);
        QVERIFY(qobject_cast<ScrollBarStyle*>(made.bar->style()));
        QVERIFY(made.bar->styleSheet().isEmpty());
        QCOMPARE(made.bar->sizeHint().width(), 10);
        QVERIFY(made.part(QStyle::SC_ScrollBarAddLine).isEmpty());
        QVERIFY(made.part(QStyle::SC_ScrollBarSubLine).isEmpty());
        // Margins of 2 on each side leave 6 of the 10 pixels across and 200 of the 204 along.
        QCOMPARE(made.part(QStyle::SC_ScrollBarGroove), QRect(2, 2, 6, 200));
    }

    // With maximum 300 and page step 100 the handle is 200 * 100 / 400 = 50 long and has 150 of
    // travel, so it starts at 2, 77 or 152. With maximum 9900 its share would be 2 pixels; the
    // minimum of 32 applies, travel is 168 and the last start is 170.
    void handle_standsForTheShownPage_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("pageStep");
        QTest::addColumn<int>("value");
        QTest::addColumn<QRect>("handle");
        QTest::newRow("a quarter shown, at the top") << 300 << 100 << 0 << QRect(2, 2, 6, 50);
        QTest::newRow("a quarter shown, at the end") << 300 << 100 << 300 << QRect(2, 152, 6, 50);
        QTest::newRow("a quarter shown, halfway") << 300 << 100 << 150 << QRect(2, 77, 6, 50);
        QTest::newRow("a long page: the minimum length") << 9900 << 100 << 0 << QRect(2, 2, 6, 32);
        QTest::newRow("the minimum, at the end") << 9900 << 100 << 9900 << QRect(2, 170, 6, 32);
        QTest::newRow("nothing to scroll: the whole track") << 0 << 100 << 0 << QRect(2, 2, 6, 200);
    }

    void handle_standsForTheShownPage()
    {
        QFETCH(int, maximum);
        QFETCH(int, pageStep);
        QFETCH(int, value);
        QFETCH(QRect, handle);
        Bar made(maximum, pageStep, value);
        QCOMPARE(made.part(QStyle::SC_ScrollBarSlider), handle);
    }

    void clicksAndDrags_scrollAsOnAnyBar()
    {
        Bar made(300, 100, 0);
        made.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&made.page));
        // Below the handle: a page down.
        QTest::mouseClick(made.bar, Qt::LeftButton, {}, QPoint(5, 150));
        QCOMPARE(made.bar->value(), 100);
        // The handle dragged to the end of the track.
        const QPoint grip = made.part(QStyle::SC_ScrollBarSlider).center();
        // The grip is read after the click, which moved the handle to 52 to 101. Held at 76 and
        // dragged to 203 it travels 127 pixels where 100 reach the end, so the value stops at the
        // maximum.
        QTest::mousePress(made.bar, Qt::LeftButton, {}, grip);
        QTest::mouseMove(made.bar, QPoint(5, 203));
        QTest::mouseRelease(made.bar, Qt::LeftButton, {}, QPoint(5, 203));
        QCOMPARE(made.bar->value(), 300);
    }

    void handle_isPaintedInTheMutedColour_onAClearTrack()
    {
        Bar made(300, 100, 0);
        made.page.setAutoFillBackground(true);
        QPalette white = made.page.palette();
        white.setColor(QPalette::Window, Qt::white);
        made.page.setPalette(white);
        const QImage shot = made.page.grab().toImage();
        // The track lets the page show; the handle darkens it with the muted colour.
        QCOMPARE(shot.pixelColor(5, 150), QColor(Qt::white));
        const QColor handle = shot.pixelColor(5, 25);
        QVERIFY2(handle.lightness() < 240, qPrintable(handle.name()));
    }

    void handle_isTheRoundedRectangle_pixelForPixel_data()
    {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QRect>("repainted"); // none: the whole bar
        QTest::newRow("long handle") << Qt::Vertical << 100 << 1.0 << QRect();
        QTest::newRow("long handle, double density") << Qt::Vertical << 100 << 2.0 << QRect();
        QTest::newRow("long handle, density 1.5") << Qt::Vertical << 100 << 1.5 << QRect();
        // Page step 300 and maximum 100 give a handle 150 long, from 2 to 151. Rows 3 to 32 leave
        // out its first row, so the repaint begins within the rounded end.
        QTest::newRow("the rows just inside its top end")
            << Qt::Vertical << 100 << 1.0 << QRect(0, 3, 10, 30);
        QTest::newRow("the rows just inside its bottom end")
            << Qt::Vertical << 100 << 1.0 << QRect(0, 120, 10, 30);
        QTest::newRow("the minimum length") << Qt::Vertical << 9900 << 1.0 << QRect();
        QTest::newRow("across") << Qt::Horizontal << 100 << 1.0 << QRect();
    }

    // The handle is painted in strips, its straight middle as a plain fill: the picture is the
    // one rounded rectangle all the same.
    void handle_isTheRoundedRectangle_pixelForPixel()
    {
        QFETCH(Qt::Orientation, orientation);
        QFETCH(int, maximum);
        QFETCH(qreal, ratio);
        QFETCH(QRect, repainted);
        Bar made(maximum, 300, 0);
        made.bar->setOrientation(orientation);
        made.bar->resize(orientation == Qt::Vertical ? QSize(ScrollBarStyle::kExtent, 204)
                                                     : QSize(204, ScrollBarStyle::kExtent));
        const QStyleOptionSlider option = made.option();
        const QRect handle = made.part(QStyle::SC_ScrollBarSlider);
        // The handle must be long enough to have a straight middle between its ends, or the
        // comparison would not cover that part.
        QVERIFY(handle.height() > 4 * ScrollBarStyle::kHandleRadius
                || handle.width() > 4 * ScrollBarStyle::kHandleRadius);

        const auto canvas = [&] {
            // The image is sized in device pixels, while the ratio set on it lets the painter work
            // in the bar's logical coordinates: 10 by 204 at 2.0 becomes 20 by 408.
            QImage image(made.bar->size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            return image;
        };
        QImage painted = canvas();
        {
            // The block ends this painter before the image is compared.
            QPainter painter(&painted);
            if (!repainted.isNull())
                painter.setClipRect(repainted);
            made.bar->style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter,
                                                  made.bar);
        }
        QImage expected = canvas();
        {
            QPainter painter(&expected);
            if (!repainted.isNull())
                painter.setClipRect(repainted);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(withOpacity(velmoraTokens(made.bar).textMuted, 0.45));
            painter.drawRoundedRect(QRectF(handle), ScrollBarStyle::kHandleRadius,
                                    ScrollBarStyle::kHandleRadius);
        }
        QCOMPARE(painted, expected);
    }
};

VELMORA_TEST(TestScrollBarStyle)
#include "tst_scroll_bar_style.moc"
