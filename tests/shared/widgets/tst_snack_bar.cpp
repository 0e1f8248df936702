/*
 * Raises real bars over shown windows through showSnackBar, then reads back their geometry,
 * accessible data, painted pixels and lifetime. Child widgets are reached by object name
 * (snackBarText, snackBarMark, snackBarAction), so those names are part of what the tests rely on.
 * Windows live on each test's stack, and the application's theme is the one state carried between
 * tests.
 */
#include "painted_text.h"
#include "shared/theme/readable_ink.h"
#include "shared/widgets/snack_bar.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QAccessible>
#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

// QtTest runs the private slots and takes a slot's rows from the one named the same plus _data, so
// the two must be renamed together.
class TestSnackBar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }
    // Runs after each data row too, so a dark row cannot leave its theme to the next test.
    void cleanup() { testing::applyThemeForTest(ThemeMode::Light); }

    void show_floatsAtTheBottomAndAnnouncesItself()
    {
        QWidget window;
        window.resize(1280, 720);
        window.show();
        SnackBar* bar =
            showSnackBar(&window, u"Tahsilat kaydedildi."_s, {.kind = SnackBarKind::Success});
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->findChild<QLabel*>(u"snackBarText"_s)->text(), u"Tahsilat kaydedildi."_s);
        QVERIFY(bar->width() <= SnackBar::kMaxWidth);
        // QRect::bottom() is the last row inside: a bar at y 600, 40 high, gives 639, and the 1
        // makes it the edge at 640.
        QCOMPARE(bar->geometry().bottom() + 1, 720 - SnackBar::kBottomMargin);
        // Whole-number division: a width of 401 leaves 879, so x must be 439.
        QCOMPARE(bar->x(), (1280 - bar->width()) / 2);
        QVERIFY(!bar->hasFocus());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bar);
        QCOMPARE(accessible->role(), QAccessible::AlertMessage);
        QCOMPARE(accessible->text(QAccessible::Name), u"Tahsilat kaydedildi."_s);
    }

    // An outcome fills the bar with its own colour in both themes, a note lies on the theme's
    // surface; the message and its mark read at 4.5:1 on what is painted behind them.
    void kind_paintsItsFill_withTheMessageReadableOnIt_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QColor>("fill"); // invalid: the theme's surface
        const QList<std::tuple<const char*, SnackBarKind, QColor>> kinds{
            {"success, green", SnackBarKind::Success, QColor(0x1B, 0x87, 0x3F)},
            {"warning, orange", SnackBarKind::Warning, QColor(0xEF, 0x6C, 0x00)},
            {"error, red", SnackBarKind::Error, QColor(0xD3, 0x2F, 0x2F)},
            {"note, the surface", SnackBarKind::Info, QColor()}};
        // Four kinds by two themes make eight rows; the expected fill ignores the theme.
        for (const auto& [name, kind, fill] : kinds) {
            for (const auto& [theme, mode] :
                 {std::pair{"light", ThemeMode::Light}, std::pair{"dark", ThemeMode::Dark}}) {
                QTest::addRow("%s, %s", name, theme) << int(kind) << int(mode) << fill;
            }
        }
    }
    void kind_paintsItsFill_withTheMessageReadableOnIt()
    {
        QFETCH(int, kind);
        QFETCH(int, mode);
        QFETCH(QColor, fill);
        testing::applyThemeForTest(ThemeMode(mode));
        QWidget window;
        window.resize(900, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A minute's duration keeps the bar from expiring during the waits and the grab.
        SnackBar* bar = showSnackBar(&window, u"Firma başarıyla arşivlendi."_s,
                                     {.kind = SnackBarKind(kind), .durationMs = 60'000});
        QTRY_VERIFY(bar->isVisible() && bar->width() > 0);
        // A bar without a fill of its own yields an invalid colour, which equals the note row's
        // QColor().
        QCOMPARE(bar->fill().value_or(QColor()), fill);

        const QImage picture = window.grab().toImage();
        const qreal ratio = window.devicePixelRatioF();
        // The grabbed picture is in device pixels, widget geometry in logical ones: at ratio 2 a
        // part at (20, 10) sized 100 by 30 is read at (40, 20), 200 by 60.
        const auto boxOf = [&](const QWidget* part) {
            return QRect(part->mapTo(&window, QPoint(0, 0)) * ratio, part->size() * ratio);
        };
        auto* text = bar->findChild<QLabel*>(u"snackBarText"_s);
        auto* mark = bar->findChild<QWidget*>(u"snackBarMark"_s);
        QVERIFY(text && mark);
        // The bar's own ground, between its edge and its mark.
        const QPoint ground = (bar->mapTo(&window, QPoint(8, bar->height() / 2))) * ratio;
        if (fill.isValid())
            QCOMPARE(picture.pixelColor(ground), fill);
        for (QWidget* part : {static_cast<QWidget*>(text), mark}) {
            const testing::PaintedText seen =
                testing::measurePaintedText(picture, ground, boxOf(part));
            QVERIFY2(seen.contrast >= kReadableContrast,
                     qPrintable(u"%1: %2 on %3 is %4:1"_s
                                    .arg(part->objectName(), seen.text.name(), seen.fill.name())
                                    .arg(seen.contrast, 0, 'f', 2)));
        }
    }

    void text_withMarkup_showsAsPlainText()
    {
        QWidget window;
        window.resize(800, 600);
        window.show();
        // A QLabel left to detect the format would take this as rich text, hiding the tags and
        // trying to load the image.
        const QString markup = u"<b>Kalın</b> <img src=\"file:///etc/hostname\">"_s;
        SnackBar* bar = showSnackBar(&window, markup, {.kind = SnackBarKind::Error});
        auto* text = bar->findChild<QLabel*>(u"snackBarText"_s);
        QCOMPARE(text->text(), markup);
        QCOMPARE(text->textFormat(), Qt::PlainText);
    }

    void hidesItselfAfterItsDuration()
    {
        QWidget window;
        window.resize(800, 600);
        window.show();
        // QPointer turns null only on deletion, so a bar that merely hides fails the wait below.
        QPointer<SnackBar> bar = showSnackBar(&window, u"Kaydedildi."_s, {.durationMs = 30});
        QVERIFY(bar);
        QTRY_VERIFY(!bar);
    }

    void aNewMessage_replacesTheShownOne()
    {
        QWidget window;
        window.resize(800, 600);
        window.show();
        QPointer<SnackBar> first = showSnackBar(&window, u"Birinci"_s);
        SnackBar* second = showSnackBar(&window, u"İkinci"_s, {.kind = SnackBarKind::Error});
        // Waits for the deletion first, as the old bar would still be listed among the window's
        // children until then.
        QTRY_VERIFY(!first);
        QCOMPARE(window.findChildren<SnackBar*>(), QList<SnackBar*>{second});
    }

    void action_runsAndClosesTheBar()
    {
        QWidget window;
        window.resize(800, 600);
        window.show();
        int undone = 0;
        QPointer<SnackBar> bar = showSnackBar(
            &window, u"Silindi."_s, {.actionLabel = u"Geri al"_s, .onAction = [&] { ++undone; }});
        QTest::mouseClick(bar->findChild<QWidget*>(u"snackBarAction"_s), Qt::LeftButton);
        // mouseClick delivers its events before returning, so the count is checked at once, while
        // the deletion is awaited.
        QCOMPARE(undone, 1);
        QTRY_VERIFY(!bar);
    }
};

VELMORA_TEST(TestSnackBar)
#include "tst_snack_bar.moc"
