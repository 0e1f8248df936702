#include "shared/kit/tenant_page_frame.h"

#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/widgets/indeterminate_bar.h"
#include "shared/widgets/transparent_scroll_page.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

TenantPageFrame::TenantPageFrame(TenantPageHeaderConfig header, QWidget* parent)
    : QWidget(parent)
    , m_scroll(new QScrollArea(this))
{
    setObjectName(u"tenantPageFrame"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    outer->addWidget(m_scroll);

    auto* column = new QWidget();
    column->setObjectName(u"tenantPageColumn"_s);
    // In place while still empty: the scroll area measures what it is given, and the header's
    // texts measured now, at a width the hidden area only guesses, would be measured for nothing.
    // The page lies on the workspace's background.
    setTransparentScrollPage(m_scroll, column);

    m_column = new QVBoxLayout(column);
    m_column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    m_column->setSpacing(kSpacing);
    m_header = new TenantPageHeader(std::move(header), column);
    m_header->setObjectName(u"tenantPageHeader"_s);
    m_column->addWidget(m_header);
    m_loadingLine = new IndeterminateBar(3, column);
    m_loadingLine->setObjectName(u"pageLoadingLine"_s);
    m_loadingLine->hide();
    m_column->addWidget(m_loadingLine);
    m_error = new TenantErrorText(std::nullopt, column);
    m_error->setObjectName(u"pageErrorText"_s);
    m_column->addWidget(m_error);
    m_column->addStretch(1);
}

void TenantPageFrame::addBlock(QWidget* block)
{
    m_column->insertWidget(m_column->indexOf(m_loadingLine), block);
}

void TenantPageFrame::setEmptyState(TenantEmptyState* emptyState)
{
    delete m_empty;
    m_empty = emptyState;
    m_empty->hide();
    m_column->insertWidget(m_column->indexOf(m_error) + 1, m_empty);
}

void TenantPageFrame::setErrorAction(QWidget* action, ErrorPlacement placement)
{
    delete m_errorAction;
    m_errorAction = action;
    m_errorAction->setVisible(m_error->message().has_value());
    const bool centred = placement == ErrorPlacement::Centred;
    m_column->insertWidget(m_column->indexOf(m_error) + 1, m_errorAction, 0,
                           centred ? Qt::AlignHCenter : Qt::AlignLeft);
    m_error->setCentred(centred);
    if (centred && !m_errorRoom) {
        m_errorRoom = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
        m_column->insertItem(m_column->indexOf(m_error), m_errorRoom);
    }
    setStatusLinesShown(m_statusLinesShown);
}

void TenantPageFrame::setContent(QWidget* content, ContentHeight height, ActionNeeds needs)
{
    delete m_content;
    m_content = content;
    m_contentNeeds = needs;
    const bool fill = height == ContentHeight::Fill;
    // Below the empty state (or the error line without one), above the closing stretch, which
    // gives content that fills the column all the room left.
    m_column->insertWidget(m_column->count() - 1, m_content, fill ? 1 : 0);
    m_column->setStretch(m_column->count() - 1, fill ? 0 : 1);
}

void TenantPageFrame::showLoadState(bool loading, const std::optional<QString>& error, bool empty,
                                    bool data)
{
    m_loading = loading;
    m_loadFailed = error.has_value();
    m_header->setRefreshing(loading);
    m_header->setDataShown(data);
    m_error->setMessage(error);
    setStatusLinesShown(m_statusLinesShown);
    if (m_empty)
        m_empty->setVisible(empty);
    // Content of the company alone holds nothing of a load until one has stored its data, so
    // after a failed first load it shows empty.
    const bool companyContent = m_contentNeeds == ActionNeeds::Company && !loading;
    if (m_content)
        m_content->setVisible((data || companyContent) && !empty);
    m_settled = !loading;
    if (m_settled)
        emit loadSettled();
}

void TenantPageFrame::setStatusLinesShown(bool shown)
{
    m_statusLinesShown = shown;
    m_loadingLine->setVisible(shown && m_loading);
    m_error->setVisible(shown && m_error->message().has_value());
    if (m_errorAction)
        m_errorAction->setVisible(shown && m_loadFailed);
    if (m_errorRoom) {
        const int index = m_column->indexOf(m_errorRoom);
        m_column->setStretch(index, shown && m_loadFailed ? 1 : 0);
    }
}

void TenantPageFrame::scrollToTop()
{
    m_scroll->verticalScrollBar()->setValue(0);
}

bool TenantPageFrame::isLoadingLineShown() const
{
    return !m_loadingLine->isHidden();
}

} // namespace velmora

#include "moc_tenant_page_frame.cpp"
