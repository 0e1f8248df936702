#include "shared/kit/readable_ink.h"
#include "shared/theme/brand_theme.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/mesh_background.h"
#include "shared/widgets/outlined_button.h"
#include "test_registry.h"
#include "themed_application.h"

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
};

VELMORA_TEST(TestOutlinedButton)
#include "tst_outlined_button.moc"
