#include "features/super_admin/workspace/presentation/kit/console_card_parts.h"
#include "features/super_admin/workspace/presentation/kit/console_page_body.h"
#include "features/super_admin/workspace/presentation/kit/console_palette.h"
#include "shared/kit/tint_box.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/token_label_spec.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

// The console's kit: its colours follow a theme switch, and a page's body is replaced whole.
class TestConsoleKit : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { applyThemeForTest(ThemeMode::Light); }

    void themeSwitch_reachesColouredTextsAndOutlines_data()
    {
        QTest::addColumn<ThemeMode>("from");
        QTest::addColumn<ThemeMode>("to");
        QTest::newRow("light to dark") << ThemeMode::Light << ThemeMode::Dark;
        QTest::newRow("dark to light") << ThemeMode::Dark << ThemeMode::Light;
    }
    void themeSwitch_reachesColouredTextsAndOutlines()
    {
        QFETCH(ThemeMode, from);
        QFETCH(ThemeMode, to);
        applyThemeForTest(from);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        const QColor green = QColor::fromRgba(console_palette::kGreen);
        auto* text = makeTokenLabel(u"Ödendi"_s, {.size = 13,
                                                  .weight = QFont::Bold,
                                                  .wrap = true,
                                                  .name = u"paid"_s,
                                                  .ink = console_palette::ink(green)});
        // An outline in a theme colour, as the console's boxes draw it.
        auto* box = new TintBox([](const VelmoraTokens& tokens) {
            return TintBox::Tint{.fill = Qt::transparent, .border = tokens.glassBorder};
        });
        box->setMinimumSize(80, 40);
        layout->addWidget(text);
        layout->addWidget(box);
        window.show();
        const auto tokensOf = [](ThemeMode mode) -> const VelmoraTokens& {
            return mode == ThemeMode::Dark ? VelmoraTokens::dark() : VelmoraTokens::light();
        };
        QCOMPARE(velmoraTokens(&window).isDark(), from == ThemeMode::Dark);
        // A coloured text is drawn in its tone's readable shade where it sits.
        QCOMPARE(text->palette().color(QPalette::WindowText).name(),
                 console_palette::readable(green, text).name());
        QCOMPARE(box->tint().border, tokensOf(from).glassBorder);
        const QColor edgeBefore = box->grab().toImage().pixelColor(box->width() / 2, 0);

        applyThemeForTest(to);
        QTRY_COMPARE(velmoraTokens(&window).isDark(), to == ThemeMode::Dark);
        QTRY_COMPARE(text->palette().color(QPalette::WindowText).name(),
                     console_palette::readable(green, text).name());
        QCOMPARE(box->tint().border, tokensOf(to).glassBorder);
        // The outline is painted anew in the other theme's colour.
        QVERIFY(box->grab().toImage().pixelColor(box->width() / 2, 0) != edgeBefore);
    }

    // The body shown is replaced whole: the old one leaves the page at once and is deleted later
    // (its own press or theme change may be what replaced it); what the new body took over from
    // it stays.
    void pageBody_replacesItsBody_andDeletesTheOldOneLater()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* body = new ConsolePageBody;
        layout->addWidget(body);
        window.show();
        QPointer<QWidget> first = new QLabel(u"ilk"_s);
        auto* kept = new QLabel(u"devralınan"_s, first);
        body->setBody(first);
        QVERIFY(first->isVisible());
        body->setBody(first); // the same body again is kept
        QCOMPARE(body->body(), first.data());

        auto* second = new QWidget;
        auto* secondLayout = new QVBoxLayout(second);
        secondLayout->addWidget(kept);
        body->setBody(second);
        QVERIFY(first);
        QVERIFY(!first->isVisible());
        QCOMPARE(first->parentWidget(), nullptr);
        QCOMPARE(body->body(), second);
        QVERIFY(second->isVisible() && kept->isVisible());
        QTRY_VERIFY(!first);
        QVERIFY(kept->isVisible());
    }
};

VELMORA_TEST(TestConsoleKit)
#include "tst_console_kit.moc"
