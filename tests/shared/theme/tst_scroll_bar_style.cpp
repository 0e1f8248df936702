#include "shared/theme/scroll_bar_style.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QtTest>

using namespace velmora;

namespace {

// A vertical bar 204 pixels long (200 of track between its margins), as a page's holds.
struct Bar {
    QWidget page;
    QScrollBar* bar = new QScrollBar(Qt::Vertical, &page);

    Bar(int maximum, int pageStep, int value)
    {
        page.resize(40, 204);
        bar->setRange(0, maximum);
        bar->setPageStep(pageStep);
        bar->setValue(value);
        bar->setGeometry(0, 0, ScrollBarStyle::kExtent, 204);
        bar->ensurePolished();
    }

    QRect part(QStyle::SubControl part) const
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
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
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
        QCOMPARE(made.part(QStyle::SC_ScrollBarGroove), QRect(2, 2, 6, 200));
    }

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
};

VELMORA_TEST(TestScrollBarStyle)
#include "tst_scroll_bar_style.moc"
