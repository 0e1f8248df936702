/*
 * Switches one stack between a spinner, an error panel and a page's content. The constructor
 * builds the first two once, while the content comes from the caller through `showContent()`.
 * Going back to the spinner or the error leaves the content in the stack, so it can be shown again
 * without being rebuilt.
 */
#include "features/super_admin/workspace/presentation/kit/console_state_view.h"

#include "features/super_admin/workspace/presentation/kit/console_icon.h"
#include "features/super_admin/workspace/presentation/kit/console_palette.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/progress_spinner.h"
#include "shared/widgets/token_label.h"

#include <QBoxLayout>
#include <QStackedWidget>

namespace velmora {

namespace {

constexpr int kErrorPanelWidth = 560;

TokenLabel* centredLabel(const QString& text, TokenLabel::Role role, qreal size,
                         QFont::Weight weight, const QString& name)
{
    auto* label = new TokenLabel(text, role, size, weight);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

} // namespace

ConsoleStateView::ConsoleStateView(ErrorPanel error, const Names& names, QWidget* parent)
    : QWidget(parent)
{
    m_stack = new QStackedWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);

    m_loading = new QWidget;
    auto* loadingLayout = new QVBoxLayout(m_loading);
    auto* spinner = new ProgressSpinner;
    spinner->setObjectName(names.spinner);
    loadingLayout->addWidget(spinner, 0, Qt::AlignCenter);
    // A stack makes the first widget added to it the current one, so a new view starts on the
    // spinner.
    m_stack->addWidget(m_loading);

    m_error = new QWidget;
    auto* errorOuter = new QVBoxLayout(m_error);
    auto* panel = new GlassSurface(28, 22);
    panel->setObjectName(names.panel);
    panel->setMaximumWidth(kErrorPanelWidth);
    auto* body = new QWidget;
    auto* errorLayout = new QVBoxLayout(body);
    errorLayout->setSpacing(10);
    errorLayout->addWidget(
        new ConsoleIcon(error.icon, console_palette::color(ConsoleTone::Red), error.iconSize), 0,
        Qt::AlignHCenter);
    if (!error.title.isEmpty())
        errorLayout->addWidget(
            centredLabel(error.title, TokenLabel::Role::Primary, 18, QFont::Bold, names.title));
    // Empty until `showError()` fills it. Under a title the text is secondary at size 13; without
    // one it leads the panel, as primary at 14.
    m_errorText = centredLabel(
        {}, error.title.isEmpty() ? TokenLabel::Role::Primary : TokenLabel::Role::Secondary,
        error.title.isEmpty() ? 14 : 13, QFont::Normal, names.text);
    errorLayout->addWidget(m_errorText);
    auto* action = new ActionButton(error.action, std::move(error.onAction));
    action->setObjectName(names.action);
    if (!error.actionIcon.isEmpty())
        action->setIconName(error.actionIcon);
    errorLayout->addWidget(action, 0, Qt::AlignHCenter);
    panel->setContent(body);
    // The stretches above and below share the spare height equally, which centres the panel.
    errorOuter->addStretch();
    errorOuter->addWidget(panel, 0, Qt::AlignHCenter);
    errorOuter->addStretch();
    m_stack->addWidget(m_error);
}

void ConsoleStateView::showLoading()
{
    m_stack->setCurrentWidget(m_loading);
}

void ConsoleStateView::showError(const QString& text)
{
    m_errorText->setText(text);
    m_stack->setCurrentWidget(m_error);
}

void ConsoleStateView::showContent(QWidget* content)
{
    // For the same widget the swap is skipped, as it would delete the very content about to be
    // shown.
    if (m_content != content) {
        // The QPointer is null before the first content and after a content was destroyed
        // elsewhere; there is then nothing to remove.
        if (m_content) {
            // `removeWidget()` leaves the old content a child of the stack, so it is hidden by
            // hand. `deleteLater()` lets it finish a signal handler of its own that may have led
            // here.
            m_stack->removeWidget(m_content);
            m_content->hide();
            m_content->deleteLater();
        }
        m_content = content;
        m_stack->addWidget(content);
    }
    m_stack->setCurrentWidget(content);
}

bool ConsoleStateView::showsContent() const
{
    // False while the spinner or the error is in front, even with a content kept behind them; a
    // non-null `content()` does not mean that it is visible.
    return m_content && m_stack->currentWidget() == m_content;
}

} // namespace velmora

#include "moc_console_state_view.cpp"
