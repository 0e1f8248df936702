/*
 * Checks the table that shows rows of text, chips, icons and actions under titled columns: its
 * sizes, colours, signals and what it tells assistive technology. The tests build a TenantTable
 * from a list of columns and a list of rows, most of them made by two shared helpers, and then
 * look at it through its view and the view's model. Where layout, painting or input matters, the
 * table is resized and shown before anything is measured, because the positions read back depend
 * on it. Functions ending in _data supply the named cases that Qt Test feeds to the function of
 * the same name.
 */
#include "kit_test_support.h"
#include "shared/format/balance_label.h"
#include "shared/kit/tenant_table.h"
#include "shared/kit/tenant_table_view.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/status_tone_color.h"
#include "test_registry.h"

#include <QAccessible>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// The charge-run history's columns: eight, the last without a header.
QList<TenantTableColumn> chargeRunColumns()
{
    // Positions matter here: the tests address column 4 as the amount, 6 as the chip and 7 as the
    // untitled last one, so adding or moving a column means changing those indexes too.
    return {{u"Başlık"_s}, {u"Dönem"_s}, {u"Yöntem"_s}, {u"Bölüm"_s},
            {u"Toplam"_s}, {u"Vade"_s},  {u"Durum"_s},  {u""_s}};
}

// Every row differs in a predictable way, so a test can tell which one it reached. Row index 1 is
// titled with the number 2, has 41 in its fourth column and an amount of 5800000 + 12550 = 5812550
// kuruş. A count of zero gives an empty list.
QList<TenantTableRow> chargeRuns(int count)
{
    QList<TenantTableRow> rows;
    for (int i = 0; i < count; ++i) {
        rows.append({{u"Mart 2026 aidatı %1"_s.arg(i + 1)},
                     {u"03.2026"_s},
                     {u"Eşit dağıtım"_s},
                     {QString::number(40 + i)},
                     {Money::fromKurus(5800000 + i * 12550).toDisplayText()},
                     {u"15.03.2026"_s},
                     {.text = u"Uygulandı"_s, .tone = StatusTone::positive, .chip = true},
                     {.text = u"Geri al"_s, .tone = StatusTone::danger, .icon = u"undo"_s}});
    }
    return rows;
}

// Adds up the widths as they are now, after any stretching, so that a test can compare the sum
// with the viewport or with the natural widths.
int columnsWidth(const TenantTableView& view)
{
    int total = 0;
    for (int column = 0; column < view.model()->columnCount(); ++column)
        total += view.columnWidth(column);
    return total;
}

} // namespace

// Each test builds its own table, so none depends on what another left behind or on the order they
// run in. The theme applied at the start is the only setup they share.
class TestTenantTable : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    // Both a text too long for its column and one with line breaks could push a row taller; the
    // short text is the plain case to compare with.
    void rows_keepOneFixedHeight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short text") << u"A-1"_s;
        QTest::newRow("long text")
            << u"Yeşil Vadi Sitesi B Blok kapıcı dairesi ve ortak alan"_s.repeated(4);
        QTest::newRow("text with line breaks") << u"Birinci satır\nikinci satır\nüçüncü"_s;
    }

    void rows_keepOneFixedHeight()
    {
        QFETCH(QString, text);
        QList<TenantTableRow> rows = chargeRuns(6);
        // The text goes into a plain cell in row 2 and into the chip cell of row 4. Only the text
        // is replaced, so the chip keeps its tone and shape and both ways of drawing are covered.
        rows[2][0].text = text;
        rows[4][6].text = text;
        TenantTable table(chargeRunColumns(), rows);
        table.resize(900, 500);
        table.show();
        TenantTableView* view = table.view();
        QCOMPARE(view->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        for (int row = 0; row < table.rowCount(); ++row)
            QCOMPARE(view->rowHeight(row), TenantTableView::kRowHeight);
        // Qt's explicit resize to contents ignores a header's Fixed mode, so the mode checked
        // above does not settle the matter and the height is measured again afterwards.
        view->resizeRowsToContents();
        QCOMPARE(view->rowHeight(2), TenantTableView::kRowHeight);
        // The distance from row 0 to row 5 spans rows 2 and 4, so if either altered cell had
        // stretched its row the sum would be more than five heights.
        QCOMPARE(view->rowViewportPosition(5) - view->rowViewportPosition(0),
                 5 * TenantTableView::kRowHeight);
    }

    void columns_scrollHorizontallyOnlyWhenWiderThanThePanel_data()
    {
        QTest::addColumn<int>("panelWidth");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("narrow panel scrolls") << 420 << true;
        QTest::newRow("wide panel fits") << 1500 << false;
    }

    void columns_scrollHorizontallyOnlyWhenWiderThanThePanel()
    {
        QFETCH(int, panelWidth);
        QFETCH(bool, scrolls);
        TenantTable table(chargeRunColumns(), chargeRuns(4));
        table.resize(panelWidth, 400);
        table.show();
        TenantTableView* view = table.view();
        QScrollBar* bar = view->horizontalScrollBar();
        // Waits rather than compares at once, since the bar's visibility may settle only after the
        // layout events have been handled. The measurements below rely on that settled layout.
        QTRY_COMPARE(bar->isVisible(), scrolls);
        QCOMPARE(bar->maximum() > 0, scrolls);
        // The view sits inside the panel's 8-pixel padding.
        QCOMPARE(view->width(), panelWidth - 2 * TenantTable::kPadding);

        // The natural total is gathered column by column while checking that no column is narrower
        // than its contents, which has to hold in both cases.
        int natural = 0;
        for (int column = 0; column < 8; ++column) {
            QVERIFY(view->columnWidth(column) >= view->naturalColumnWidth(column));
            natural += view->naturalColumnWidth(column);
        }
        if (scrolls) {
            // Columns keep the width of their contents; the view scrolls to reach them.
            QCOMPARE(columnsWidth(*view), natural);
            // Holds only while the bar counts pixels rather than columns: the furthest scroll is
            // exactly the part that does not fit. For instance, 900 pixels of columns in a 400
            // pixel viewport would give 500.
            QCOMPARE(bar->maximum(), natural - view->viewport()->width());
            // At the far end, the last column's right edge has to meet the viewport's right edge,
            // with no gap after it and nothing cut off, while the first column has moved out to
            // the left.
            bar->setValue(bar->maximum());
            QCOMPARE(view->columnViewportPosition(7) + view->columnWidth(7),
                     view->viewport()->width());
            QVERIFY(view->columnViewportPosition(0) < 0);
        } else {
            // Room to spare spreads over the columns so the rows span the panel.
            QCOMPARE(columnsWidth(*view), view->viewport()->width());
        }
    }

    // Goes wide, narrow and wide again on one table, so widths left over from an earlier size
    // would show. The last check proves that the columns spread out again once the bar has gone.
    void narrowingThePanel_bringsTheScrollBar()
    {
        TenantTable table(chargeRunColumns(), chargeRuns(3));
        table.resize(1500, 400);
        table.show();
        QTRY_VERIFY(!table.view()->horizontalScrollBar()->isVisible());
        table.resize(500, 400);
        QTRY_VERIFY(table.view()->horizontalScrollBar()->isVisible());
        table.resize(1500, 400);
        QTRY_VERIFY(!table.view()->horizontalScrollBar()->isVisible());
        QCOMPARE(columnsWidth(*table.view()), table.view()->viewport()->width());
    }

    void fixedWidthColumn_keepsItsWidth()
    {
        QList<TenantTableColumn> columns = chargeRunColumns();
        columns[7].width = 120;
        TenantTable table(columns, chargeRuns(2));
        table.resize(1500, 300);
        table.show();
        // The total is awaited first, so the 120 is read after the spare room has been shared out.
        // The other seven columns must have taken all of it.
        QTRY_COMPARE(columnsWidth(*table.view()), table.view()->viewport()->width());
        QCOMPARE(table.view()->columnWidth(7), 120);
    }

    void table_exposesItsHeadersAndCellsToAssistiveTechnology()
    {
        TenantTable table(chargeRunColumns(), chargeRuns(3));
        table.resize(1200, 400);
        table.show();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(table.view());
        QCOMPARE(accessible->role(), QAccessible::Table);
        QAccessibleTableInterface* grid = accessible->tableInterface();
        QVERIFY(grid);
        QCOMPARE(grid->columnCount(), 8);
        QCOMPARE(grid->rowCount(), 3);
        const QList<TenantTableColumn> columns = chargeRunColumns();
        // Includes the last column, whose title is empty and must be reported as empty too.
        for (int column = 0; column < columns.size(); ++column)
            QCOMPARE(grid->columnDescription(column), columns.at(column).title);

        // Row 1 is used rather than row 0 so that a wrong row offset would show: its amount is
        // 5812550 kuruş, not 5800000.
        QAccessibleInterface* cell = grid->cellAt(1, 4);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), Money::fromKurus(5800000 + 12550).toDisplayText());
        const QList<QAccessibleInterface*> headers =
            cell->tableCellInterface()->columnHeaderCells();
        QCOMPARE(headers.size(), 1);
        QCOMPARE(headers.first()->text(QAccessible::Name), u"Toplam"_s);
        // A chip is drawn differently from plain text but must still be read out by its text.
        QCOMPARE(grid->cellAt(0, 6)->text(QAccessible::Name), u"Uygulandı"_s);
    }

    // The sign decides the case: a positive balance is a debt and a negative one a credit. Each is
    // tried in both themes because the expected colour depends on the theme.
    void cells_showTheirToneColour_data()
    {
        QTest::addColumn<Money>("balance");
        QTest::addColumn<ThemeMode>("theme");
        QTest::newRow("debt, light") << Money::fromKurus(185000) << ThemeMode::Light;
        QTest::newRow("credit, light") << Money::fromKurus(-45000) << ThemeMode::Light;
        QTest::newRow("debt, dark") << Money::fromKurus(185000) << ThemeMode::Dark;
        QTest::newRow("credit, dark") << Money::fromKurus(-45000) << ThemeMode::Dark;
    }

    void cells_showTheirToneColour()
    {
        QFETCH(Money, balance);
        QFETCH(ThemeMode, theme);
        // Both rows show the same balance text, and only the first is given a tone. Any difference
        // in colour between them therefore comes from the tone and not from the words.
        TenantTable table(
            {{u"Bölüm"_s}, {u"Bakiye"_s, Qt::AlignRight}},
            {{{u"A-1"_s}, {.text = balanceLabel(balance), .tone = balanceTone(balance)}},
             {{u"A-2"_s}, {balanceLabel(balance)}}});
        testing::useTheme(table, theme);
        table.resize(600, 300);
        table.show();
        TenantTableView* view = table.view();
        // Asked of the view only after the theme has been set on the table, so that the expected
        // colour belongs to the theme being painted.
        const QColor expected = balanceColor(view, balance);
        const QImage painted = testing::paintedAlone(*view->viewport());
        const QRect toned = view->visualRect(view->model()->index(0, 1));
        const QRect plain = view->visualRect(view->model()->index(1, 1));
        QVERIFY(testing::containsColour(painted, toned, expected));
        // A cell without a tone keeps the body text colour.
        QVERIFY(!testing::containsColour(painted, plain, expected));
    }

    // Two tables that differ only in their number of rows must hold equally many child widgets,
    // which fails as soon as any row or cell brings a widget of its own. The size hints differ by
    // 10 - 3 = 7 rows because the longer table's is capped.
    void rows_areDrawnNotBuiltAsWidgets()
    {
        TenantTable few(chargeRunColumns(), chargeRuns(3));
        TenantTable many(chargeRunColumns(), chargeRuns(2000));
        few.resize(900, 500);
        many.resize(900, 500);
        few.show();
        many.show();
        QCOMPARE(many.rowCount(), 2000);
        QCOMPARE(many.findChildren<QWidget*>().size(), few.findChildren<QWidget*>().size());
        // It asks room for at most ten rows and scrolls for the rest.
        QCOMPARE(many.view()->sizeHint().height() - few.view()->sizeHint().height(),
                 7 * TenantTableView::kRowHeight);
        QVERIFY(many.view()->verticalScrollBar()->maximum() > 0);
    }

    // A row may have fewer cells than there are columns. Here two cells stand under eight columns,
    // and reading the eighth must give empty text and no tone instead of reaching past the end of
    // the row.
    void shortRows_readAsEmptyCells()
    {
        TenantTable table(chargeRunColumns(), {{{u"Nisan 2026 aidatı"_s}, {u"04.2026"_s}}});
        const QAbstractItemModel* model = table.view()->model();
        QCOMPARE(model->columnCount(), 8);
        QCOMPARE(model->index(0, 1).data().toString(), u"04.2026"_s);
        QCOMPARE(model->index(0, 7).data().toString(), QString());
        QVERIFY(!model->index(0, 7).data(TenantTableModel::ToneRole).isValid());
    }

    void clickingARow_reportsItsIndex()
    {
        TenantTable table(chargeRunColumns(), chargeRuns(5));
        table.resize(1200, 500);
        table.show();
        QSignalSpy clicked(&table, &TenantTable::rowClicked);
        TenantTableView* view = table.view();
        // The click goes to the viewport because that is where a scrolling view receives the
        // mouse, and visualRect gives its rectangle in the viewport's coordinates.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(3, 2)).center());
        QCOMPARE(clicked.count(), 1);
        // The row is reported counting from zero, as in the list that was passed in.
        QCOMPARE(clicked.first().first().toInt(), 3);
    }

    void actionCell_triggersItsActionInsteadOfTheRow_unlessDisabled_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("clicked") << true << false;
        QTest::newRow("activated with the keyboard") << true << true;
        QTest::newRow("disabled, clicked") << false << false;
    }
    void actionCell_triggersItsActionInsteadOfTheRow_unlessDisabled()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, keyboard);
        QList<TenantTableRow> rows = chargeRuns(3);
        for (TenantTableRow& row : rows) {
            // Replaces the whole cell, so the danger tone from the helper is gone and only the
            // fields named here are set.
            row[7] = {.text = u"İptal et"_s, .icon = u"undo"_s, .action = true, .enabled = enabled};
            row[0].weight = QFont::ExtraBold;
            row[0].toolTip = u"Ayrıntılar için tıklayın"_s;
        }
        TenantTable table(chargeRunColumns(), rows);
        table.resize(1200, 500);
        table.show();
        QSignalSpy clicked(&table, &TenantTable::rowClicked);
        QSignalSpy activated(&table, &TenantTable::rowActivated);
        QSignalSpy actions(&table, &TenantTable::actionTriggered);
        TenantTableView* view = table.view();
        const QModelIndex action = view->model()->index(1, 7);
        // The cell's enabled field has to reach the model's item flags, since that is where Qt's
        // views look to see whether an item can be used.
        QCOMPARE(bool(action.flags() & Qt::ItemIsEnabled), enabled);
        if (keyboard) {
            // Return acts on the current cell, so the action must be made current before the key
            // is sent.
            view->setCurrentIndex(action);
            QTest::keyClick(view, Qt::Key_Return);
        } else {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(action).center());
        }
        QCOMPARE(actions.count(), enabled ? 1 : 0);
        if (enabled)
            QCOMPARE(actions.first(), (QVariantList{1, 7}));
        // Two counts added together are zero only if both are, so this covers a click and a
        // keyboard activation alike, for the disabled action as well: pressing it must not fall
        // through to the row.
        QCOMPARE(clicked.count() + activated.count(), 0);

        // The rest of the row stays the row's.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(1, 0)).center());
        // The count was zero until now, so this one signal comes from the click on the title cell.
        QCOMPARE(clicked.count(), 1);
        const QModelIndex title = view->model()->index(1, 0);
        QCOMPARE(title.data(TenantTableModel::WeightRole).toInt(), int(QFont::ExtraBold));
        QCOMPARE(title.data(Qt::ToolTipRole).toString(), u"Ayrıntılar için tıklayın"_s);
        // A cell without a tooltip answers with an invalid value, not with an empty string.
        QVERIFY(!view->model()->index(1, 1).data(Qt::ToolTipRole).isValid());
    }

    void iconOnlyCell_readsAsItsTooltip()
    {
        // The empty braces hold the places of columns 1 to 6, so that the icon lands in the last
        // column. With no text to read out, the accessible text falls back to the tooltip while
        // the displayed text stays empty.
        TenantTable table(chargeRunColumns(),
                          {{{u"Şubat 2026 aidatı"_s},
                            {},
                            {},
                            {},
                            {},
                            {},
                            {},
                            {.icon = u"info_outline"_s, .toolTip = u"Tutar yanlış girildi."_s}}});
        const QModelIndex info = table.view()->model()->index(0, 7);
        QCOMPARE(info.data().toString(), QString());
        QCOMPARE(info.data(Qt::AccessibleTextRole).toString(), u"Tutar yanlış girildi."_s);
    }

    void selectedRow_isTintedSoftly_notFilledWithTheAccent()
    {
        TenantTable table(chargeRunColumns(), chargeRuns(3));
        table.resize(1200, 400);
        table.show();
        TenantTableView* view = table.view();
        view->selectRow(1);
        const QRect cell = view->visualRect(view->model()->index(1, 3));
        const QImage picture = view->viewport()->grab().toImage();
        // The cell's rectangle is in logical pixels but the grabbed image is in device pixels, so
        // the point is scaled: at a ratio of 2, (304, 60) is read at (608, 120). Without this, a
        // high-density screen would sample another cell.
        const QColor inside = picture.pixelColor(QPoint(cell.left() + 4, cell.center().y())
                                                 * picture.devicePixelRatio());
        const QColor accent = velmoraTokens(view).accent;
        QVERIFY2(!testing::closeTo(inside, accent, 40), qPrintable(inside.name()));
        // The theme's other colours still reach the view.
        QCOMPARE(view->palette().color(QPalette::Text), table.palette().color(QPalette::Text));
    }

    void newRows_replaceTheOldOnes()
    {
        TenantTable table(chargeRunColumns(), chargeRuns(5));
        table.resize(1200, 500);
        table.show();
        // Rows are replaced while the table is on screen, going from five to two. The accessible
        // table is asked separately, because a screen reader relies on its count and must not be
        // offered rows that are gone.
        table.setRows(chargeRuns(2));
        QCOMPARE(table.rowCount(), 2);
        QCOMPARE(table.view()->model()->index(1, 0).data().toString(), u"Mart 2026 aidatı 2"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(table.view())->tableInterface()->rowCount(),
                 2);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included below it, after
// the full class definition.
VELMORA_TEST(TestTenantTable)
#include "tst_tenant_table.moc"
