/*
 * Shows the shells as a radio-style popup inside a window overlay, placed near the widget that
 * opened it. The constructor builds one entry per shell and focuses the shown one; keys reach the
 * entries first, so an event filter takes the arrows and Esc from them. Every way out runs through
 * close(), which hides the menu, returns focus to the face and schedules deletion. A pick closes
 * first and calls the handler last.
 */
#include "shared/workspace/shell_preview_menu.h"

#include "shared/navigation/shell_preview_labels.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/brand_colors.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/token_label.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

constexpr int kPanelWidth = 264;
constexpr int kPanelPaddingV = 8;
constexpr qreal kPanelRadius = 14;
constexpr int kWindowMargin = 8;

// The menu's surface: white in the light theme, a near-black in the dark one, outlined in the
// glass border colour.
class PreviewMenuPanel final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset centres the 1 wide outline on whole pixels, so it stays sharp and
        // is not clipped at the widget's edge.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        shape.addRoundedRect(box, kPanelRadius, kPanelRadius);
        painter.fillPath(shape, brandTheme(this).surface);
        painter.setPen(QPen(velmoraTokens(this).glassBorder, 1));
        painter.drawPath(shape);
    }
};

// One shell in the menu: radio mark, 10 of space, the label on at most two lines.
class ShellOption final : public QAbstractButton {
public:
    ShellOption(UserShell shell, bool shown, QWidget* parent)
        : QAbstractButton(parent)
        , m_shown(shown)
    {
        setObjectName(u"shellPreviewOption-"_s + userShellWire(shell));
        setText(shellPreviewLabel(shell));
        setAccessibleName(text());
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_Hover);
        // The panel's fixed height is computed from this same constant, so every entry must keep
        // it.
        setFixedHeight(ShellPreviewMenu::kEntryHeight);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Handled here because QAbstractButton does not by itself click on Return or Enter; Space
        // still goes to the base class.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        const auto& tokens = velmoraTokens(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Focus gets the same tint as hover, so keyboard users see where they are.
        if (underMouse() || hasFocus())
            painter.fillRect(rect(), tokens.accentFaint);
        const qreal icon = 24;
        const QRectF radio(16, (height() - icon) / 2, icon, icon);
        paintMaterialIcon(painter, radio,
                          m_shown ? u"radio_button_checked"_s : u"radio_button_unchecked"_s,
                          m_shown ? tokens.accent : tokens.textMuted, icon);
        const QFont font =
            fontWithPixelSize(this->font(), 14, m_shown ? QFont::ExtraBold : QFont::DemiBold);
        // In the 264 wide panel the radio mark ends at 40, so the text starts at 50 and is 198
        // wide.
        const QRectF textRect(radio.right() + 10, 4, width() - radio.right() - 10 - 16,
                              height() - 8);
        painter.setFont(font);
        painter.setPen(m_shown ? tokens.textPrimary : tokens.textSecondary);
        // At most two lines: the text is cut where the second line ends.
        const QFontMetricsF metrics(font);
        // The wrapped height is measured first, with 1 of slack for rounding. Only a label above
        // two lines is elided, to twice the line width: 396 for a 198 wide text area.
        QString shownText = text();
        if (metrics.boundingRect(textRect, Qt::TextWordWrap, shownText).height()
            > 2 * metrics.lineSpacing() + 1)
            shownText = metrics.elidedText(shownText, Qt::ElideRight, 2 * textRect.width());
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, shownText);
    }

private:
    bool m_shown;
};

} // namespace

ShellPreviewMenu::ShellPreviewMenu(QWidget* face, ShellPreviewChoice choice)
    : WindowOverlay(face)
    , m_face(face)
    , m_choice(std::move(choice))
    , m_panel(new PreviewMenuPanel(this))
{
    setObjectName(u"shellPreviewMenu"_s);
    m_panel->setObjectName(u"shellPreviewMenuPanel"_s);
    auto* layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, kPanelPaddingV, 0, kPanelPaddingV);
    layout->setSpacing(0);
    QAbstractButton* shownEntry = nullptr;
    for (const UserShell shell : kShellPreviewOrder) {
        // Reads m_choice, since the choice parameter has already been moved from.
        const bool shown = shell == m_choice.shownShell;
        auto* entry = new ShellOption(shell, shown, m_panel);
        connect(entry, &QAbstractButton::clicked, this, [this, shell] { pick(shell); });
        // The focused entry receives key presses before the menu does, so the menu has to watch
        // each one for arrows and Esc.
        entry->installEventFilter(this);
        layout->addWidget(entry);
        m_entries.append(entry);
        if (shown)
            shownEntry = entry;
    }
    // Fixing the size here lets placeInWindow read it without waiting for a layout pass. The focus
    // line below needs kShellPreviewOrder to be non-empty, as it falls back to the first entry
    // when none is the shown shell.
    m_panel->setFixedSize(kPanelWidth, 2 * kPanelPaddingV + kEntryHeight * int(m_entries.size()));
    (shownEntry ? shownEntry : m_entries.constFirst())->setFocus(Qt::PopupFocusReason);
}

void ShellPreviewMenu::placeInWindow(const QSize& windowSize)
{
    WindowOverlay::placeInWindow(windowSize);
    if (!m_face || !parentWidget())
        return;
    // Mapped into the overlay's parent, the coordinates in which the panel is then clamped.
    const QPoint faceTopLeft = m_face->mapTo(parentWidget(), QPoint(0, 0));
    const QSize size = m_panel->size();
    int x = faceTopLeft.x();
    int y = faceTopLeft.y() - kOpensAbove;
    // The inner qMax keeps the upper bound from dropping below the lower one: in a window 270
    // wide, 270 - 264 - 8 gives -2, so the bound becomes 8 and the panel sits at x = 8.
    x = qBound(kWindowMargin, x,
               qMax(kWindowMargin, windowSize.width() - size.width() - kWindowMargin));
    y = qBound(kWindowMargin, y,
               qMax(kWindowMargin, windowSize.height() - size.height() - kWindowMargin));
    m_panel->move(x, y);
}

void ShellPreviewMenu::close()
{
    // Makes a second call harmless, so focus is handed back and deletion scheduled only once.
    if (m_closed)
        return;
    m_closed = true;
    hide();
    if (m_face)
        m_face->setFocus(Qt::PopupFocusReason);
    // Deletion is deferred because close() can run inside a click or key event of an entry, which
    // is a child of this menu and must survive until that event returns.
    deleteLater();
}

void ShellPreviewMenu::pick(UserShell shell)
{
    // The handler may rebuild the whole workspace, the face included: nothing of this menu is
    // touched after it runs.
    const auto handler = m_choice.onSelected;
    // The handler is a local copy, so it does not depend on this menu's lifetime. Closing before
    // the call also means the face gets its focus back while it still exists.
    close();
    if (handler)
        handler(shell);
}

void ShellPreviewMenu::mousePressEvent(QMouseEvent* event)
{
    // A press on the panel's own padding propagates up to here and must not close the menu, hence
    // the geometry test.
    if (!m_panel->geometry().contains(event->position().toPoint()))
        close();
    // Accepting the press stops it from propagating to the widget under the menu.
    event->accept();
}

void ShellPreviewMenu::keyPressEvent(QKeyEvent* event)
{
    // Covers Esc when the menu itself receives the key; Esc on an entry is taken in eventFilter.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    WindowOverlay::keyPressEvent(event);
}

bool ShellPreviewMenu::focusNextPrevChild(bool next)
{
    // Tab stays among the entries while the menu is open.
    const auto current = std::find(m_entries.cbegin(), m_entries.cend(), focusWidget());
    qsizetype index = current == m_entries.cend() ? 0 : current - m_entries.cbegin();
    // Adding size - 1 steps back without a negative operand: with three entries, going back from 0
    // gives (0 + 2) % 3 = 2, and going forward from 2 gives 0.
    index = (index + (next ? 1 : m_entries.size() - 1)) % m_entries.size();
    m_entries.at(index)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool ShellPreviewMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && m_entries.contains(watched)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            // Down and Up reuse the Tab cycle, so they wrap at both ends too; returning true keeps
            // the button from handling the arrow a second time.
            focusNextPrevChild(key == Qt::Key_Down);
            return true;
        }
        if (key == Qt::Key_Escape) {
            close();
            return true;
        }
    }
    return WindowOverlay::eventFilter(watched, event);
}

} // namespace velmora

#include "moc_shell_preview_menu.cpp"
