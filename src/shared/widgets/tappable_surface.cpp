/*
 * Makes a glass panel act as a button, or as one choice of a set formed by the checkable panels
 * under the same parent. Mouse releases, activation keys and the actions of assistive technology
 * all meet in tap(), which asks acts() first, chooses the panel if it is checkable, and then emits
 * `tapped`. Hover and focus feed one highlight state that is announced only when it changes.
 * Painting lays tint, ink, border and focus outline over the glass, in that order. The accessible
 * interface keeps no state and reads the panel each time it is asked.
 */
#include "shared/widgets/tappable_surface.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/keyboard_focus.h"
#include "shared/widgets/shown_ground.h"

#include <optional>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Read as a button while the panel can be tapped (a radio button while it is one of a set of
// choices), as a group otherwise. The role follows the panel instead of a new interface being
// made: a screen reader may hold the one it has.
class TappableSurfaceAccessible final : public QAccessibleWidget {
public:
    // The role given to the base class is only a formality, since role() below overrides it.
    explicit TappableSurfaceAccessible(TappableSurface* surface)
        : QAccessibleWidget(surface, QAccessible::Button)
    {
    }

    QAccessible::Role role() const override
    {
        if (!surface()->isTappable())
            return QAccessible::Grouping;
        return surface()->isCheckable() ? QAccessible::RadioButton : QAccessible::Button;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // The checkable bits follow the same conditions as the radio button role, so role and
        // state cannot contradict each other.
        if (surface()->isTappable() && surface()->isCheckable()) {
            state.checkable = true;
            state.checked = surface()->isChecked();
        }
        state.pressed = surface()->isPressed();
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !text.isEmpty())
            return text;
        // Without a name of its own the panel is named after the texts it shows.
        QStringList shown;
        // The search goes through nested children too. Visibility is judged relative to the panel,
        // so a label hidden inside it is skipped while a panel in a hidden window still has a
        // name. Labels "Plan", "" and "Monthly" give "Plan, Monthly".
        const QList<QLabel*> labels = surface()->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            if (label->isVisibleTo(surface()) && !label->text().isEmpty())
                shown << label->text();
        }
        return shown.join(u", "_s);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Each action is put in front, so a choice offers toggle first, then press, then what the
        // base class adds.
        if (surface()->isTappable() && surface()->isEnabled()) {
            names.prepend(pressAction());
            if (surface()->isCheckable())
                names.prepend(toggleAction());
        }
        return names;
    }

    void doAction(const QString& actionName) override
    {
        // A choice's toggle chooses it, as its press does: a chosen one is never unchosen.
        if (actionName == pressAction()
            || (actionName == toggleAction() && surface()->isCheckable()))
            surface()->tap();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    // The cast holds because the constructor accepts nothing but a TappableSurface.
    TappableSurface* surface() const { return static_cast<TappableSurface*>(widget()); }
};

// Qt asks the installed factories with the class names along an object's inheritance, so
// subclasses arrive here under this name as well. Null leaves the object to other factories.
QAccessibleInterface* tappableSurfaceAccessible(const QString& className, QObject* object)
{
    if (className == u"velmora::TappableSurface" && object && object->isWidgetType())
        return new TappableSurfaceAccessible(static_cast<TappableSurface*>(object));
    return nullptr;
}

// The accent laid over the glass while the panel is under the pointer, and while pressed.
constexpr qreal kHoverInk = 0.05;
// Takes the place of the hover ink while pressed; the two are not added up.
constexpr qreal kPressedInk = 0.10;
// The focus outline stands this far inside the panel's edge (and any outline of its own): a
// chosen card's outline on the edge never reads as the focus.
constexpr qreal kFocusOutlineGap = 2;
constexpr qreal kFocusOutlineWidth = 2;

bool isActivationKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// The way an arrow key moves among choices: forward for right and down, back for left and up;
// none for another key.
std::optional<bool> arrowDirection(int key)
{
    if (key == Qt::Key_Right || key == Qt::Key_Down)
        return true;
    if (key == Qt::Key_Left || key == Qt::Key_Up)
        return false;
    return std::nullopt;
}

TappableSurface::Ink fixedInk(const QColor& color)
{
    // An invalid colour becomes an empty Ink, which paintEvent takes as a layer to leave out.
    if (!color.isValid())
        return {};
    return [color](const QWidget*) { return color; };
}

} // namespace

TappableSurface::TappableSurface(int padding, qreal radius, QWidget* parent)
    : GlassSurface(padding, radius, parent)
{
    // The static makes the first panel install the factory and later ones skip it; installing it
    // for every panel would pile up duplicates.
    static const bool installed = [] {
        QAccessible::installFactory(tappableSurfaceAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void TappableSurface::setTappable(bool tappable)
{
    if (m_tappable == tappable)
        return;
    m_tappable = tappable;
    // Drops a press under way, so that its release no longer counts as a tap.
    m_pressed = false;
    setCursor(tappable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(tappable ? Qt::StrongFocus : Qt::NoFocus);
    updateHighlight();
    update();
}

void TappableSurface::tap()
{
    if (!acts())
        return;
    // Chosen before `tapped` is emitted, so listeners find the new state. Tapping a chosen panel
    // emits `tapped` again but not `toggled`.
    if (m_checkable)
        setChecked(true);
    emit tapped();
}

void TappableSurface::setCheckable(bool checkable)
{
    m_checkable = checkable;
    // Works although m_checkable is already false, because setChecked refuses only to check such a
    // panel, not to uncheck it.
    if (!checkable)
        setChecked(false);
}

void TappableSurface::setChecked(bool checked)
{
    // Repeats end here, so `toggled` and the accessibility event mark real changes only.
    if (checked == m_checked || (checked && !m_checkable))
        return;
    m_checked = checked;
    // With A chosen and B being checked, A is unchecked in a nested call and emits toggled(false)
    // before B emits toggled(true). Unchecking does not touch the siblings, so the nesting stops
    // there and a set may be left with no choice.
    if (checked) {
        // One choice of a set at a time.
        for (QObject* sibling : parent() ? parent()->children() : QObjectList{}) {
            auto* other = qobject_cast<TappableSurface*>(sibling);
            if (other && other != this && other->m_checkable)
                other->setChecked(false);
        }
    }
    QAccessible::State changed;
    // Names which state changed, not its new value, so it is true for unchecking as well.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    update();
    emit toggled(checked);
}

void TappableSurface::setWellRadius(qreal radius)
{
    m_wellRadius = radius;
    update();
}

void TappableSurface::setTint(Ink fill, Ink border, qreal borderWidth)
{
    m_fill = std::move(fill);
    m_border = std::move(border);
    // Without a border the width must be 0, because paintEvent insets the well and the focus
    // outline by it.
    m_borderWidth = m_border ? borderWidth : 0;
    update();
}

void TappableSurface::setTint(const QColor& fill, const QColor& border, qreal borderWidth)
{
    setTint(fixedInk(fill), fixedInk(border), borderWidth);
}

void TappableSurface::setPressed(bool pressed)
{
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    update();
}

void TappableSurface::updateHighlight()
{
    // Hover and focus count as one: a focused panel that the pointer leaves stays highlighted and
    // emits nothing.
    const bool highlighted = acts() && (m_hovered || hasFocus());
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    update();
    emit highlightChanged(highlighted);
}

// Candidates come in the order of the parent's children, leaving out those that are hidden or do
// not act. The panel itself is always in the list, so indexOf finds it. There is no wrapping: from
// the last of three, forward gives index 3 and so null.
TappableSurface* TappableSurface::neighbouringChoice(bool forward) const
{
    QList<TappableSurface*> choices;
    for (QObject* sibling : parent() ? parent()->children() : QObjectList{}) {
        auto* choice = qobject_cast<TappableSurface*>(sibling);
        if (choice
            && (choice == this
                || (choice->m_checkable && choice->acts() && choice->isVisibleTo(parentWidget()))))
            choices.append(choice);
    }
    const qsizetype at = choices.indexOf(this) + (forward ? 1 : -1);
    return at >= 0 && at < choices.size() ? choices.at(at) : nullptr;
}

void TappableSurface::mousePressEvent(QMouseEvent* event)
{
    setPressed(acts() && event->button() == Qt::LeftButton);
    GlassSurface::mousePressEvent(event);
}

void TappableSurface::mouseReleaseEvent(QMouseEvent* event)
{
    // Worked out before setPressed(false) clears the press it depends on.
    const bool click = m_pressed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    setPressed(false);
    GlassSurface::mouseReleaseEvent(event);
    // Comes last, since listeners of `tapped` may change the panel; tap() also asks acts() again
    // in case it stopped acting during the press.
    if (click)
        tap();
}

void TappableSurface::keyPressEvent(QKeyEvent* event)
{
    if (acts() && isActivationKey(event->key())) {
        tap();
        return;
    }
    if (const std::optional<bool> forward = arrowDirection(event->key());
        forward && m_checkable && acts()) {
        if (TappableSurface* next = neighbouringChoice(*forward)) {
            // focusInEvent judges by this reason whether the focus came from the keyboard, and so
            // whether the outline is drawn.
            next->setFocus(*forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            // The choice moves with the focus only when it was on this panel; otherwise the arrows
            // just move the focus.
            if (m_checked)
                next->tap();
        }
        // Also reached at either end of the set: the arrow is used up there and does not go on to
        // the parent.
        return;
    }
    GlassSurface::keyPressEvent(event);
}

void TappableSurface::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    updateHighlight();
    GlassSurface::enterEvent(event);
}

void TappableSurface::leaveEvent(QEvent* event)
{
    m_hovered = false;
    setPressed(false);
    updateHighlight();
    GlassSurface::leaveEvent(event);
}

void TappableSurface::focusInEvent(QFocusEvent* event)
{
    m_keyboardFocus = isKeyboardFocus(event);
    updateHighlight();
    // Needed besides updateHighlight: a panel already hovered keeps its highlight when focused,
    // yet its outline has to appear.
    update();
    GlassSurface::focusInEvent(event);
}

void TappableSurface::focusOutEvent(QFocusEvent* event)
{
    m_keyboardFocus = false;
    updateHighlight();
    update();
    GlassSurface::focusOutEvent(event);
}

void TappableSurface::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // A press does not survive a change of the enabled state, so a later release is no tap.
        setPressed(false);
        updateHighlight();
        update();
    }
    GlassSurface::changeEvent(event);
}

void TappableSurface::paintEvent(QPaintEvent* event)
{
    GlassSurface::paintEvent(event);
    const bool inked = acts() && (m_pressed || m_hovered);
    const bool focused = acts() && hasFocus() && m_keyboardFocus;
    // A tinted or bordered panel is painted even when it does not act; only ink and focus depend
    // on acts().
    if (!inked && !focused && !m_fill && !m_border)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A negative well radius stands for the panel's own.
    const qreal radius = m_wellRadius >= 0 ? m_wellRadius : this->radius();
    // Half the border's width, so that its stroke ends at the panel's edge instead of being cut
    // there.
    const qreal edge = m_borderWidth / 2;
    QPainterPath well;
    well.addRoundedRect(QRectF(rect()).adjusted(edge, edge, -edge, -edge), radius, radius);
    if (m_fill)
        painter.fillPath(well, m_fill(this));
    if (inked)
        painter.fillPath(
            well, withOpacity(velmoraTokens(this).accent, m_pressed ? kPressedInk : kHoverInk));
    if (m_border && m_borderWidth > 0) {
        painter.setPen(QPen(m_border(this), m_borderWidth));
        painter.drawPath(well);
    }
    if (focused) {
        // The accent in its shade that stands out at 3:1 from the panel.
        const qreal within = m_borderWidth + kFocusOutlineGap;
        // With a border of 2 and a radius of 16, `within` is 4 and the inset 5, so the stroke
        // covers pixels 4 to 6 from the edge, and the corner is 12. The lower bound of 0 serves
        // panels whose radius is smaller than the inset.
        const qreal inset = within + kFocusOutlineWidth / 2;
        const qreal corner = qMax<qreal>(0, radius - within);
        QPainterPath outline;
        outline.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), corner,
                               corner);
        painter.setPen(QPen(readableOn(velmoraTokens(this).accent, this, kOutlineContrast),
                            kFocusOutlineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
    }
}

} // namespace velmora

#include "moc_tappable_surface.cpp"
