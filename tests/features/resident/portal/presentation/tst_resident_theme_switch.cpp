/*
 * Puts resident payment tiles and the statement page's overdue chip in shown windows, changes the
 * theme while they are on screen and measures the contrast of their texts in a grab of the window.
 * A test applies the starting theme, builds its widgets, waits for the window to be exposed,
 * applies the second theme and lets pending events run before it grabs. The theme is state of the
 * whole application, so it goes back to light after each run. Contrast is judged on painted
 * pixels, so a colour left over from the old theme counts even if the widget's own settings look
 * right.
 */
#include "../data/resident_fixtures.h"
#include "features/resident/portal/presentation/resident_payment_tile.h"
#include "features/resident/portal/presentation/resident_statement_page.h"
#include "painted_text.h"
#include "resident_page_fixture.h"
#include "shared/kit/status_chip.h"
#include "shared/theme/readable_ink.h"
#include "test_registry.h"
#include "test_values.h"
#include "themed_application.h"

#include <QLabel>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::resident_fixtures;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;

// Maps the widget's top left corner into the window's coordinates, so the rectangle can be used on
// a grab of that window. QWidget::mapTo needs `window` to be an ancestor of `widget`.
QRect rectIn(const QWidget* widget, const QWidget* window)
{
    return {widget->mapTo(window, QPoint(0, 0)), widget->size()};
}

QJsonObject archivedVersionJson()
{
    return {{u"id"_s, u"av-1"_s},
            {u"payment_id"_s, u"pay-1"_s},
            {u"version_number"_s, 1},
            {u"unit_id"_s, u"u-lale-a-5"_s},
            {u"unit_label"_s, u"A Blok / 5"_s},
            {u"amount"_s, u"1200.00"_s},
            {u"paid_at"_s, u"2026-12-10T06:42:00Z"_s},
            {u"submitted_by"_s, u"Mehmet Demir"_s},
            {u"original_created_at"_s, u"2026-12-10T07:05:00Z"_s},
            {u"archived_at"_s, u"2026-12-12T07:05:00Z"_s}};
}

// A payment whose tile shows every box: the pending edit request (amber), or with `rejected`
// the refused one (red), and the archived versions.
ResidentPaymentModel boxedPayment(bool rejected)
{
    // The base payment's edit request fields stay as they are unless `rejected` is set, so the
    // pending box depends on what residentPayment() carries.
    QJsonObject json = residentPayment();
    json.insert(u"archived_versions"_s, QJsonArray{archivedVersionJson()});
    if (rejected) {
        QJsonObject refused = residentEditRequest(u"REJECTED"_s);
        refused.insert(u"rejection_reason"_s, u"Dekont okunmuyor."_s);
        // The flag and the request are cleared together and the refused request goes in as the
        // latest one, so the JSON never claims a pending and a refused request at once.
        json.insert(u"has_pending_edit_request"_s, false);
        json.insert(u"pending_edit_request"_s, kNull);
        json.insert(u"latest_edit_request"_s, refused);
    }
    return ResidentPaymentModel::fromJson(json, kNow);
}

} // namespace

// The resident's boxes and chips keep their texts readable when the theme is switched while they
// are on screen, both ways: each text reaches 4.5:1 against what is painted right behind it.
class TestResidentThemeSwitch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyThemeForTest(ThemeMode::Light); }
    // QtTest runs cleanup() after each data row, so a row that ends in dark does not decide the
    // theme the next one begins with.
    void cleanup() { applyThemeForTest(ThemeMode::Light); }

    void tileBoxes_stayReadable_afterALiveSwitch_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("rejected");
        QTest::addColumn<ThemeMode>("from");
        QTest::addColumn<ThemeMode>("to");
        // Three boxes times two directions give six rows. The flag picks the payment that shows
        // the box: the refused request needs `rejected`, the other two do not.
        const QList<std::tuple<const char*, QString, bool>> boxes{
            {"pending edit request", u"residentPendingEdit"_s, false},
            {"archived versions", u"residentArchivedVersions"_s, false},
            {"rejected edit request", u"residentRejectedEdit"_s, true}};
        for (const auto& [name, box, rejected] : boxes) {
            QTest::addRow("%s, light to dark", name)
                << box << rejected << ThemeMode::Light << ThemeMode::Dark;
            QTest::addRow("%s, dark to light", name)
                << box << rejected << ThemeMode::Dark << ThemeMode::Light;
        }
    }
    void tileBoxes_stayReadable_afterALiveSwitch()
    {
        QFETCH(QString, box);
        QFETCH(bool, rejected);
        QFETCH(ThemeMode, from);
        QFETCH(ThemeMode, to);
        // Must come before the tile is built: the tile then takes its first colours from `from`,
        // and the later call is a real switch on a living widget.
        applyThemeForTest(from);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        // The tile is a child of the window on the stack, which deletes it when the test returns,
        // also when a check fails early.
        auto* tile = new ResidentPaymentTile(boxedPayment(rejected), &window);
        column->addWidget(tile);
        window.resize(900, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        applyThemeForTest(to);
        // Handles what the switch has queued, such as style and repaint events, before the window
        // is grabbed.
        QCoreApplication::processEvents();
        QWidget* frame = tile->findChild<QWidget*>(box);
        QVERIFY(frame);
        const QImage painted = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QRect frameBox = rectIn(frame, &window);
        const auto labels = frame->findChildren<QLabel*>();
        // Without this check a box that holds no labels would pass, since the loop below would
        // measure nothing.
        QVERIFY(!labels.isEmpty());
        for (QLabel* label : labels) {
            const QRect area = rectIn(label, &window);
            // The box's own padding, level with the text.
            const QPoint back(frameBox.left() + 5, area.center().y());
            // The background is sampled 5 pixels inside the box's left edge at the label's middle
            // row. For a box starting at x 20 and a label covering rows 100 to 119, that is the
            // point (25, 109).
            const testing::PaintedText seen = testing::measurePaintedText(painted, back, area);
            QVERIFY2(seen.contrast >= kReadableContrast,
                     qPrintable(u"\"%1\": %2 on %3 is %4:1"_s
                                    .arg(label->text().left(40), seen.text.name(), seen.fill.name())
                                    .arg(seen.contrast, 0, 'f', 2)));
        }
    }

    // The two rows without a switch are the baseline: if they fail too, the theme's own colours
    // are at fault; if only the switching rows fail, the chip kept something from the old theme.
    void overdueChip_staysReadable_afterALiveSwitch_data()
    {
        QTest::addColumn<ThemeMode>("from");
        QTest::addColumn<ThemeMode>("to");
        QTest::newRow("light to dark") << ThemeMode::Light << ThemeMode::Dark;
        QTest::newRow("dark to light") << ThemeMode::Dark << ThemeMode::Light;
        QTest::newRow("light, no switch") << ThemeMode::Light << ThemeMode::Light;
        QTest::newRow("dark, no switch") << ThemeMode::Dark << ThemeMode::Dark;
    }
    void overdueChip_staysReadable_afterALiveSwitch()
    {
        QFETCH(ThemeMode, from);
        QFETCH(ThemeMode, to);
        applyThemeForTest(from);
        ResidentPageFixture<ResidentStatementPage> f;
        // Replaces the fixture's open charges with a single overdue one, so the chip found by name
        // below can only belong to this charge.
        QJsonObject statement = residentStatement();
        statement.insert(u"open_charges"_s,
                         QJsonArray{QJsonObject{{u"id"_s, u"ch-1"_s},
                                                {u"description"_s, u"Kasım 2026 aidatı"_s},
                                                {u"charge_type"_s, u"PERIODIC_DUE"_s},
                                                {u"amount"_s, u"1250.00"_s},
                                                {u"paid_amount"_s, u"0.00"_s},
                                                {u"open_amount"_s, u"1250.00"_s},
                                                {u"due_at"_s, u"2026-11-10"_s},
                                                {u"is_overdue"_s, true}}});
        // The answer has to be in place before open(), because the page reads the statement once
        // it has a unit.
        f.repo.answer("GET", u"/resident/units/{unit}/statement"_s, statement);
        f.window.resize(1000, 900);
        QVERIFY(f.open({.scope = f.scope(),
                        .units = {ResidentUnitModel::fromJson(residentUnit())},
                        .portalLoading = false,
                        .portalError = std::nullopt}));
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QVERIFY(f.page->showsStatement());

        applyThemeForTest(to);
        QCoreApplication::processEvents();
        auto* chip = f.page->findChild<StatusChip*>(u"residentOpenChargeOverdue"_s);
        QVERIFY(chip);
        QCOMPARE(chip->label(), u"Gecikmiş"_s);
        const QImage painted = f.window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QRect area = rectIn(chip, &f.window);
        // Cuts the padding off both sides so only the text area is measured, while the background
        // is taken from the middle of the left padding. With a padding of 8, a chip 80 wide leaves
        // 64 for the text and the sample lies 4 pixels in.
        const QRect label = area.adjusted(StatusChip::kPaddingH, 0, -StatusChip::kPaddingH, 0);
        const testing::PaintedText seen = testing::measurePaintedText(
            painted, QPoint(area.left() + StatusChip::kPaddingH / 2, area.center().y()), label);
        QVERIFY2(seen.contrast >= kReadableContrast,
                 qPrintable(u"%1 on %2 is %3:1"_s.arg(seen.text.name(), seen.fill.name())
                                .arg(seen.contrast, 0, 'f', 2)));
    }
};

VELMORA_TEST(TestResidentThemeSwitch)

#include "tst_resident_theme_switch.moc"
