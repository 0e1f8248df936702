/*
 * Switches a tab between its spinner, its optional empty page and its content. showState() records
 * the load state, picks the page and emits changed(); a listener can then call showIn(), which
 * turns that state into what the page frame should display.
 */
#include "features/tenant/communication/presentation/communication_tab_area.h"

#include "shared/kit/tenant_page_frame.h"
#include "shared/widgets/progress_spinner.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace velmora {

CommunicationTabArea::CommunicationTabArea(Parts parts, QWidget* parent)
    : QWidget(parent)
    , m_contentNeeds(parts.contentNeeds)
    , m_stack(new QStackedWidget(this))
    , m_loadingPage(new QWidget())
    , m_content(parts.content)
    , m_empty(parts.empty)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_stack, 1);

    auto* loadingColumn = new QVBoxLayout(m_loadingPage);
    auto* spinner = new ProgressSpinner(36, 4, m_loadingPage);
    spinner->setObjectName(parts.spinnerName);
    loadingColumn->addWidget(spinner, 0, Qt::AlignCenter);
    // The first widget added to a QStackedWidget becomes current, so the spinner shows until
    // showState() is first called.
    m_stack->addWidget(m_loadingPage);
    if (m_empty)
        m_stack->addWidget(m_empty);
    m_stack->addWidget(m_content);
}

void CommunicationTabArea::showState(bool loading, bool nothing)
{
    m_loading = loading;
    // Once a load has ended this stays true, also while later loads run.
    m_ended = m_ended || !loading;
    if (loading)
        m_stack->setCurrentWidget(m_loadingPage);
    else if (m_empty && nothing)
        m_stack->setCurrentWidget(m_empty);
    else
        m_stack->setCurrentWidget(m_content);
    // Emitted last, since a listener calling showIn() reads the state set above.
    emit changed();
}

void CommunicationTabArea::showIn(TenantPageFrame* frame) const
{
    // The frame's loading line only until the tab's first load has ended: later loads show in
    // the tab's spinner.
    using ContentLoad = TenantPageFrame::ContentLoad;
    // Order matters: once there is something to show, a running reload no longer counts as
    // FirstRunning.
    const ContentLoad load = hasSomethingToShow() ? ContentLoad::ShownByContent
                             : m_loading          ? ContentLoad::FirstRunning
                                                  : ContentLoad::NotStarted;
    // The frame holds the shown tab: what its content needs is the tab's.
    frame->setContentNeeds(m_contentNeeds);
    frame->showContentLoad(load);
}

} // namespace velmora

#include "moc_communication_tab_area.cpp"
