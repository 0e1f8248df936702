#include "features/tenant/communication/presentation/communication_tab_area.h"

#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/widgets/progress_spinner.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace velmora {

CommunicationTabArea::CommunicationTabArea(Parts parts, QWidget* parent)
    : QWidget(parent)
    , m_failure(parts.failure)
    , m_contentNeeds(parts.contentNeeds)
    , m_stack(new QStackedWidget(this))
    , m_loadingPage(new QWidget())
    , m_content(parts.content)
    , m_empty(parts.empty)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (m_failure == Failure::Shown) {
        m_errorLine = new TenantErrorText(std::nullopt, this);
        m_errorLine->setObjectName(parts.errorName);
        column->addWidget(m_errorLine);
    }
    column->addWidget(m_stack, 1);

    auto* loadingColumn = new QVBoxLayout(m_loadingPage);
    auto* spinner = new ProgressSpinner(36, 4, m_loadingPage);
    spinner->setObjectName(parts.spinnerName);
    loadingColumn->addWidget(spinner, 0, Qt::AlignCenter);
    m_stack->addWidget(m_loadingPage);
    if (m_empty)
        m_stack->addWidget(m_empty);
    m_stack->addWidget(m_content);
}

void CommunicationTabArea::showState(bool loading, const std::optional<QString>& error, bool loaded,
                                     bool nothing)
{
    m_loading = loading;
    m_ended = m_ended || !loading;
    m_loaded = loaded;
    m_error = error;
    if (loading)
        m_stack->setCurrentWidget(m_loadingPage);
    else if (m_empty && nothing && hasSomethingToShow())
        m_stack->setCurrentWidget(m_empty);
    else
        m_stack->setCurrentWidget(m_content);
    // Until data was stored the frame's error line says it (showIn).
    if (m_errorLine)
        m_errorLine->setMessage(loading || !loaded ? std::nullopt : error);
    emit changed();
}

bool CommunicationTabArea::hasSomethingToShow() const
{
    return m_loaded
           || (m_ended && (m_failure == Failure::Silent || m_contentNeeds == ActionNeeds::Company));
}

void CommunicationTabArea::showIn(TenantPageFrame* frame) const
{
    // The frame's loading line only while the tab has nothing to show, its error line until the
    // tab stored data: later loads show in the tab's spinner and error line.
    const bool something = hasSomethingToShow();
    const bool says = m_failure == Failure::Shown && !m_loaded;
    // The frame holds the shown tab: what its content needs is the tab's.
    frame->setContentNeeds(m_contentNeeds);
    frame->showLoadState(m_loading && !something, says ? m_error : std::nullopt, false, something);
}

} // namespace velmora

#include "moc_communication_tab_area.cpp"
