/*
 * Switches the application's theme while a label sits in a tinted, translucent box, and checks
 * that its ink becomes the new theme's primary text colour and still reads on the box. Each data
 * row gives a direction and a tint; the test starts in the opposite theme, shows the page,
 * switches, then compares. The theme outlives a single row, so cleanup() sets it back to light.
 */
#include "shared/theme/brand_theme.h"
#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/token_label.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QFrame>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

// A theme switched live reaches every label, those inside a box whose style sheet tints its
// background too: the tint is translucent and says nothing of the theme under it.
class TestThemeSwitchLabels : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { applyThemeForTest(ThemeMode::Light); }

    void labelInTintedBox_themeSwitchedLive_takesTheNewThemesColour_data()
    {
        QTest::addColumn<bool>("toDark");
        QTest::addColumn<QRgb>("tint");
        QTest::newRow("light to dark, amber box") << true << QRgb(0xFFF59E0B);
        QTest::newRow("light to dark, grey box") << true << QRgb(0xFF9CA3AF);
        QTest::newRow("dark to light, amber box") << false << QRgb(0xFFF59E0B);
        QTest::newRow("dark to light, dark red box") << false << QRgb(0xFF7F1D1D);
    }
    void labelInTintedBox_themeSwitchedLive_takesTheNewThemesColour()
    {
        QFETCH(bool, toDark);
        QFETCH(QRgb, tint);
        // The page starts in the theme opposite to the target, so the later switch is a real
        // change: with toDark true it is first shown in light.
        applyThemeForTest(toDark ? ThemeMode::Light : ThemeMode::Dark);
        QWidget page;
        auto* column = new QVBoxLayout(&page);
        auto* box = new QFrame;
        box->setObjectName(u"tintedBox"_s);
        // The rows give opaque tints; only red, green and blue go into the sheet, where alpha 28
        // of 255 leaves about 11 percent of the tint over the page.
        const QColor colour = QColor::fromRgba(tint);
        box->setStyleSheet(
            u"QFrame#tintedBox { border-radius: 12px; background: rgba(%1,%2,%3,28); }"_s
                .arg(colour.red())
                .arg(colour.green())
                .arg(colour.blue()));
        auto* inner = new QVBoxLayout(box);
        auto* label = new TokenLabel(u"Arşivlenen Önceki Sürümler"_s, TokenLabel::Role::Primary, 13,
                                     QFont::Bold, box);
        inner->addWidget(label);
        column->addWidget(box);
        page.resize(400, 120);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        applyThemeForTest(toDark ? ThemeMode::Dark : ThemeMode::Light);
        const VelmoraTokens& now = toDark ? VelmoraTokens::dark() : VelmoraTokens::light();
        // The label may take its new colour only once events have run, so the comparison is
        // retried until it holds or times out.
        QTRY_COMPARE(label->palette().color(QPalette::WindowText), now.textPrimary);
        // Read on the box as painted over the new page.
        const QColor behind =
            paintedTint(colour, 28 / 255.0, page.palette().color(QPalette::Window));
        QVERIFY(velmora::contrastRatio(label->palette().color(QPalette::WindowText), behind)
                >= kReadableContrast);
    }
};

VELMORA_TEST(TestThemeSwitchLabels)
#include "tst_theme_switch_labels.moc"
