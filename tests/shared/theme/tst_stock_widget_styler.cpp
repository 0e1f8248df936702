#include "shared/theme/brand_theme.h"
#include "shared/theme/stock_widget_styler.h"
#include "test_registry.h"
#include "themed_application.h"

#include <functional>
#include <memory>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

using SheetOf = QString StockWidgetSheets::*;

// The house sheets go on the stock widgets alone: every other widget stays with the plain style,
// whose polish and painting cost a fraction of the style-sheet style's.
class TestStockWidgetStyler : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::applyThemeForTest(ThemeMode::Light); }

    void polishedWidget_carriesTheSheetOfItsKindOnly_data()
    {
        QTest::addColumn<std::function<QWidget*()>>("make");
        QTest::addColumn<SheetOf>("sheet");
        const auto row = [](const char* name, std::function<QWidget*()> make, SheetOf sheet) {
            QTest::newRow(name) << std::move(make) << sheet;
        };
        row(
            "push button", [] { return new QPushButton(u"Kaydet"_s); }, &StockWidgetSheets::button);
        row(
            "line edit", [] { return new QLineEdit(); }, &StockWidgetSheets::input);
        row(
            "spin box", [] { return new QSpinBox(); }, &StockWidgetSheets::input);
        row(
            "combo box", [] { return new QComboBox(); }, &StockWidgetSheets::input);
        row(
            "menu", [] { return new QMenu(); }, &StockWidgetSheets::menu);
        row(
            "check box", [] { return new QCheckBox(u"Onay"_s); }, &StockWidgetSheets::checkBox);
        row(
            "scroll bar", [] { return new QScrollBar(); }, &StockWidgetSheets::scrolling);
        row(
            "scroll area", [] { return new QScrollArea(); }, &StockWidgetSheets::scrolling);
        row(
            "label", [] { return new QLabel(u"Metin"_s); }, nullptr);
        row(
            "plain widget", [] { return new QWidget(); }, nullptr);
    }

    void polishedWidget_carriesTheSheetOfItsKindOnly()
    {
        QFETCH(std::function<QWidget*()>, make);
        QFETCH(SheetOf, sheet);
        const std::unique_ptr<QWidget> widget(make());
        QVERIFY(widget->styleSheet().isEmpty());
        widget->ensurePolished();
        const BrandTheme theme = buildBrandTheme(ThemeMode::Light);
        QCOMPARE(widget->styleSheet(), sheet ? theme.stockSheets.*sheet : QString());
        QCOMPARE(widget->style()->inherits("QStyleSheetStyle"), sheet != nullptr);
    }

    void pushButton_takesTheHouseShape()
    {
        // The sheet takes effect: 24 px of content, 11 px of padding and a 1 px border each side
        // (the plain style's button is about 30 px high).
        QPushButton button(u"Kaydet"_s);
        QVERIFY(button.sizeHint().height() >= 48);
    }

    void ownSheet_staysBehindTheHouseSheet()
    {
        const QString house = buildBrandTheme(ThemeMode::Light).stockSheets.input;
        const QString accent = u"QLineEdit { color: palette(highlight); }"_s;
        QLineEdit edit;
        edit.setStyleSheet(accent);
        edit.ensurePolished();
        QCOMPARE(edit.styleSheet(), house + accent);

        // Set, replaced and cleared later, as a widget toggles an emphasis.
        const QString other = u"QLineEdit { color: red; }"_s;
        edit.setStyleSheet(other);
        QCOMPARE(edit.styleSheet(), house + other);
        edit.setStyleSheet(QString());
        QCOMPARE(edit.styleSheet(), house);
        edit.setStyleSheet(accent);
        QCOMPARE(edit.styleSheet(), house + accent);
    }

    void themeChange_restylesPolishedWidgets_keepingTheirOwnSheets()
    {
        const StockWidgetSheets light = buildBrandTheme(ThemeMode::Light).stockSheets;
        const StockWidgetSheets dark = buildBrandTheme(ThemeMode::Dark).stockSheets;
        QVERIFY(light.button != dark.button);
        const QString own = u"QPushButton { font-size: 12px; }"_s;
        QPushButton button(u"Kaydet"_s);
        button.setStyleSheet(own);
        button.ensurePolished();
        QCheckBox box(u"Onay"_s);
        box.ensurePolished();

        testing::applyThemeForTest(ThemeMode::Dark);
        QCOMPARE(button.styleSheet(), dark.button + own);
        QCOMPARE(box.styleSheet(), dark.checkBox);

        testing::applyThemeForTest(ThemeMode::Light);
        QCOMPARE(button.styleSheet(), light.button + own);
        QCOMPARE(box.styleSheet(), light.checkBox);
    }
};

} // namespace

Q_DECLARE_METATYPE(std::function<QWidget*()>)
Q_DECLARE_METATYPE(SheetOf)

VELMORA_TEST(TestStockWidgetStyler)
#include "tst_stock_widget_styler.moc"
