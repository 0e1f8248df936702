#include "kit_test_support.h"
#include "shared/kit/status_chip.h"
#include "shared/theme/readable_ink.h"
#include "shared/widgets/status_tone_color.h"
#include "test_registry.h"

#include <optional>
#include <QAccessible>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<velmora::StatusTone>)

namespace {

// The pill a case describes: one of the kit's tones, or a colour of the caller's.
StatusChip* makePill(const QString& label, std::optional<StatusTone> tone, const QColor& color)
{
    return tone ? new StatusChip(label, *tone) : new StatusChip(label, color);
}

QColor pageOf(ThemeMode theme)
{
    return buildBrandTheme(theme).palette.color(QPalette::Window);
}

// The fill just inside the pill's left padding, the label within the padding.
testing::PaintedText measurePill(StatusChip& chip)
{
    return testing::measurePaintedText(
        chip, QPointF(StatusChip::kPaddingH / 2.0, chip.height() / 2.0),
        QRect(StatusChip::kPaddingH, 0, chip.width() - 2 * StatusChip::kPaddingH, chip.height()));
}

} // namespace

// A status pill keeps its tone (or colour) as the tint and writes its label in a shade of it that
// reads at 4.5:1 or more on that tint as painted over the page, in both themes.
class TestStatusChipContrast : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    void contrastRatio_followsTheRelativeLuminanceDefinition_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<qreal>("expected");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("order does not matter") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("a colour on itself")
            << QColor(0x1B, 0x87, 0x3F) << QColor(0x1B, 0x87, 0x3F) << 1.0;
        // Mid grey #777777 is the well-known edge case just under 4.5:1 on white.
        QTest::newRow("#777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    }
    void contrastRatio_followsTheRelativeLuminanceDefinition()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(qreal, expected);
        QVERIFY2(qAbs(contrastRatio(a, b) - expected) < 0.01,
                 qPrintable(QString::number(contrastRatio(a, b), 'f', 3)));
    }

    void pill_readsAtLeastFourAndAHalfToOneOnItsTint_data()
    {
        QTest::addColumn<std::optional<StatusTone>>("tone");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<ThemeMode>("theme");
        const QList<std::pair<const char*, std::optional<StatusTone>>> tones{
            {"neutral", StatusTone::neutral},
            {"positive", StatusTone::positive},
            {"warning", StatusTone::warning},
            {"danger", StatusTone::danger}};
        // Colours the console and team cards tint their pills with: bright ones that are too
        // light as text on the light theme, deep ones too dark on the dark theme, and the
        // extremes.
        const QList<std::pair<const char*, QColor>> colors{
            {"console green", QColor::fromRgba(0xFF10B981)},
            {"console amber", QColor::fromRgba(0xFFF59E0B)},
            {"console purple", QColor::fromRgba(0xFF8B5CF6)},
            {"slate grey", QColor::fromRgba(0xFF64748B)},
            {"deep team blue", QColor::fromRgba(0xFF1F5FBF)},
            {"yellow", QColor::fromRgba(0xFFFFEB3B)},
            {"white", QColor(Qt::white)},
            {"black", QColor(Qt::black)}};
        for (const auto theme : {ThemeMode::Light, ThemeMode::Dark}) {
            const char* themeName = theme == ThemeMode::Light ? "light" : "dark";
            for (const auto& [name, tone] : tones)
                QTest::addRow("%s tone, %s", name, themeName) << tone << QColor() << theme;
            for (const auto& [name, color] : colors)
                QTest::addRow("%s, %s", name, themeName)
                    << std::optional<StatusTone>() << color << theme;
        }
    }
    void pill_readsAtLeastFourAndAHalfToOneOnItsTint()
    {
        QFETCH(std::optional<StatusTone>, tone);
        QFETCH(QColor, color);
        QFETCH(ThemeMode, theme);
        std::unique_ptr<StatusChip> chip(makePill(u"Bekliyor HİL"_s, tone, color));
        testing::useTheme(*chip, theme);
        chip->resize(chip->sizeHint());
        const QColor tint = chip->toneColor();
        if (!tone)
            QCOMPARE(tint, color);

        // The rule alone: the ink against the tint laid over the glass where it reads worst.
        const QColor ground = testing::glassGroundOf(theme);
        const QColor painted = paintedTint(tint, StatusChip::kFillOpacity, ground);
        const QColor ink = StatusChip::inkOnTint(tint, ground);
        // The pill alone lies on the bare window, not on glass: its own ink is the tone's hue,
        // readable on its tint laid over that window.
        const QColor onPage = paintedTint(tint, StatusChip::kFillOpacity, pageOf(theme));
        QVERIFY(testing::keepsHueAndReads(chip->inkColor(), tint, onPage));
        QVERIFY2(contrastRatio(ink, painted) >= kReadableContrast,
                 qPrintable(u"%1 on %2"_s.arg(ink.name(), painted.name())));

        // What is really painted: the fill is that tint, and the label stands out from it.
        const testing::PaintedText seen = measurePill(*chip);
        QVERIFY2(testing::closeTo(seen.fill, onPage, 3),
                 qPrintable(u"fill %1, expected %2"_s.arg(seen.fill.name(), onPage.name())));
        QVERIFY2(seen.contrast >= kReadableContrast,
                 qPrintable(u"%1 on %2 is %3:1"_s.arg(seen.text.name(), seen.fill.name())
                                .arg(seen.contrast, 0, 'f', 2)));
        QCOMPARE(QAccessible::queryAccessibleInterface(chip.get())->text(QAccessible::Name),
                 u"Bekliyor HİL"_s);
    }

    void readableInk_keepsAToneThatAlreadyReads_andOnlyDeepensOneThatDoesNot()
    {
        const QColor white(Qt::white);
        // Black reads on a faint tint of itself: it is kept as it is.
        const QColor black(Qt::black);
        QCOMPARE(readableInk(black, paintedTint(black, StatusChip::kFillOpacity, white)), black);
        // A bright green does not: it is darkened, never swapped for another hue's colour.
        const QColor green = QColor::fromRgba(0xFF10B981);
        const QColor ink = readableInk(green, paintedTint(green, StatusChip::kFillOpacity, white));
        QVERIFY(ink != green);
        QVERIFY(ink.lightness() < green.lightness());
        QVERIFY(qAbs(ink.hslHue() - green.hslHue()) <= 2);
    }
};

VELMORA_TEST(TestStatusChipContrast)
#include "tst_status_chip_contrast.moc"
