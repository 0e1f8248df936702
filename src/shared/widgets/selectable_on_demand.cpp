#include "shared/widgets/selectable_on_demand.h"

#include <QEvent>
#include <QLabel>

namespace velmora {

namespace {

// Watches its label until the first event that a selection starts from, then hands the label its
// text control before that event reaches it, and goes.
class SelectionOnDemand final : public QObject {
    Q_DISABLE_COPY_MOVE(SelectionOnDemand)

public:
    SelectionOnDemand(QLabel* label, Qt::TextInteractionFlags flags)
        : QObject(label)
        , m_label(label)
        , m_flags(flags)
    {
        label->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_label)
            return false;
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::FocusIn:
        case QEvent::ContextMenu:
            activate();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Focus goes to a press's widget before the press reaches it: the label was not
            // focusable then, so it takes the focus a selectable label gets from a click.
            activate();
            if (!m_label->hasFocus())
                m_label->setFocus(Qt::MouseFocusReason);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void activate()
    {
        m_label->removeEventFilter(this);
        m_label->setTextInteractionFlags(m_flags);
        deleteLater();
    }

    QLabel* m_label;
    Qt::TextInteractionFlags m_flags;
};

} // namespace

void makeSelectableOnDemand(QLabel* label, Qt::TextInteractionFlags flags)
{
    if (label->textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard))
        return;
    // Not even a focus policy yet: a label that can take the focus builds its text document.
    new SelectionOnDemand(label, flags);
}

} // namespace velmora
