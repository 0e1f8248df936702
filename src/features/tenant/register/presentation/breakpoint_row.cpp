/*
 * Lays widgets out in a row or a column depending on the width it is given, and works out its own
 * height for either case. resizeEvent picks the arrangement through arrange(), while
 * heightForWidth computes the height from the item list alone, without looking at the arrangement
 * shown. Both compare with the same breakpoint, and they must keep agreeing or the inner box gets
 * a height meant for the other arrangement.
 */
#include "features/tenant/register/presentation/breakpoint_row.h"

#include <QBoxLayout>
#include <QResizeEvent>

namespace velmora {

namespace {

int heightAt(const QWidget* widget, int width)
{
    return widget->hasHeightForWidth() ? widget->heightForWidth(width)
                                       : widget->sizeHint().height();
}

} // namespace

BreakpointRow::BreakpointRow(int breakpoint, Spacing spacing, QWidget* parent)
    : QWidget(parent)
    , m_breakpoint(breakpoint)
    , m_spacing(spacing)
    , m_inner(new QWidget(this))
    , m_layout(new QBoxLayout(QBoxLayout::TopToBottom, m_inner))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(m_spacing.stacked);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void BreakpointRow::addWidget(QWidget* widget, int parts)
{
    m_items.append({widget, parts});
    // Shares count only side by side; in a column they would stretch the heights instead.
    m_layout->addWidget(widget, m_sideBySide ? parts : 0);
    updateGeometry();
}

int BreakpointRow::heightForWidth(int width) const
{
    int visible = 0;
    int parts = 0;
    int fixed = 0;
    for (const auto& [widget, share] : m_items) {
        // isHidden() tells explicitly hidden widgets apart even before the window is shown, when
        // isVisible() would be false for each of them.
        if (widget->isHidden())
            continue;
        ++visible;
        parts += share;
        if (share == 0)
            fixed += widget->sizeHint().width();
    }
    if (visible == 0)
        return 0;
    if (width >= m_breakpoint) {
        // With shares 2 and 1, spacing 10 and a width of 610, 600 is free and the widgets are
        // measured at 400 and 200.
        const int free = qMax(0, width - fixed - (visible - 1) * m_spacing.sideBySide);
        int height = 0;
        for (const auto& [widget, share] : m_items) {
            if (!widget->isHidden())
                height = qMax(height, heightAt(widget, share == 0 ? widget->sizeHint().width()
                                                                  : free * share / qMax(1, parts)));
        }
        return height;
    }
    int height = (visible - 1) * m_spacing.stacked;
    for (const auto& [widget, share] : m_items) {
        if (!widget->isHidden())
            height += heightAt(widget, width);
    }
    return height;
}

QSize BreakpointRow::sizeHint() const
{
    // Asking for at least the breakpoint makes the side-by-side form the preferred one.
    const int width = qMax(m_breakpoint, m_inner->sizeHint().width());
    return {width, heightForWidth(width)};
}

QSize BreakpointRow::minimumSizeHint() const
{
    int width = 0;
    for (const auto& [widget, share] : m_items) {
        if (!widget->isHidden())
            width = qMax(width, widget->minimumSizeHint().width());
    }
    return {width, 0};
}

void BreakpointRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange(event->size().width() >= m_breakpoint);
    // The inner box belongs to no layout of this row, so it has to be placed by hand at each
    // resize.
    m_inner->setGeometry(rect());
}

void BreakpointRow::arrange(bool sideBySide)
{
    if (sideBySide == m_sideBySide)
        return;
    m_sideBySide = sideBySide;
    m_layout->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_layout->setSpacing(sideBySide ? m_spacing.sideBySide : m_spacing.stacked);
    for (const auto& [widget, parts] : std::as_const(m_items))
        m_layout->setStretchFactor(widget, sideBySide ? parts : 0);
}

} // namespace velmora

#include "moc_breakpoint_row.cpp"
