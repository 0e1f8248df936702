#include "event_watch.h"
#include "shared/widgets/transparent_scroll_page.h"
#include "test_registry.h"
#include "themed_application.h"

#include <functional>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {
// What a scroll page lies on: a colour no palette has.
class BehindThePage final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kBehind); }

public:
    static constexpr QRgb kBehind = 0xFF2E8B57;
};

// A block whose height follows its width as the test says, like wrapped text.
class HeightByWidth final : public QWidget {
public:
    explicit HeightByWidth(std::function<int(int)> height)
        : m_height(std::move(height))
    {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    void setHeight(std::function<int(int)> height)
    {
        m_height = std::move(height);
        updateGeometry();
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return m_height(width); }
    QSize sizeHint() const override { return {100, m_height(100)}; }

private:
    std::function<int(int)> m_height;
};
} // namespace

// A page in a scroll area lies on what is behind it: QScrollArea::setWidget() gives the page a
// fill of its own, which would paint a flat rectangle over the workspace's gradient.
class TestTransparentScrollPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyThemeForTest(); }

    void scrollPage_contentFilledOrNotBefore_showsWhatIsBehind_data()
    {
        QTest::addColumn<bool>("filledBefore");
        QTest::newRow("fill switched off before (the old way)") << false;
        QTest::newRow("fill on before") << true;
    }
    void scrollPage_contentFilledOrNotBefore_showsWhatIsBehind()
    {
        QFETCH(bool, filledBefore);
        BehindThePage behind;
        auto* layout = new QVBoxLayout(&behind);
        auto* area = new QScrollArea;
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        layout->addWidget(area);
        auto* content = new QWidget;
        content->setAutoFillBackground(filledBefore);
        new QVBoxLayout(content);
        setTransparentScrollPage(area, content);
        behind.resize(300, 200);
        behind.show();
        QVERIFY(QTest::qWaitForWindowExposed(&behind));

        QVERIFY(!content->autoFillBackground());
        QVERIFY(!area->viewport()->autoFillBackground());
        QCOMPARE(area->widget(), content);
        const QImage shot = behind.grab().toImage();
        const QPoint middle = content->mapTo(&behind, content->rect().center());
        QCOMPARE(shot.pixel(middle), BehindThePage::kBehind);
    }

    // A column that grows past its area (its rows, or the area made lower) is laid out once, at
    // the width beside the scroll bar it brings, not first at the whole width and again beside
    // the bar; whether the bar shows stays Qt's own choice, also for a column that wraps by its
    // width and fits beside the bar though not without it.
    void scrollPage_growingColumn_isLaidOutOnceBesideItsBar_data()
    {
        QTest::addColumn<bool>("byResize");
        QTest::addColumn<int>("after");     // the column's height at the area's whole width
        QTest::addColumn<int>("besideBar"); // and at the width beside the bar
        QTest::addColumn<bool>("barShown");
        QTest::addColumn<int>("keptWidth"); // -1: beside the bar
        QTest::addColumn<int>("keptHeight");
        QTest::newRow("rows grow past the area") << false << 500 << 520 << true << -1 << 520;
        QTest::newRow("rows grow within the area") << false << 150 << 160 << false << 300 << 200;
        QTest::newRow("rows fit only without the bar")
            << false << 190 << 260 << false << 300 << 200;
        // Qt keeps no bar for such a column; a bar shown ahead would only be taken away.
        QTest::newRow("rows fit only beside the bar") << false << 260 << 190 << false << 300 << 200;
        QTest::newRow("area made lower") << true << 300 << 320 << true << -1 << 320;
    }
    void scrollPage_growingColumn_isLaidOutOnceBesideItsBar()
    {
        QFETCH(bool, byResize);
        QFETCH(int, after);
        QFETCH(int, besideBar);
        QFETCH(bool, barShown);
        QFETCH(int, keptWidth);
        QFETCH(int, keptHeight);
        constexpr int kWidth = 300;
        BehindThePage behind;
        auto* layout = new QVBoxLayout(&behind);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* area = new QScrollArea;
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        layout->addWidget(area);
        auto* column = new QWidget;
        auto* rows = new QVBoxLayout(column);
        rows->setContentsMargins(0, 0, 0, 0);
        auto* block = new HeightByWidth([](int) { return 50; });
        rows->addWidget(block);
        setTransparentScrollPage(area, column);
        behind.resize(kWidth, byResize ? 400 : 200);
        behind.show();
        QVERIFY(QTest::qWaitForWindowExposed(&behind));
        QTRY_COMPARE(column->width(), kWidth);
        QVERIFY(!area->verticalScrollBar()->isVisible());

        QList<int> widths;
        const EventWatch watch([&](QObject* watched, QEvent* event) {
            if (watched == column && event->type() == QEvent::Resize)
                widths.append(static_cast<QResizeEvent*>(event)->size().width());
        });
        const auto height = [=](int width) { return width >= kWidth ? after : besideBar; };
        block->setHeight(height);
        if (byResize) {
            QTRY_COMPARE(column->height(), qMax(after, 400));
            widths.clear();
            behind.resize(kWidth, 200);
        }
        QTRY_COMPARE(area->verticalScrollBar()->isVisible(), barShown);
        QCoreApplication::processEvents();
        const int kept = keptWidth < 0 ? kWidth - area->verticalScrollBar()->width() : keptWidth;
        QCOMPARE(column->width(), kept);
        QCOMPARE(column->height(), keptHeight);
        for (int width : std::as_const(widths))
            QCOMPARE(width, kept);
    }
};

VELMORA_TEST(TestTransparentScrollPage)
#include "tst_transparent_scroll_page.moc"
