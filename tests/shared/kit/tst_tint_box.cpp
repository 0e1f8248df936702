#include "kit_test_support.h"
#include "shared/kit/tint_box.h"
#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/status_tone_color.h"
#include "test_registry.h"

#include <cmath>
#include <optional>
#include <QLabel>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

constexpr int kBoxPadding = 12;

// A box a case describes, holding one plain label that takes its colours from the box.
struct TintedBox {
    std::unique_ptr<TintBox> box;
    QLabel* label = nullptr;
};

TintedBox makeTintBox(std::optional<StatusTone> tone, const QColor& color)
{
    TintedBox made;
    made.box = tone ? std::make_unique<TintBox>(*tone) : std::make_unique<TintBox>(color);
    made.label = new QLabel(u"Bu işlem geri alınamaz HİL"_s, made.box.get());
    QFont bold = made.label->font();
    bold.setBold(true);
    made.label->setFont(bold);
    made.box->addColumn(kBoxPadding)->addWidget(made.label);
    made.box->resize(made.box->sizeHint());
    return made;
}

// The fill inside the padding, the text within the label.
testing::PaintedText measureBox(const TintedBox& made)
{
    return testing::measurePaintedText(
        *made.box, QPointF(kBoxPadding / 2.0, made.box->height() / 2.0), made.label->geometry());
}

QColor themePage(ThemeMode theme)
{
    return buildBrandTheme(theme).palette.color(QPalette::Window);
}

QString describeBox(const testing::PaintedText& seen)
{
    return u"%1 on %2 is %3:1"_s.arg(seen.text.name(), seen.fill.name())
        .arg(seen.contrast, 0, 'f', 2);
}

// What is wrong with the box as painted in `tint` at `fillOpacity` over the page of `theme`:
// its ink off the tone's hue or under 4.5:1 on the fill as painted (taken over the page where it
// reads worst, so a shade darker or lighter than the bare window asks), the fill another, or the
// painted text unreadable; nothing when all is right.
QString misreadTone(const TintedBox& made, const QColor& tint, qreal fillOpacity, ThemeMode theme)
{
    const QColor painted = paintedTint(tint, fillOpacity, themePage(theme));
    if (!testing::keepsHueAndReads(made.box->inkColor(), tint, painted))
        return u"ink %1 for %2 on %3"_s.arg(made.box->inkColor().name(), tint.name(),
                                            painted.name());
    const testing::PaintedText seen = measureBox(made);
    if (!testing::closeTo(seen.fill, painted, 3))
        return u"fill %1, expected %2"_s.arg(seen.fill.name(), painted.name());
    if (seen.contrast < kReadableContrast)
        return describeBox(seen);
    return {};
}

} // namespace

// A tinted box in a tone (or a colour) paints the tone's faint fill and writes the texts it holds
// in a shade of the tone that reads at 4.5:1 on that fill, in both themes and after a switch.
class TestTintBox : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::applyThemeForTest(ThemeMode::Light); }
    void cleanupTestCase() { testing::applyThemeForTest(ThemeMode::Light); }

    void box_paintsItsToneAndReadableText_data()
    {
        QTest::addColumn<int>("toneIndex"); // a StatusTone, or -1 for a colour
        QTest::addColumn<QColor>("color");
        QTest::addColumn<ThemeMode>("theme");
        const QList<std::pair<const char*, StatusTone>> tones{{"neutral", StatusTone::neutral},
                                                              {"positive", StatusTone::positive},
                                                              {"warning", StatusTone::warning},
                                                              {"danger", StatusTone::danger}};
        // Colours the console tints its boxes with: too light as text on the light theme, or too
        // dark on the dark one.
        const QList<std::pair<const char*, QColor>> colors{
            {"console green", QColor::fromRgba(0xFF10B981)},
            {"console amber", QColor::fromRgba(0xFFF59E0B)},
            {"deep blue", QColor::fromRgba(0xFF1F5FBF)}};
        for (const auto theme : {ThemeMode::Light, ThemeMode::Dark}) {
            const char* themeName = theme == ThemeMode::Light ? "light" : "dark";
            for (const auto& [name, tone] : tones)
                QTest::addRow("%s tone, %s", name, themeName) << int(tone) << QColor() << theme;
            for (const auto& [name, color] : colors)
                QTest::addRow("%s, %s", name, themeName) << -1 << color << theme;
        }
    }
    void box_paintsItsToneAndReadableText()
    {
        QFETCH(int, toneIndex);
        QFETCH(QColor, color);
        QFETCH(ThemeMode, theme);
        const auto tone = toneIndex >= 0 ? std::optional(StatusTone(toneIndex)) : std::nullopt;
        testing::applyThemeForTest(theme);
        const TintedBox made = makeTintBox(tone, color);
        const QColor tint = tone ? statusToneColor(made.box.get(), *tone) : color;
        QCOMPARE(made.box->toneColor(), tint);
        QCOMPARE(made.label->palette().color(QPalette::WindowText), made.box->inkColor());
        const QString misread = misreadTone(made, tint, TintBox::kFillOpacity, theme);
        QVERIFY2(misread.isEmpty(), qPrintable(misread));
    }

    void themeSwitch_whileShown_repaintsFillAndKeepsTextReadable_data()
    {
        QTest::addColumn<StatusTone>("tone");
        QTest::addColumn<ThemeMode>("from");
        QTest::addColumn<ThemeMode>("to");
        for (const auto tone : {StatusTone::neutral, StatusTone::danger, StatusTone::positive}) {
            const auto name = QByteArray::number(static_cast<int>(tone));
            QTest::addRow("tone %s, light to dark", name.constData())
                << tone << ThemeMode::Light << ThemeMode::Dark;
            QTest::addRow("tone %s, dark to light", name.constData())
                << tone << ThemeMode::Dark << ThemeMode::Light;
        }
    }
    void themeSwitch_whileShown_repaintsFillAndKeepsTextReadable()
    {
        QFETCH(StatusTone, tone);
        QFETCH(ThemeMode, from);
        QFETCH(ThemeMode, to);
        testing::applyThemeForTest(from);
        const TintedBox made = makeTintBox(tone, {});
        made.box->show();
        const QColor before = made.box->inkColor();

        testing::applyThemeForTest(to);
        QTRY_COMPARE(made.label->palette().color(QPalette::WindowText), made.box->inkColor());
        QVERIFY(made.box->inkColor() != before);
        const QString misread =
            misreadTone(made, statusToneColor(made.box.get(), tone), TintBox::kFillOpacity, to);
        QVERIFY2(misread.isEmpty(), qPrintable(misread));
    }

    // A strip under figures written in its tone (a unit's balance, a debt banner): the tone at
    // 12 % and no outline, its text in the tone's shade that reads there; a new tone keeps it a
    // strip.
    void strip_paintsTheToneWithoutAnOutline_data()
    {
        QTest::addColumn<StatusTone>("tone");
        QTest::addColumn<StatusTone>("next");
        QTest::addColumn<ThemeMode>("theme");
        for (const auto theme : {ThemeMode::Light, ThemeMode::Dark}) {
            const char* themeName = theme == ThemeMode::Light ? "light" : "dark";
            QTest::addRow("danger, then positive, %s", themeName)
                << StatusTone::danger << StatusTone::positive << theme;
            QTest::addRow("neutral, then danger, %s", themeName)
                << StatusTone::neutral << StatusTone::danger << theme;
        }
    }
    void strip_paintsTheToneWithoutAnOutline()
    {
        QFETCH(StatusTone, tone);
        QFETCH(StatusTone, next);
        QFETCH(ThemeMode, theme);
        testing::applyThemeForTest(theme);
        const TintedBox made = makeTintBox(tone, {});
        made.box->setLook(TintBox::Look::Strip);
        for (const StatusTone shown : {tone, next}) {
            made.box->setTone(shown);
            const QColor tint = statusToneColor(made.box.get(), shown);
            QCOMPARE(made.label->palette().color(QPalette::WindowText), made.box->inkColor());
            const QString misread = misreadTone(made, tint, 0.12, theme);
            QVERIFY2(misread.isEmpty(), qPrintable(misread));
            const QColor painted = paintedTint(tint, 0.12, themePage(theme));
            // No outline: the top edge, half covered, lies between the page and the fill.
            const QImage image = made.box->grab().toImage();
            const QColor edge = image.pixelColor(image.width() / 2, 0);
            QVERIFY2(contrastRatio(edge, themePage(theme))
                         <= contrastRatio(painted, themePage(theme)),
                     qPrintable(u"edge %1 beside fill %2"_s.arg(edge.name(), painted.name())));
        }
    }

    void fixedOrThemeTints_leaveTheTextsToTheTheme_data()
    {
        QTest::addColumn<bool>("fromTokens");
        QTest::newRow("fixed colours") << false;
        QTest::newRow("colours read from the theme") << true;
    }
    void fixedOrThemeTints_leaveTheTextsToTheTheme()
    {
        QFETCH(bool, fromTokens);
        const TintBox::Tint fixed{QColor(0x11, 0x22, 0x33), QColor(0x44, 0x55, 0x66), 1.5};
        const auto box = fromTokens ? std::make_unique<TintBox>([](const VelmoraTokens& tokens) {
            return TintBox::Tint{tokens.accent};
        })
                                    : std::make_unique<TintBox>(fixed);
        auto* label = new QLabel(u"Metin"_s, box.get());
        testing::applyThemeForTest(ThemeMode::Dark);
        QVERIFY(!box->toneColor().isValid());
        QCOMPARE(label->palette().color(QPalette::WindowText),
                 qApp->palette().color(QPalette::WindowText));
        QCOMPARE(box->tint().fill, fromTokens ? velmoraTokens(box.get()).accent : fixed.fill);
    }
};

VELMORA_TEST(TestTintBox)
#include "tst_tint_box.moc"
