#include "shared/widgets/check_row.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

// A tick box with a wrapping label: the two read as one control.
class TestCheckRow : public QObject {
    Q_OBJECT

private slots:
    void label_standsBesideTheIndicator_andTicksTheBox_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("light") << int(ThemeMode::Light);
        QTest::newRow("dark") << int(ThemeMode::Dark);
    }
    void label_standsBesideTheIndicator_andTicksTheBox()
    {
        QFETCH(int, mode);
        applyThemeForTest(ThemeMode(mode));
        QWidget window;
        auto* row = new CheckRow(u"İç not (sakin görmesin)"_s, &window);
        row->resize(400, 40);
        window.resize(400, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCheckBox* box = row->box();
        auto* label = row->findChild<QLabel*>();
        QVERIFY(label);
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator =
            box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        const int indicatorRight = box->mapTo(row, indicator.topRight()).x();
        const int labelLeft = label->mapTo(row, QPoint(0, 0)).x();
        QTRY_COMPARE(labelLeft - indicatorRight - 1, CheckRow::kLabelGap);
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(box->isChecked());
        QCOMPARE(box->accessibleName(), u"İç not (sakin görmesin)"_s);
    }
};

VELMORA_TEST(TestCheckRow)
#include "tst_check_row.moc"
