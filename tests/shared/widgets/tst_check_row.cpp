/*
 * Checks, in the light and the dark theme, where a check row puts its tick box beside its label
 * and that a click on the label ticks the box. Each test applies the theme before it builds its
 * widgets, shows a window and waits until it is exposed, because positions are settled only after
 * layout. Positions are then mapped into one common widget so that they can be compared. The tick
 * square's place is asked from the style, since the box widget may be larger than the square
 * painted in it.
 */
#include "shared/widgets/check_row.h"
#include "test_registry.h"
#include "themed_application.h"

#include <cmath>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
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
        // The rectangle is in the box's own coordinates, so it has to be mapped to the row before
        // it can be compared with the label's place.
        const QRect indicator =
            box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        const int indicatorRight = box->mapTo(row, indicator.topRight()).x();
        const int labelLeft = label->mapTo(row, QPoint(0, 0)).x();
        // A QRect's right edge is its last pixel inside, hence the extra 1: a square ending at x =
        // 17 and a label starting at x = 26 leave 26 - 17 - 1 = 8 free pixels.
        QTRY_COMPARE(labelLeft - indicatorRight - 1, CheckRow::kLabelGap);
        // The click lands in the middle of the label, outside the box, so a tick can only come
        // through the label.
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(box->isChecked());
        // The text stands in a separate widget, so the box must carry it as its own name for
        // screen readers.
        QCOMPARE(box->accessibleName(), u"İç not (sakin görmesin)"_s);
    }

    void box_standsLevelWithTheFirstLine_besideATallerButton_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("oneLine");
        const QString shortLabel = u"İç not (sakin görmesin)"_s;
        const QString longLabel =
            u"Dolu saatleri atla, uygun günleri kaydet; çakışan kayıtlar ayrıca listelenir ve "
            "sonradan tek tek planlanabilir"_s;
        // The last column tells whether the label is expected to stay on one line beside the
        // button in the 420 px wide window; the test checks that too.
        QTest::newRow("one line, light") << int(ThemeMode::Light) << shortLabel << true;
        QTest::newRow("one line, dark") << int(ThemeMode::Dark) << shortLabel << true;
        QTest::newRow("wrapped, light") << int(ThemeMode::Light) << longLabel << false;
    }
    void box_standsLevelWithTheFirstLine_besideATallerButton()
    {
        QFETCH(int, mode);
        QFETCH(QString, label);
        QFETCH(bool, oneLine);
        applyThemeForTest(ThemeMode(mode));
        // As a reply row lays it out: the tick row beside a 48 px button.
        QWidget window;
        auto* line = new QHBoxLayout(&window);
        line->setContentsMargins(0, 0, 0, 0);
        auto* row = new CheckRow(label, &window);
        line->addWidget(row, 1);
        auto* button = new QPushButton(u"Gönder"_s, &window);
        button->setFixedHeight(48);
        line->addWidget(button);
        // The width is fixed because it decides whether the label wraps; the height is what the
        // layout asks for.
        window.resize(420, window.sizeHint().height());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* text = row->findChild<QLabel*>();
        QVERIFY(text);
        QCheckBox* box = row->box();
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator =
            box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        // Dividing by 2.0 keeps the half pixel: a top of 15 and a height of 17 give 23.5, not 23.
        const qreal boxMiddle =
            box->mapTo(&window, indicator.topLeft()).y() + indicator.height() / 2.0;
        // Starts below the label's top margin and goes half a font height down, so further lines
        // of a wrapped label do not move the result.
        const qreal firstLineMiddle =
            text->mapTo(&window, QPoint(0, text->contentsRect().top())).y()
            + QFontMetrics(text->font()).height() / 2.0;
        QVERIFY2(std::abs(boxMiddle - firstLineMiddle) <= 2,
                 qPrintable(
                     u"box middle %1, first line middle %2"_s.arg(boxMiddle).arg(firstLineMiddle)));
        // With a font height of 20 the limit is 30: one line of 20 stays under it, two lines of 40
        // exceed it.
        const bool wraps =
            text->height() - text->contentsRect().top() > QFontMetrics(text->font()).height() * 1.5;
        QCOMPARE(!wraps, oneLine);
        // The 24.0 below is half of the button's fixed 48 px and must change with it. A wrapped
        // label is left out, as its first line need not lie at the button's middle.
        if (oneLine) {
            // The pair shares the button's middle.
            const qreal buttonMiddle = button->mapTo(&window, QPoint(0, 0)).y() + 24.0;
            QVERIFY2(
                std::abs(boxMiddle - buttonMiddle) <= 2,
                qPrintable(u"box middle %1, row middle %2"_s.arg(boxMiddle).arg(buttonMiddle)));
        }
    }
};

VELMORA_TEST(TestCheckRow)
#include "tst_check_row.moc"
