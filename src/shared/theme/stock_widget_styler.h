#pragma once

#include <QObject>
#include <QString>

class QApplication;
class QWidget;

namespace velmora {

class ScrollBarStyle;

// The house look of Qt's stock widgets, one style sheet per kind.
struct StockWidgetSheets {
    QString button;   // QPushButton
    QString input;    // line and text edits, combo boxes, spin and date boxes
    QString menu;     // QMenu
    QString toolTip;  // the tool tip label
    QString checkBox; // QCheckBox
};

// Gives each stock widget the style sheet of its kind, and no other widget any. A scroll area
// takes no sheet (it would pass to everything it holds): it is set frameless and see-through. A
// scroll bar takes the house scroll-bar style (`ScrollBarStyle`) instead of a sheet.
//
// An application-wide style sheet would put every widget under Qt's style-sheet style, whose
// polish, size hints and painting cost each of the hundreds of custom-painted widgets of a page
// about as much as the rest of its building. So the sheets are set on the stock widgets alone,
// when they are first polished. A widget that sets a sheet of its own keeps ours in front of it:
// its rules come later and override ours of equal weight (name a pseudo-state, such as :focus,
// to override a rule that names one).
class StockWidgetStyler final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StockWidgetStyler)

public:
    // Set true (before the widget is first shown) on a stock widget that paints and measures
    // itself, such as the drop-down field: it takes no sheet, which would change nothing it shows
    // and only cost it the style-sheet style (a combo box builds its whole popup list for it).
    static constexpr const char* kPaintsItself = "velmoraPaintsItself";

    // Installs the styler on the application once; later calls (a theme change) restyle the
    // stock widgets already polished.
    static void apply(QApplication& application, StockWidgetSheets sheets);

    // The sheet of the kind `widget` belongs to, or null for a widget that is not styled.
    static const QString* sheetFor(const QWidget* widget, const StockWidgetSheets& sheets);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit StockWidgetStyler(QObject* parent);

    // Puts `sheet` in front of what the widget carries of its own, `previous` (our earlier sheet
    // of its kind) taken off first.
    static void restyle(QWidget* widget, const QString& sheet, const QString& previous);

    StockWidgetSheets m_sheets;
    ScrollBarStyle* m_scrollBarStyle;
};

} // namespace velmora
