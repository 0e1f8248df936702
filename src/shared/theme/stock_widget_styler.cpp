#include "shared/theme/stock_widget_styler.h"

#include "shared/theme/scroll_bar_style.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <utility>

namespace velmora {

StockWidgetStyler::StockWidgetStyler(QObject* parent)
    : QObject(parent)
    , m_scrollBarStyle(new ScrollBarStyle(this))
{
}

void StockWidgetStyler::apply(QApplication& application, StockWidgetSheets sheets)
{
    auto* styler = application.findChild<StockWidgetStyler*>(QString(), Qt::FindDirectChildrenOnly);
    if (!styler) {
        styler = new StockWidgetStyler(&application);
        application.installEventFilter(styler);
    }
    const StockWidgetSheets previous = std::exchange(styler->m_sheets, std::move(sheets));
    const auto widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        if (const QString* sheet = sheetFor(widget, styler->m_sheets))
            restyle(widget, *sheet, *sheetFor(widget, previous));
    }
}

namespace {

// The sheet of the kind `widget` belongs to, or null for a widget of no stock kind.
const QString* sheetOfKind(const QWidget* widget, const StockWidgetSheets& sheets)
{
    // A style sheet's type selector matches these classes and those derived from them.
    const QMetaObject* type = widget->metaObject();
    const auto is = [type](const QMetaObject& base) { return type->inherits(&base); };
    if (is(QPushButton::staticMetaObject))
        return &sheets.button;
    if (is(QLineEdit::staticMetaObject) || is(QTextEdit::staticMetaObject)
        || is(QPlainTextEdit::staticMetaObject) || is(QComboBox::staticMetaObject)
        || is(QAbstractSpinBox::staticMetaObject))
        return &sheets.input;
    if (is(QMenu::staticMetaObject))
        return &sheets.menu;
    if (is(QCheckBox::staticMetaObject))
        return &sheets.checkBox;
    // Qt's tool tip label is private; style sheets know it as QToolTip.
    if (widget->inherits("QTipLabel"))
        return &sheets.toolTip;
    return nullptr;
}

} // namespace

const QString* StockWidgetStyler::sheetFor(const QWidget* widget, const StockWidgetSheets& sheets)
{
    // The kind first: every widget of a page passes here, and only a stock one is worth the
    // property's lookup by name.
    const QString* sheet = sheetOfKind(widget, sheets);
    return sheet && !widget->property(kPaintsItself).toBool() ? sheet : nullptr;
}

void StockWidgetStyler::restyle(QWidget* widget, const QString& sheet, const QString& previous)
{
    const QString current = widget->styleSheet();
    if (!current.isEmpty() && current.startsWith(sheet))
        return;
    const QString own = !previous.isEmpty() && current.startsWith(previous)
                            ? current.mid(previous.size())
                            : current;
    widget->setStyleSheet(sheet + own);
}

bool StockWidgetStyler::eventFilter(QObject* watched, QEvent* event)
{
    // Polish comes before a widget's first size hint and paint; a style change follows a sheet
    // the widget set for itself, which may have replaced ours.
    const QEvent::Type type = event->type();
    if ((type == QEvent::Polish || type == QEvent::StyleChange) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (auto* area = qobject_cast<QScrollArea*>(widget); area && type == QEvent::Polish) {
            // A sheet on a scroll area would put the whole page it holds under the style-sheet
            // style. The house look, set directly: no frame, and what is behind shows through.
            area->setFrameShape(QFrame::NoFrame);
            area->viewport()->setAutoFillBackground(false);
            return false;
        }
        if (auto* bar = qobject_cast<QScrollBar*>(widget); bar && type == QEvent::Polish) {
            if (bar->style() != m_scrollBarStyle && !bar->property(kPaintsItself).toBool())
                bar->setStyle(m_scrollBarStyle);
            return false;
        }
        if (type == QEvent::StyleChange && !widget->testAttribute(Qt::WA_WState_Polished))
            return false;
        if (const QString* sheet = sheetFor(widget, m_sheets); sheet && !sheet->isEmpty())
            restyle(widget, *sheet, QString());
    }
    return false;
}

} // namespace velmora

#include "moc_stock_widget_styler.cpp"
