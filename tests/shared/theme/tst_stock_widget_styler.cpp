/*
 * Checks that polishing gives the stock widgets the house sheet of their kind and leaves the
 * others with the plain style. make() turns a name from the table into an unpolished widget, and
 * ensurePolished, a size hint or showing it then brings the styling. The expected sheets come from
 * buildBrandTheme, so no sheet text is copied here. init() puts the light theme back before each
 * case, since one case switches the theme for the whole application.
 */
#include "shared/theme/brand_theme.h"
#include "shared/theme/stock_widget_styler.h"
#include "test_registry.h"
#include "themed_application.h"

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
#include <QStyleOptionButton>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// The widget has no parent, so the caller must delete it; the test holds it in a unique_ptr. An
// unknown name gives nullptr, which fails the QVERIFY there.
QWidget* make(const QString& name)
{
    if (name == u"QPushButton")
        return new QPushButton(u"Kaydet"_s);
    if (name == u"QLineEdit")
        return new QLineEdit();
    if (name == u"QSpinBox")
        return new QSpinBox();
    if (name == u"QComboBox")
        return new QComboBox();
    if (name == u"QComboBox that paints itself") {
        auto* combo = new QComboBox();
        // The property has to be set before polishing, which is when the sheet would be added.
        combo->setProperty(StockWidgetStyler::kPaintsItself, true);
        return combo;
    }
    if (name == u"QMenu")
        return new QMenu();
    if (name == u"QCheckBox")
        return new QCheckBox(u"Onay"_s);
    if (name == u"QScrollBar")
        return new QScrollBar();
    if (name == u"QScrollArea")
        return new QScrollArea();
    if (name == u"QLabel")
        return new QLabel(u"Metin"_s);
    if (name == u"QWidget")
        return new QWidget();
    return nullptr;
}

// The house sheets go on the stock widgets alone: every other widget stays with the plain style,
// whose polish and painting cost a fraction of the style-sheet style's.
class TestStockWidgetStyler : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::applyThemeForTest(ThemeMode::Light); }

    void polishedWidget_carriesTheSheetOfItsKindOnly_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("kind"); // empty: no sheet
        QTest::newRow("push button") << u"QPushButton"_s << u"button"_s;
        QTest::newRow("line edit") << u"QLineEdit"_s << u"input"_s;
        QTest::newRow("spin box") << u"QSpinBox"_s << u"input"_s;
        QTest::newRow("combo box") << u"QComboBox"_s << u"input"_s;
        QTest::newRow("combo box that paints itself")
            << u"QComboBox that paints itself"_s << QString();
        QTest::newRow("menu") << u"QMenu"_s << u"menu"_s;
        QTest::newRow("check box") << u"QCheckBox"_s << u"checkBox"_s;
        QTest::newRow("scroll bar (drawn by its own style)") << u"QScrollBar"_s << QString();
        QTest::newRow("scroll area") << u"QScrollArea"_s << QString();
        QTest::newRow("label") << u"QLabel"_s << QString();
        QTest::newRow("plain widget") << u"QWidget"_s << QString();
    }

    void polishedWidget_carriesTheSheetOfItsKindOnly()
    {
        QFETCH(QString, widget);
        QFETCH(QString, kind);
        const std::unique_ptr<QWidget> made(make(widget));
        QVERIFY(made);
        // Empty here shows that a sheet found below comes from polishing and not from
        // construction.
        QVERIFY(made->styleSheet().isEmpty());
        made->ensurePolished();
        const StockWidgetSheets sheets = buildBrandTheme(ThemeMode::Light).stockSheets;
        const QHash<QString, QString> byKind{{u"button"_s, sheets.button},
                                             {u"input"_s, sheets.input},
                                             {u"menu"_s, sheets.menu},
                                             {u"checkBox"_s, sheets.checkBox}};
        // A kind missing from the hash gives a default-constructed string, so rows without a sheet
        // pass through the same comparison.
        QCOMPARE(made->styleSheet(), byKind.value(kind));
        // QStyleSheetStyle is a private Qt class, so it is recognised by its name.
        QCOMPARE(made->style()->inherits("QStyleSheetStyle"), !kind.isEmpty());
    }

    void scrollArea_isFramelessAndSeeThrough_andWhatItHoldsStaysPlain()
    {
        QScrollArea area;
        area.setFrameShape(QFrame::Box);
        auto* page = new QWidget();
        auto* edit = new QLineEdit(page);
        area.setWidget(page);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QCOMPARE(area.frameShape(), QFrame::NoFrame);
        QVERIFY(!area.viewport()->autoFillBackground());
        QVERIFY(area.styleSheet().isEmpty());
        // A sheet on the area would reach everything inside it, and the page would get the
        // style-sheet style too.
        QVERIFY(!page->style()->inherits("QStyleSheetStyle"));
        // A stock widget on the page has its own sheet all the same.
        QVERIFY(edit->style()->inherits("QStyleSheetStyle"));
    }

    void pushButton_takesTheHouseShape()
    {
        // The sheet takes effect: 24 px of content, 11 px of padding and a 1 px border each side
        // (the plain style's button is about 30 px high).
        QPushButton button(u"Kaydet"_s);
        // sizeHint polishes the button first, so the sheet already counts without a call to
        // ensurePolished.
        QVERIFY(button.sizeHint().height() >= 48);
    }

    // The house sheet comes first, so at equal specificity the widget's own rules win. A later
    // setStyleSheet replaces only the own part: the house sheet must be there again, once, when
    // the call returns, as no event loop runs before the comparison.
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

    // The mark is a picture the style sheet names (an SVG the image plug-in draws): a ticked
    // box shows it white on the accent, an unticked one shows none.
    void tickedBox_drawsItsMark()
    {
        // On grey, so that white can only be the mark.
        QWidget host;
        host.setAutoFillBackground(true);
        QPalette grey = host.palette();
        grey.setColor(QPalette::Window, QColor(90, 90, 90));
        host.setPalette(grey);
        auto* box = new QCheckBox(u"Onay"_s, &host);
        box->ensurePolished();
        box->resize(box->sizeHint());
        // The host is as big as the box, which sits at its origin, so the indicator's coordinates
        // fit the host's picture unchanged.
        host.resize(box->size());
        // Takes a fresh picture on each call. A pixel counts only if all three channels are above
        // 240, which leaves out the grey of 90.
        const auto whiteInIndicator = [&host, box] {
            const QImage shot = host.grab().toImage();
            QStyleOptionButton option;
            option.initFrom(box);
            const QRect indicator =
                box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            int white = 0;
            for (int y = indicator.top(); y <= indicator.bottom(); ++y) {
                for (int x = indicator.left(); x <= indicator.right(); ++x) {
                    const QColor pixel = shot.pixelColor(x, y);
                    white += pixel.red() > 240 && pixel.green() > 240 && pixel.blue() > 240;
                }
            }
            return white;
        };
        QCOMPARE(whiteInIndicator(), 0);
        box->setChecked(true);
        QVERIFY2(whiteInIndicator() >= 8, "no check mark drawn");
    }

    void themeChange_restylesPolishedWidgets_keepingTheirOwnSheets()
    {
        const StockWidgetSheets light = buildBrandTheme(ThemeMode::Light).stockSheets;
        const StockWidgetSheets dark = buildBrandTheme(ThemeMode::Dark).stockSheets;
        // With equal sheets the button comparisons below would pass without any restyling.
        QVERIFY(light.button != dark.button);
        const QString own = u"QPushButton { font-size: 12px; }"_s;
        QPushButton button(u"Kaydet"_s);
        button.setStyleSheet(own);
        button.ensurePolished();
        QCheckBox box(u"Onay"_s);
        box.ensurePolished();

        // Both widgets are polished by now, so the theme change itself has to swap the house part
        // and keep the button's own rules behind it.
        testing::applyThemeForTest(ThemeMode::Dark);
        QCOMPARE(button.styleSheet(), dark.button + own);
        QCOMPARE(box.styleSheet(), dark.checkBox);

        // The way back shows that the dark sheet is taken out and not kept as if it were the
        // button's own.
        testing::applyThemeForTest(ThemeMode::Light);
        QCOMPARE(button.styleSheet(), light.button + own);
        QCOMPARE(box.styleSheet(), light.checkBox);
    }
};

} // namespace

// The moc file follows the class because Q_OBJECT stands in a source file and the generated code
// needs the full definition.
VELMORA_TEST(TestStockWidgetStyler)
#include "tst_stock_widget_styler.moc"
