/*
 * Checks the colours, texts, sizes and icons of the tenant pages' small widgets in the light and
 * dark themes. Fixed design colours serve as the expected tones, and readableInk or
 * StatusChip::inkOnTint turns them into the shade expected for text on the glass. Some tests give
 * a theme's palette to a single panel and build the widget on it; others switch the theme of the
 * whole application and wait for the widget to follow. That application theme is shared by all the
 * tests, so those that switch to dark set light again at their end. Chips and icons are also
 * painted into images and searched for the expected colour.
 */
#include "features/tenant/register/domain/property_labels.h"
#include "features/tenant/register/presentation/property_type_icon.h"
#include "kit_test_support.h"
#include "shared/format/balance_label.h"
#include "shared/kit/balance_text.h"
#include "shared/kit/status_chip.h"
#include "shared/theme/readable_ink.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/status_tone_color.h"
#include "shared/widgets/token_label.h"
#include "test_registry.h"

#include <limits>
#include <QAccessible>
#include <QApplication>
#include <QJsonValue>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
// The colours a user sees, as the design gives them.
const QColor kMutedLight = QColor::fromRgba(0xFF6B6B6B);
const QColor kMutedDark = QColor::fromRgba(0xFFAAAAAA);
const QColor kAccentLight = QColor::fromRgba(0xFFE50914);
const QColor kAccentDark = QColor::fromRgba(0xFFFF202B);
// Green and amber have one value for both themes, while the muted and accent colours have one for
// each. What differs between themes for green and amber is only the shade worked out for text.
const QColor kGreen = QColor::fromRgba(0xFF1B873F);
const QColor kAmber = QColor::fromRgba(0xFFB26A00);

// A tone written as text: its hue, at 4.5:1 on that glass.
QColor asText(const QColor& tone, ThemeMode theme)
{
    // Uses the same readableInk the widgets are expected to use, so results can be compared
    // exactly. The balanceColor and accentLabel tests therefore also measure contrast and hue for
    // themselves.
    return readableInk(tone, testing::glassGroundOf(theme));
}
} // namespace

// Each data row names the bare tone the design gives; the tests derive the text shade from it, so
// a changed design colour is edited only in the constants above.
class TestTenantKitTones : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first test. The tests that switch themes while running
    // expect the application to be light when they start.
    void initTestCase() { testing::applyThemeForTest(); }

    // `expected` is the bare tone that toneColor() must return, not the shade the label is written
    // in.
    void statusChip_tintsWithTheToneColourAndWritesInItsReadableShade_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<StatusTone>("tone");
        QTest::addColumn<ThemeMode>("theme");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("neutral, light: muted text")
            << u"Taslak"_s << StatusTone::neutral << ThemeMode::Light << kMutedLight;
        QTest::newRow("neutral, dark: muted text")
            << u"Taslak"_s << StatusTone::neutral << ThemeMode::Dark << kMutedDark;
        QTest::newRow("positive, light: fixed green")
            << u"Ödendi"_s << StatusTone::positive << ThemeMode::Light << kGreen;
        QTest::newRow("positive, dark: the same green")
            << u"Ödendi"_s << StatusTone::positive << ThemeMode::Dark << kGreen;
        QTest::newRow("warning, light: fixed amber")
            << u"Vadesi yaklaşıyor"_s << StatusTone::warning << ThemeMode::Light << kAmber;
        QTest::newRow("warning, dark: the same amber")
            << u"Vadesi yaklaşıyor"_s << StatusTone::warning << ThemeMode::Dark << kAmber;
        QTest::newRow("danger, light: accent")
            << u"Gecikmiş"_s << StatusTone::danger << ThemeMode::Light << kAccentLight;
        QTest::newRow("danger, dark: accent")
            << u"Gecikmiş"_s << StatusTone::danger << ThemeMode::Dark << kAccentDark;
    }

    void statusChip_tintsWithTheToneColourAndWritesInItsReadableShade()
    {
        QFETCH(QString, label);
        QFETCH(StatusTone, tone);
        QFETCH(ThemeMode, theme);
        QFETCH(QColor, expected);
        // On a glass panel, as on every page.
        GlassSurface panel;
        // Changes the palette of this panel only and leaves the application's theme alone; the
        // chip gets the palette as a child of the panel.
        testing::useTheme(panel, theme);
        // The panel is the parent and deletes the chip, so the reference is good until the end of
        // the test.
        StatusChip& chip = *new StatusChip(label, tone, {}, &panel);
        // No layout sizes the chip here, and the areas measured below are worked out from its
        // width and height.
        chip.resize(chip.sizeHint());

        QCOMPARE(chip.label(), label);
        QCOMPARE(chip.toneColor(), expected);
        QCOMPARE(chip.inkColor(), StatusChip::inkOnTint(expected, testing::glassGroundOf(theme)));
        const QImage painted = testing::paintedAlone(chip);
        // The label is drawn in the tone's readable shade...
        QVERIFY(
            testing::containsColour(painted,
                                    QRect(StatusChip::kPaddingH, 0,
                                          chip.width() - 2 * StatusChip::kPaddingH, chip.height()),
                                    chip.inkColor()));
        // ...on a fill of the tone at 13 % opacity, inside the one-pixel border.
        const QColor fill = painted.pixelColor(StatusChip::kPaddingH / 2, chip.height() / 2);
        // The canvas was transparent, so the pixel keeps the fill's own alpha: 13 % of 255 is
        // 33.15, rounded to 33. Stored premultiplied, a channel has only about 33 steps at that
        // alpha, some 7.7 apart when converted back, hence a tolerance as wide as 8.
        QVERIFY2(testing::closeTo(fill,
                                  QColor(expected.red(), expected.green(), expected.blue(),
                                         qRound(255 * StatusChip::kFillOpacity)),
                                  8),
                 qPrintable(fill.name(QColor::HexArgb)));
        // The chip must be announced as plain text, not as something to operate, under the same
        // label that is drawn.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&chip);
        QCOMPARE(accessible->role(), QAccessible::StaticText);
        QCOMPARE(accessible->text(QAccessible::Name), label);
    }

    void statusChip_fitsItsContentAndMayShrink()
    {
        StatusChip plain(u"Onaylandı"_s, StatusTone::positive);
        StatusChip withIcon(u"Onaylandı"_s, StatusTone::positive, u"check_circle"_s);
        const QFontMetricsF metrics(StatusChip::labelFont(plain.font()));
        // The sum is rounded up so that a fraction of a pixel never cuts the label. The icon adds
        // a whole 18, so rounding leaves the difference checked next intact: 70.3 becomes 71 and
        // 88.3 becomes 89.
        QCOMPARE(plain.sizeHint().width(),
                 qCeil(2 * StatusChip::kPaddingH + metrics.horizontalAdvance(u"Onaylandı"_s)));
        // The icon and its gap: 13 + 5.
        QCOMPARE(withIcon.sizeHint().width() - plain.sizeHint().width(), 18);
        // A smaller minimum width lets a layout squeeze a chip with a long label; the height must
        // not give way.
        QVERIFY(plain.minimumSizeHint().width() < plain.sizeHint().width());
        QCOMPARE(plain.minimumSizeHint().height(), plain.sizeHint().height());
        QCOMPARE(plain.sizeHint().height(), qCeil(2 * StatusChip::kPaddingV + metrics.height()));

        // The accessible name has to follow a label changed later, not keep the one given at
        // construction.
        plain.setLabel(u"Bekliyor"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(&plain)->text(QAccessible::Name),
                 u"Bekliyor"_s);
    }

    void statusChip_repaintsInTheNewThemeWhenItChanges_data()
    {
        QTest::addColumn<StatusTone>("tone");
        QTest::addColumn<QColor>("light");
        QTest::addColumn<QColor>("dark");
        QTest::newRow("neutral follows the muted colour")
            << StatusTone::neutral << kMutedLight << kMutedDark;
        QTest::newRow("danger follows the accent")
            << StatusTone::danger << kAccentLight << kAccentDark;
        // Here toneColor() is the same before and after the switch, so only the ink, worked out
        // against each theme's glass, can show a difference.
        QTest::newRow("positive stays green") << StatusTone::positive << kGreen << kGreen;
    }

    void statusChip_repaintsInTheNewThemeWhenItChanges()
    {
        QFETCH(StatusTone, tone);
        QFETCH(QColor, light);
        QFETCH(QColor, dark);
        GlassSurface page;
        auto* chip = new StatusChip(u"Durum"_s, tone, {}, &page);
        chip->resize(chip->sizeHint());
        page.show();
        // Paints the chip afresh at each call. containsColour takes only pixels with alpha above
        // 230, so the faint fill, at about 33, cannot pass for the label.
        const auto labelShows = [chip](const QColor& colour) {
            return testing::containsColour(testing::paintedAlone(*chip), chip->rect(), colour);
        };
        const auto inkIn = [](const QColor& tone, ThemeMode theme) {
            return StatusChip::inkOnTint(tone, testing::glassGroundOf(theme));
        };
        // No theme is set in this test before this line, so it relies on the application being
        // light already.
        QVERIFY(labelShows(inkIn(light, ThemeMode::Light)));
        applyBrandTheme(*qApp, buildBrandTheme(ThemeMode::Dark));
        // Retries while events are processed, since the change may reach the chip only through the
        // event loop. Once the tone has changed, the ink and the painting are checked without
        // waiting.
        QTRY_COMPARE(chip->toneColor(), dark);
        QCOMPARE(chip->inkColor(), inkIn(dark, ThemeMode::Dark));
        QVERIFY(labelShows(inkIn(dark, ThemeMode::Dark)));
        applyBrandTheme(*qApp, buildBrandTheme(ThemeMode::Light));
        QTRY_COMPARE(chip->toneColor(), light);
    }

    // A positive amount is a debt, a negative one a credit, and anything that comes to zero kuruş
    // is closed. So 0.01 is one whole kuruş and still a debt, while "-0.004" is 0.4 of a kuruş and
    // counts as closed.
    void balanceColor_followsTheSignOfTheBalance_data()
    {
        QTest::addColumn<QJsonValue>("wire"); // the balance as the service sends it
        QTest::addColumn<ThemeMode>("theme");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("debt, light: accent") << QJsonValue(150) << ThemeMode::Light << kAccentLight;
        QTest::newRow("debt, dark: accent") << QJsonValue(150) << ThemeMode::Dark << kAccentDark;
        QTest::newRow("a cent of debt") << QJsonValue(0.01) << ThemeMode::Light << kAccentLight;
        QTest::newRow("credit, light: green") << QJsonValue(-150) << ThemeMode::Light << kGreen;
        QTest::newRow("credit, dark: green") << QJsonValue(-150) << ThemeMode::Dark << kGreen;
        QTest::newRow("closed, light: muted, not green")
            << QJsonValue(0) << ThemeMode::Light << kMutedLight;
        QTest::newRow("closed, dark: muted") << QJsonValue(0) << ThemeMode::Dark << kMutedDark;
        QTest::newRow("negative zero is closed")
            << QJsonValue(-0.0) << ThemeMode::Light << kMutedLight;
        QTest::newRow("credit below half a kuruş is closed")
            << QJsonValue(u"-0.004"_s) << ThemeMode::Light << kMutedLight;
        QTest::newRow("not a number is closed")
            << QJsonValue(std::numeric_limits<double>::quiet_NaN()) << ThemeMode::Light
            << kMutedLight;
    }

    void balanceColor_followsTheSignOfTheBalance()
    {
        QFETCH(QJsonValue, wire);
        QFETCH(ThemeMode, theme);
        QFETCH(QColor, expected);
        // A wire value that yields no amount falls back to Money(), the zero balance, and so must
        // look closed instead of like a debt or a credit.
        const Money balance = Money::fromWire(wire).value_or(Money());
        GlassSurface context;
        testing::useTheme(context, theme);
        // The tone's hue, reaching 4.5:1 on the glass (the tone itself where it already does).
        const QColor shown = balanceColor(&context, balance);
        QCOMPARE(shown, asText(expected, theme));
        QVERIFY(contrastRatio(shown, testing::glassGroundOf(theme)) >= kReadableContrast);
        // hslHue() is -1 for a grey such as #6B6B6B, so the muted tones skip the hue check; the
        // accent and the green may drift by 2 degrees at most.
        QVERIFY(expected.hslHue() < 0 || qAbs(shown.hslHue() - expected.hslHue()) <= 2);

        // The widget must show the very colour balanceColor() gave for the same context, so a
        // label and other users of that function agree.
        auto* text = new BalanceText(balance, 14, QFont::Bold, &context);
        QCOMPARE(text->text(), balanceLabel(balance));
        QCOMPARE(text->palette().color(QPalette::WindowText), shown);
    }

    void balanceText_takesTheNewThemeAndBalance()
    {
        GlassSurface panel;
        // Amounts are in kuruş, a hundredth of a lira: 185000 is ₺1.850,00. The sign is not
        // printed but told by the word, "borç" for a debt and "alacak" for a credit.
        BalanceText& text = *new BalanceText(Money::fromKurus(185000), 14, QFont::Bold, &panel);
        panel.show();
        QCOMPARE(text.text(), u"₺1.850,00 borç"_s);
        QCOMPARE(text.palette().color(QPalette::WindowText),
                 asText(kAccentLight, ThemeMode::Light));

        applyBrandTheme(*qApp, buildBrandTheme(ThemeMode::Dark));
        QTRY_COMPARE(text.palette().color(QPalette::WindowText),
                     asText(kAccentDark, ThemeMode::Dark));
        // Set while the dark theme is on: the new text and colour must be there as soon as the
        // call returns, with no retry, and the green must be shaded for the dark glass.
        text.setBalance(Money::fromKurus(-45000));
        QCOMPARE(text.text(), u"₺450,00 alacak"_s);
        QCOMPARE(text.palette().color(QPalette::WindowText), asText(kGreen, ThemeMode::Dark));
        // Theme and balance change together, so the colour is retried until both have taken
        // effect. This also leaves the application light for the tests that follow.
        applyBrandTheme(*qApp, buildBrandTheme(ThemeMode::Light));
        text.setBalance(Money());
        QTRY_COMPARE(text.palette().color(QPalette::WindowText),
                     asText(kMutedLight, ThemeMode::Light));
        QCOMPARE(text.text(), u"Bakiye kapalı"_s);
    }

    void accentLabel_keepsTheAccentsHueAtFourAndAHalfOnTheGlass_data()
    {
        QTest::addColumn<ThemeMode>("theme");
        QTest::addColumn<QColor>("accent");
        QTest::newRow("light") << ThemeMode::Light << kAccentLight;
        QTest::newRow("dark") << ThemeMode::Dark << kAccentDark;
    }

    void accentLabel_keepsTheAccentsHueAtFourAndAHalfOnTheGlass()
    {
        QFETCH(ThemeMode, theme);
        QFETCH(QColor, accent);
        GlassSurface panel;
        testing::useTheme(panel, theme);
        TokenLabel& label =
            *new TokenLabel(u"Apartman"_s, TokenLabel::Role::Accent, 14, QFont::Normal, &panel);
        // Read from the label's palette, not from painted pixels, so the colour is exact and needs
        // no tolerance.
        const QColor shown = label.palette().color(QPalette::WindowText);
        // The bare accent falls under 4.5:1 on the glass in both themes; the text reaches it.
        QVERIFY(contrastRatio(accent, testing::glassGroundOf(theme)) < kReadableContrast);
        QVERIFY2(contrastRatio(shown, testing::glassGroundOf(theme)) >= kReadableContrast,
                 qPrintable(shown.name()));
        // Reaching the contrast must not cost the accent its identity: only the shade may change,
        // with the hue kept within 2 degrees.
        QVERIFY(qAbs(shown.hslHue() - accent.hslHue()) <= 2);
        QCOMPARE(shown, asText(accent, theme));
    }

    // SITE and MASS_HOUSING share one icon, and a type that is not known falls back to the
    // apartment icon, so a new type from the service still gets a picture.
    void propertyTypeIcon_drawsTheTypesMaterialIcon_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("iconName");
        QTest::newRow("apartment") << u"APARTMENT"_s << u"apartment"_s;
        QTest::newRow("site") << u"SITE"_s << u"location_city"_s;
        QTest::newRow("residence") << u"RESIDENCE"_s << u"domain"_s;
        QTest::newRow("business centre") << u"BUSINESS_CENTER"_s << u"business_center"_s;
        QTest::newRow("mixed use") << u"MIXED_USE"_s << u"holiday_village"_s;
        QTest::newRow("villa site") << u"VILLA_SITE"_s << u"villa"_s;
        QTest::newRow("mass housing") << u"MASS_HOUSING"_s << u"location_city"_s;
        QTest::newRow("lower case is unknown") << u"apartment"_s << u"apartment"_s;
        QTest::newRow("unknown") << u"CASTLE"_s << u"apartment"_s;
    }

    void propertyTypeIcon_drawsTheTypesMaterialIcon()
    {
        QFETCH(QString, type);
        QFETCH(QString, iconName);
        const QColor colour = kAccentLight;
        // Both icons are made with the same colour and size, so the images must match pixel for
        // pixel if the type leads to the expected name.
        const QImage drawn = propertyTypeIcon(type, colour, 24).pixmap(24, 24).toImage();
        const QImage expected = materialIcon(iconName, colour, 24).pixmap(24, 24).toImage();
        QVERIFY(!drawn.isNull());
        QCOMPARE(drawn, expected);
        // The glyph is really there, not an empty picture.
        QVERIFY(testing::containsColour(drawn.convertToFormat(QImage::Format_ARGB32), drawn.rect(),
                                        colour));
    }

    // The test above compares with materialIcon itself and would still pass if every name drew the
    // same glyph. Comparing pictures of different types rules that out for these two pairs.
    void propertyTypeIcons_tellTheTypesApart()
    {
        const auto picture = [](const QString& type) {
            return propertyTypeIcon(type, kAccentLight, 24).pixmap(24, 24).toImage();
        };
        QVERIFY(picture(u"VILLA_SITE"_s) != picture(u"APARTMENT"_s));
        QVERIFY(picture(u"RESIDENCE"_s) != picture(u"SITE"_s));
    }
};

VELMORA_TEST(TestTenantKitTones)
#include "tst_tenant_kit_tones.moc"
