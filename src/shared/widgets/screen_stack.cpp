/*
 * Keeps screens in a QStackedLayout whose order is the stack's order: the last widget is the top
 * one. Pushing and popping work at that end, then move the focus and emit topChanged, while
 * setting a base empties the layout first.
 */
#include "shared/widgets/screen_stack.h"

#include <QShortcut>
#include <QStackedLayout>

namespace velmora {

ScreenStack::ScreenStack(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QStackedLayout(this))
{
    setObjectName(QStringLiteral("screenStack"));
    m_layout->setContentsMargins(0, 0, 0, 0);
}

ScreenStack* ScreenStack::of(const QWidget* widget)
{
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto* stack = qobject_cast<ScreenStack*>(w))
            return stack;
    }
    return nullptr;
}

void ScreenStack::setBase(QWidget* base)
{
    // Index 0 is taken until nothing is left, so screens pushed over the old base go too. Deferred
    // deletion lets one of them trigger this from its own handler.
    while (m_layout->count() > 0) {
        QWidget* old = m_layout->widget(0);
        m_layout->removeWidget(old);
        old->deleteLater();
    }
    m_base = base;
    if (base)
        m_layout->addWidget(base);
    emit topChanged();
}

void ScreenStack::push(QWidget* screen)
{
    // The shortcut belongs to the screen, so it goes when the screen does, and it fires only while
    // the focus is inside that screen.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), screen);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this, screen] { close(screen); });
    m_layout->addWidget(screen);
    m_layout->setCurrentWidget(screen);
    focusTop();
    emit topChanged();
}

void ScreenStack::pop()
{
    if (m_layout->count() <= 1)
        return;
    QWidget* screen = m_layout->widget(m_layout->count() - 1);
    m_layout->removeWidget(screen);
    screen->deleteLater();
    m_layout->setCurrentIndex(m_layout->count() - 1);
    focusTop();
    emit topChanged();
}

void ScreenStack::close(QWidget* screen)
{
    // A repeated request finds its screen no longer on top and does nothing, so it cannot close
    // the one below.
    if (screen && screen == top() && screen != m_base)
        pop();
}

QWidget* ScreenStack::top() const
{
    return m_layout->count() ? m_layout->widget(m_layout->count() - 1) : nullptr;
}

int ScreenStack::depth() const
{
    // The bottom widget is not counted: three widgets give 2, and an empty stack gives 0, not -1.
    return qMax(0, m_layout->count() - 1);
}

void ScreenStack::focusTop()
{
    if (QWidget* screen = top()) {
        // The screen's first field takes the focus, like a page opened fresh.
        screen->setFocus(Qt::OtherFocusReason);
        // The focus chain is a ring that leads out of the screen, so a screen without children
        // keeps the focus itself.
        if (QWidget* first = screen->nextInFocusChain(); first && screen->isAncestorOf(first))
            first->setFocus(Qt::TabFocusReason);
    }
}

} // namespace velmora

#include "moc_screen_stack.cpp"
