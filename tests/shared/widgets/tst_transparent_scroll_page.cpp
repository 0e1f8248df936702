#include "shared/widgets/transparent_scroll_page.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QPainter>
#include <QScrollArea>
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
};

VELMORA_TEST(TestTransparentScrollPage)
#include "tst_transparent_scroll_page.moc"
