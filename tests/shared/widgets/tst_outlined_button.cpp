#include "drawn_texts.h"
#include "shared/theme/brand_theme.h"
#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/mesh_background.h"
#include "shared/widgets/outlined_button.h"
#include "test_registry.h"
#include "themed_application.h"

#include <cmath>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

// An outlined button's outline is what shows it is a button: it keeps 3:1 against the pixels
// around it (WCAG non-text contrast), on a glass panel over the workspace's background, in
// either theme.
class TestOutlinedButton : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { applyThemeForTest(ThemeMode::Light); }

    void outlineAtRest_onGlassOverTheBackground_keepsThreeToOne_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void outlineAtRest_onGlassOverTheBackground_keepsThreeToOne()
    {
        QFETCH(bool, dark);
        applyThemeForTest(dark ? ThemeMode::Dark : ThemeMode::Light);
        auto* panel = new GlassSurface(24, 24);
        auto* column = new QWidget;
        auto* layout = new QVBoxLayout(column);
        auto* button = new OutlinedButton(u"İşlemi reddet"_s, u"close"_s);
        layout->addWidget(button);
        panel->setContent(column);
        MeshBackground page(panel);
        page.resize(600, 400);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        const QImage shot = page.grab().toImage();
        // Half-way down each side: the outline's pixel and the pixel just outside it.
        const int middle = button->height() / 2;
        const QList<std::pair<QPoint, QPoint>> sides{
            {QPoint(0, middle), QPoint(-3, middle)},
            {QPoint(button->width() - 1, middle), QPoint(button->width() + 2, middle)},
            {QPoint(button->width() / 2, 0), QPoint(button->width() / 2, -3)}};
        for (const auto& [onOutline, outside] : sides) {
            const QColor line = shot.pixelColor(button->mapTo(&page, onOutline));
            const QColor around = shot.pixelColor(button->mapTo(&page, outside));
            const qreal ratio = velmora::contrastRatio(line, around);
            QVERIFY2(ratio >= 3.0,
                     qPrintable(
                         u"%1 on %2: %3"_s.arg(line.name(), around.name()).arg(ratio, 0, 'f', 2)));
        }
    }

    // A secondary action has one look whichever class draws it: the outlined button beside a
    // dialog's primary action and the action button's outlined look paint the same outline and
    // the same label colour, in the same weight, on the same panel; the label reads at 4.5:1.
    void bothOutlinedButtons_paintOneLook_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void bothOutlinedButtons_paintOneLook()
    {
        QFETCH(bool, dark);
        applyThemeForTest(dark ? ThemeMode::Dark : ThemeMode::Light);
        auto* panel = new GlassSurface(24, 24);
        auto* column = new QWidget;
        auto* layout = new QVBoxLayout(column);
        auto* outlined = new OutlinedButton(u"İşleme al"_s, u"play_arrow"_s);
        auto* action = new ActionButton(u"Önizle"_s, [] {});
        action->setIconName(u"calculate"_s);
        action->setLook(ActionButton::Look::Outlined);
        action->setGrowsOnHover(false);
        layout->addWidget(outlined, 0, Qt::AlignLeft);
        layout->addWidget(action, 0, Qt::AlignLeft);
        panel->setContent(column);
        MeshBackground page(panel);
        page.resize(600, 400);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The pointer is elsewhere and neither has the focus: both at rest.
        QTest::mouseMove(&page, QPoint(590, 390));
        outlined->clearFocus();
        action->clearFocus();
        QVERIFY(!outlined->hasFocus() && !action->hasFocus());

        const QImage shot = page.grab().toImage();
        const QList<DrawnText> texts = recordDrawnTexts(&page);
        const auto labelOf = [&](const QWidget* button) -> std::optional<DrawnText> {
            for (const DrawnText& text : texts) {
                if (text.widget == button && !text.isIcon())
                    return text;
            }
            return std::nullopt;
        };
        // The outline where it crosses the button's middle column, near its top: the most
        // saturated pixel there (each class leaves its own room round the body).
        const auto outlineOf = [&](const QWidget* button) {
            QColor found;
            for (int y = 0; y <= 6; ++y) {
                const QColor pixel =
                    shot.pixelColor(button->mapTo(&page, QPoint(button->width() / 2, y)));
                if (!found.isValid() || pixel.hslSaturation() > found.hslSaturation())
                    found = pixel;
            }
            return found;
        };
        const std::optional<DrawnText> first = labelOf(outlined);
        const std::optional<DrawnText> second = labelOf(action);
        QVERIFY(first && second);
        QCOMPARE(first->ink, second->ink);
        QCOMPARE(first->font.weight(), second->font.weight());
        const QColor a = outlineOf(outlined);
        const QColor b = outlineOf(action);
        QVERIFY2(contrastRatio(a, b) < 1.1, qPrintable(a.name() + u" / "_s + b.name()));
        // The label is the accent's hue.
        QVERIFY(std::abs(first->ink.hslHue() - velmoraTokens(outlined).accent.hslHue()) <= 3);
        for (const DrawnText& label : {*first, *second}) {
            const std::optional<TextContrast> read = measureDrawnText(shot, label);
            QVERIFY(read);
            QVERIFY2(read->ratio >= kReadableContrast,
                     qPrintable(u"%1 on %2: %3"_s.arg(read->ink.name(), read->ground.name())
                                    .arg(read->ratio, 0, 'f', 2)));
        }
    }
};

VELMORA_TEST(TestOutlinedButton)
#include "tst_outlined_button.moc"
