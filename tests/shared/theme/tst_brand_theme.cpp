#include "shared/theme/brand_theme.h"
#include "shared/theme/velmora_tokens.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

// The theme reaches windows already made before applyBrandTheme returns: a page built into the
// window right after is measured and coloured with the brand's font and palette, not the
// system's (Qt would hand the window the new ones only on a later turn of the event loop).
class TestBrandTheme : public QObject {
    Q_OBJECT

private slots:
    void windowMadeBefore_hasTheThemeAtOnce()
    {
        // As at start: the system's font and the light palette.
        QApplication::setFont(QFont(u"Sans Serif"_s));
        testing::applyThemeForTest(ThemeMode::Light);
        QApplication::setFont(QFont(u"Sans Serif"_s));
        QWidget window;
        QCOMPARE(window.font().families().constFirst(), u"Sans Serif"_s);

        applyBrandTheme(*qApp, buildBrandTheme(ThemeMode::Dark));
        auto* label = new QLabel(u"Oturum açılıyor"_s, &window);
        QCOMPARE(label->font().families().constFirst(), kBrandFontFamily.toString());
        QVERIFY(velmoraTokens(label).isDark());

        applyBrandTheme(*qApp, buildBrandTheme(ThemeMode::Light));
        QVERIFY(!velmoraTokens(label).isDark());
    }
};

VELMORA_TEST(TestBrandTheme)
#include "tst_brand_theme.moc"
