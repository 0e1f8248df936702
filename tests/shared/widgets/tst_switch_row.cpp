#include "filled_reading.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/switch_row.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// How a person (or a screen reader for them) presses a switch row.
enum class Press { ClickTitle, ClickSwitch, SpaceAfterTab, ReaderToggle, ReaderPress };

// A line field, then a row under it, on a window of its own.
struct RowWindow {
    QWidget window;
    QLineEdit* before;
    SwitchRow* row;

    explicit RowWindow(SwitchRow::Density density)
        : before(new QLineEdit(&window))
        , row(new SwitchRow(u"Web bildirimi"_s, u"Tarayıcıda anlık bildirim"_s, density, &window))
    {
        auto* column = new QVBoxLayout(&window);
        column->addWidget(before);
        column->addWidget(row);
        column->addStretch();
        window.resize(420, 200);
        window.show();
    }

    void press(Press way)
    {
        switch (way) {
        case Press::ClickTitle:
            QTest::mouseClick(row->findChild<QWidget*>(u"switchTitle"_s), Qt::LeftButton);
            break;
        case Press::ClickSwitch:
            QTest::mouseClick(row->toggle(), Qt::LeftButton);
            break;
        case Press::SpaceAfterTab:
            before->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(before, Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            break;
        case Press::ReaderToggle:
        case Press::ReaderPress: {
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(row->toggle());
            reader->actionInterface()->doAction(way == Press::ReaderToggle
                                                    ? QAccessibleActionInterface::toggleAction()
                                                    : QAccessibleActionInterface::pressAction());
            break;
        }
        }
    }
};

// The box round the pixels of `image` close to `colour`.
QRect boxOf(const QImage& image, const QColor& colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (sameColour(image.pixelColor(x, y), colour, 10))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

// A switch beside its title: flipped by a press on the row, the switch or the keyboard, or, where
// its value is stored elsewhere, only asking for the other value; in a form's size or compact.
class TestSwitchRow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyThemeForTest(); }

    void press_flipsTheSwitch_orOnlyAsks_data()
    {
        QTest::addColumn<bool>("flips");
        QTest::addColumn<int>("way");
        const QList<std::pair<const char*, Press>> ways{{"click on the title", Press::ClickTitle},
                                                        {"click on the switch", Press::ClickSwitch},
                                                        {"Tab, then Space", Press::SpaceAfterTab},
                                                        {"reader's toggle", Press::ReaderToggle},
                                                        {"reader's press", Press::ReaderPress}};
        for (const auto& [name, way] : ways) {
            QTest::addRow("flips, %s", name) << true << int(way);
            QTest::addRow("asks, %s", name) << false << int(way);
        }
    }
    void press_flipsTheSwitch_orOnlyAsks()
    {
        QFETCH(bool, flips);
        QFETCH(int, way);
        RowWindow f(flips ? SwitchRow::Density::Regular : SwitchRow::Density::Compact);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.row->setFlipsOnPress(flips);
        QSignalSpy asked(f.row, &SwitchRow::toggled);

        f.press(Press(way));
        QTRY_COMPARE(asked.size(), 1);
        QCOMPARE(asked.first().first().toBool(), true);
        // A row that asks shows the value it was given until it is given another.
        QCOMPARE(f.row->isOn(), flips);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(f.row->toggle());
        QCOMPARE(reader->state().checked, flips);
        if (!flips) {
            f.row->setOn(true);
            QVERIFY(reader->state().checked);
        }
        QCOMPARE(asked.size(), 1);
    }

    void reader_seesACheckBoxNamedByTheTitle()
    {
        RowWindow f(SwitchRow::Density::Compact);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(f.row->toggle());
        QCOMPARE(reader->role(), QAccessible::CheckBox);
        QCOMPARE(reader->text(QAccessible::Name), u"Web bildirimi"_s);
        QCOMPARE(reader->text(QAccessible::Description), u"Tarayıcıda anlık bildirim"_s);
    }

    // The track as painted, on: a form's switch 44 by 26, a compact one 36 by 20 (their edges
    // drawn inside by a stroke's width).
    void track_isPaintedAtItsDensitysSize_data()
    {
        QTest::addColumn<int>("density");
        QTest::addColumn<QSize>("track");
        QTest::newRow("regular") << int(SwitchRow::Density::Regular) << QSize(44, 26);
        QTest::newRow("compact") << int(SwitchRow::Density::Compact) << QSize(36, 20);
    }
    void track_isPaintedAtItsDensitysSize()
    {
        QFETCH(int, density);
        QFETCH(QSize, track);
        RowWindow f{SwitchRow::Density(density)};
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.row->setOn(true);
        f.before->setFocus();
        const QImage shot = f.row->toggle()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect painted = boxOf(shot, velmoraTokens(f.row).accent);
        QVERIFY2(qAbs(painted.width() - track.width()) <= 2
                     && qAbs(painted.height() - track.height()) <= 2,
                 qPrintable(u"%1 × %2"_s.arg(painted.width()).arg(painted.height())));
    }

    // A compact row is lit under the pointer, and outlined in the accent only while its switch
    // holds the focus from the keyboard.
    void compactRow_litUnderThePointer_outlinedForTheKeyboard()
    {
        RowWindow f(SwitchRow::Density::Compact);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        const VelmoraTokens& tokens = velmoraTokens(f.row);
        const auto pixel = [&f](QPoint at) {
            return f.window.grab().toImage().pixelColor(f.row->mapTo(&f.window, at));
        };
        const QPoint insideEdge(6, f.row->height() / 2);
        const QPoint onEdge(0, f.row->height() / 2);
        const QColor ground = pixel(insideEdge);
        const QColor lit = blend(ground, tokens.accentFaint);
        const QColor outline = blend(ground, withOpacity(tokens.accent, 0.8));
        QVERIFY(!sameColour(ground, lit, 2));

        QTest::mouseMove(f.row, f.row->rect().center());
        QTRY_VERIFY(f.row->underMouse());
        QTRY_VERIFY2(sameColour(pixel(insideEdge), lit, 3), qPrintable(pixel(insideEdge).name()));
        QVERIFY(!sameColour(pixel(onEdge), outline, 40));
        // A click gives the switch the focus but no outline.
        QTest::mouseClick(f.row->toggle(), Qt::LeftButton);
        QVERIFY(f.row->toggle()->hasFocus());
        QVERIFY(!sameColour(pixel(onEdge), outline, 40));

        QTest::mouseMove(&f.window, QPoint(f.window.width() - 4, f.window.height() - 4));
        QTRY_VERIFY(!f.row->underMouse());
        f.before->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY2(sameColour(pixel(insideEdge), ground, 2),
                     qPrintable(pixel(insideEdge).name()));
        QTest::keyClick(f.before, Qt::Key_Tab);
        QTRY_VERIFY(f.row->hasKeyboardFocus());
        QTRY_VERIFY2(sameColour(pixel(onEdge), outline, 40), qPrintable(pixel(onEdge).name()));
        QVERIFY2(sameColour(pixel(insideEdge), lit, 3), qPrintable(pixel(insideEdge).name()));
    }
};

VELMORA_TEST(TestSwitchRow)
#include "tst_switch_row.moc"
