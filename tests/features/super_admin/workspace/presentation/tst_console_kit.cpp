#include "features/super_admin/workspace/presentation/kit/console_card_parts.h"
#include "features/super_admin/workspace/presentation/kit/console_palette.h"
#include "features/super_admin/workspace/presentation/kit/console_state_view.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/glass_surface.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// The colour a style sheet of the form "…color: #rrggbb;…" names.
QColor sheetColour(const QWidget* widget, const QString& property)
{
    const QString sheet = widget->styleSheet();
    const qsizetype at = sheet.indexOf(property + u": "_s);
    return at < 0 ? QColor() : QColor(sheet.mid(at + property.size() + 2, 9).section(u';', 0, 0));
}

} // namespace

// The console's kit: its colours follow a theme switch, and its state view shows one of the
// spinner, the error panel and the content.
class TestConsoleKit : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { applyThemeForTest(ThemeMode::Light); }

    void themeSwitch_reachesColouredTextsAndStyledParts_data()
    {
        QTest::addColumn<ThemeMode>("from");
        QTest::addColumn<ThemeMode>("to");
        QTest::newRow("light to dark") << ThemeMode::Light << ThemeMode::Dark;
        QTest::newRow("dark to light") << ThemeMode::Dark << ThemeMode::Light;
    }
    void themeSwitch_reachesColouredTextsAndStyledParts()
    {
        QFETCH(ThemeMode, from);
        QFETCH(ThemeMode, to);
        applyThemeForTest(from);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        const QColor green = QColor::fromRgba(console_palette::kGreen);
        auto* text = console_card::coloured(u"Ödendi"_s, green, 13, QFont::Bold, u"paid"_s);
        auto* frame = new QFrame;
        console_palette::keepStyled(frame, [](const VelmoraTokens& tokens) {
            return u"border-color: %1;"_s.arg(tokens.textMuted.name());
        });
        layout->addWidget(text);
        layout->addWidget(frame);
        window.show();
        const auto tokensOf = [](ThemeMode mode) -> const VelmoraTokens& {
            return mode == ThemeMode::Dark ? VelmoraTokens::dark() : VelmoraTokens::light();
        };
        QCOMPARE(velmoraTokens(&window).isDark(), from == ThemeMode::Dark);
        QCOMPARE(sheetColour(text, u"color"_s).name(),
                 console_palette::readable(green, &window).name());
        QCOMPARE(sheetColour(frame, u"border-color"_s).name(), tokensOf(from).textMuted.name());

        applyThemeForTest(to);
        QTRY_COMPARE(velmoraTokens(&window).isDark(), to == ThemeMode::Dark);
        QTRY_COMPARE(sheetColour(text, u"color"_s).name(),
                     console_palette::readable(green, &window).name());
        QTRY_COMPARE(sheetColour(frame, u"border-color"_s).name(), tokensOf(to).textMuted.name());
    }

    void stateView_showsOneViewAtATime_andItsActionRuns()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        int actions = 0;
        auto* view = new ConsoleStateView({.icon = u"cloud_off"_s,
                                           .title = u"Platform özeti yüklenemedi"_s,
                                           .action = u"Tekrar dene"_s,
                                           .actionIcon = u"refresh"_s,
                                           .onAction = [&actions] { ++actions; }},
                                          {.spinner = u"kitSpinner"_s,
                                           .panel = u"kitPanel"_s,
                                           .title = u"kitTitle"_s,
                                           .text = u"kitText"_s,
                                           .action = u"kitAction"_s});
        layout->addWidget(view);
        window.show();
        const auto shown = [view](const QString& name) {
            return view->findChild<QWidget*>(name)->isVisible();
        };

        view->showLoading();
        QVERIFY(shown(u"kitSpinner"_s));
        QVERIFY(!shown(u"kitPanel"_s));

        view->showError(u"Sunucuya ulaşılamadı."_s);
        QVERIFY(!shown(u"kitSpinner"_s));
        QVERIFY(shown(u"kitPanel"_s));
        QCOMPARE(view->findChild<QLabel*>(u"kitTitle"_s)->text(), u"Platform özeti yüklenemedi"_s);
        QCOMPARE(view->findChild<QLabel*>(u"kitText"_s)->text(), u"Sunucuya ulaşılamadı."_s);
        view->findChild<QAbstractButton*>(u"kitAction"_s)->click();
        QCOMPARE(actions, 1);

        QPointer<QWidget> first = new QLabel(u"ilk"_s);
        view->showContent(first);
        QVERIFY(first->isVisible());
        QVERIFY(view->showsContent());
        QVERIFY(!shown(u"kitPanel"_s));

        view->showLoading();
        QVERIFY(!view->showsContent());
        view->showContent(first); // the same content again is kept
        QVERIFY(first->isVisible());

        auto* second = new QLabel(u"ikinci"_s);
        view->showContent(second);
        QVERIFY(second->isVisible());
        QCOMPARE(view->content(), second);
        QTRY_VERIFY(!first); // the replaced content is deleted
    }
};

VELMORA_TEST(TestConsoleKit)
#include "tst_console_kit.moc"
