#include "shared/kit/tenant_page_frame.h"

#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/indeterminate_bar.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/progress_spinner.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/transparent_scroll_page.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

TokenLabel* loadPanelLabel(const QString& name, TokenLabel::Role role, qreal size,
                           QFont::Weight weight)
{
    auto* label = new TokenLabel({}, role, size, weight);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setObjectName(name);
    return label;
}

} // namespace

TenantPageFrame::TenantPageFrame(TenantPageHeaderConfig header, QWidget* parent)
    : QWidget(parent)
    , m_scroll(new QScrollArea(this))
{
    buildColumn(kPadding);
    QWidget* column = m_column->parentWidget();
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

TenantPageFrame::TenantPageFrame(PageLoadPanel panel, QWidget* parent)
    : QWidget(parent)
    , m_scroll(new QScrollArea(this))
{
    buildColumn(0);
    m_column->addStretch(1);
    m_failurePrefix = panel.textPrefix;
    m_spinnerView = buildSpinnerView(panel.spinnerName);
    m_failureView = buildFailureView(std::move(panel));
    auto* outer = static_cast<QVBoxLayout*>(layout());
    outer->insertWidget(0, m_spinnerView, 1);
    outer->insertWidget(1, m_failureView, 1);
    // The page's load starts as it is built: its spinner stands in its place until then.
    m_failureView->hide();
    m_scroll->hide();
}

void TenantPageFrame::buildColumn(int padding)
{
    setObjectName(u"tenantPageFrame"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    outer->addWidget(m_scroll, 1);

    auto* column = new QWidget();
    column->setObjectName(u"tenantPageColumn"_s);
    // In place while still empty: the scroll area measures what it is given, and the header's
    // texts measured now, at a width the hidden area only guesses, would be measured for nothing.
    // The page lies on the workspace's background.
    setTransparentScrollPage(m_scroll, column);

    m_column = new QVBoxLayout(column);
    m_column->setContentsMargins(padding, padding, padding, padding);
    m_column->setSpacing(kSpacing);
}

QWidget* TenantPageFrame::buildSpinnerView(const QString& spinnerName)
{
    auto* view = new QWidget(this);
    view->setObjectName(u"pageLoadSpinnerView"_s);
    auto* layout = new QVBoxLayout(view);
    auto* spinner = new ProgressSpinner(36, 4, view);
    spinner->setObjectName(spinnerName);
    layout->addWidget(spinner, 0, Qt::AlignCenter);
    return view;
}

QWidget* TenantPageFrame::buildFailureView(PageLoadPanel panel)
{
    auto* view = new QWidget(this);
    view->setObjectName(u"pageLoadFailureView"_s);
    auto* card = new GlassSurface(28, 22);
    card->setObjectName(panel.panelName);
    card->setMaximumWidth(kLoadPanelWidth);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(new MaterialIconView(panel.icon, panel.iconSize, TokenLabel::Role::Error), 0,
                      Qt::AlignHCenter);
    if (!panel.title.isEmpty()) {
        auto* title = loadPanelLabel(panel.titleName, TokenLabel::Role::Primary, 18, QFont::Bold);
        title->setText(panel.title);
        column->addWidget(title);
    }
    const bool alone = panel.title.isEmpty();
    m_failureText = loadPanelLabel(panel.textName,
                                   alone ? TokenLabel::Role::Primary : TokenLabel::Role::Secondary,
                                   alone ? 14 : 13, QFont::Normal);
    column->addWidget(m_failureText);
    auto* action = new ActionButton(panel.action, std::move(panel.onAction));
    action->setObjectName(panel.actionName);
    if (!panel.actionIcon.isEmpty())
        action->setIconName(panel.actionIcon);
    column->addWidget(action, 0, Qt::AlignHCenter);
    card->setContent(body);

    // As wide as the panel may be, up to the page's width, and centred: the row gives the panel
    // all its width up to the bound and splits the rest evenly around it, so the texts wrap at
    // the width they are shown at and the panel is as high as they are.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(0);
    row->addWidget(card, 1);
    row->addStretch(0);
    auto* outer = new QVBoxLayout(view);
    outer->addStretch(1);
    outer->addLayout(row);
    outer->addStretch(1);
    return view;
}

void TenantPageFrame::placeErrorInPagesPlace(QWidget* action)
{
    if (!m_failureView) {
        m_column->removeWidget(m_error);
        m_failureView = new QWidget(this);
        m_failureView->setObjectName(u"pageLoadFailureView"_s);
        auto* column = new QVBoxLayout(m_failureView);
        column->setContentsMargins(24, 24, 24, 24);
        column->setSpacing(12);
        column->addStretch(1);
        column->addWidget(m_error);
        column->addStretch(1);
        m_error->setCentred(true);
        m_spinnerView = buildSpinnerView(u"pageLoadSpinner"_s);
        auto* outer = static_cast<QVBoxLayout*>(layout());
        outer->addWidget(m_spinnerView, 1);
        outer->addWidget(m_failureView, 1);
        m_spinnerView->hide();
        m_failureView->hide();
    }
    auto* column = static_cast<QVBoxLayout*>(m_failureView->layout());
    column->insertWidget(column->indexOf(m_error) + 1, action, 0, Qt::AlignHCenter);
}

int TenantPageFrame::statusInsertionPoint() const
{
    if (m_error && m_failureView)
        // The error stands in the page's place: where its line was, below the loading line.
        return m_column->indexOf(m_loadingLine) + 1;
    if (m_error)
        return m_column->indexOf(m_error) + 1;
    // In the page's place: above the content, or the closing stretch before it comes.
    return m_content ? m_column->indexOf(m_content) : m_column->count() - 1;
}

void TenantPageFrame::addBlock(QWidget* block)
{
    m_column->insertWidget(
        m_loadingLine ? m_column->indexOf(m_loadingLine) : statusInsertionPoint(), block);
}

void TenantPageFrame::setEmptyState(TenantEmptyState* emptyState)
{
    delete m_empty;
    m_empty = emptyState;
    m_empty->hide();
    m_column->insertWidget(statusInsertionPoint(), m_empty);
}

void TenantPageFrame::setErrorAction(QWidget* action, ErrorPlacement placement)
{
    delete m_errorAction;
    m_errorAction = action;
    if (m_error && (placement == ErrorPlacement::Page || m_failureView)) {
        placeErrorInPagesPlace(m_errorAction);
        showPlaced(m_loading, m_error->message(), m_dataShown);
        setStatusLinesShown(m_statusLinesShown);
        return;
    }
    const bool centred = m_error && placement == ErrorPlacement::Centred;
    m_errorAction->setVisible(m_error && m_error->message().has_value());
    m_column->insertWidget(statusInsertionPoint(), m_errorAction, 0,
                           centred ? Qt::AlignHCenter : Qt::AlignLeft);
    if (!m_error)
        return;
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

void TenantPageFrame::showUnusableData(const QString& error)
{
    showState(false, error, false, false);
}

void TenantPageFrame::showContentLoad(ContentLoad load)
{
    showState(load == ContentLoad::FirstRunning, std::nullopt, false,
              load == ContentLoad::ShownByContent);
}

void TenantPageFrame::showState(bool loading, const std::optional<QString>& error, bool empty,
                                bool data)
{
    // An error centred in the column's room takes the content's place, and so does a load of
    // content hidden while one runs: nothing of it is offered meanwhile.
    const bool errorTakesRoom = m_errorRoom && error.has_value();
    if (errorTakesRoom || (m_contentHiddenWhileLoading && loading))
        data = false;
    m_loading = loading;
    m_loadFailed = error.has_value();
    m_dataShown = data;
    if (!m_header) {
        showInPlace(loading, error, empty, data);
    } else {
        if (m_failureView)
            showPlaced(loading, error, data);
        m_header->setRefreshing(loading);
        m_header->setDataShown(data);
        m_error->setMessage(error);
        setStatusLinesShown(m_statusLinesShown);
        // Without an empty state of the page's, its content shows what it makes of nothing.
        const bool emptyShown = m_empty && empty;
        if (m_empty)
            m_empty->setVisible(emptyShown);
        // Content of the company alone holds nothing of a load until one has stored its data, so
        // after a failed first load it shows empty.
        const bool companyContent =
            m_contentNeeds == ActionNeeds::Company && !loading && !errorTakesRoom;
        if (m_content)
            m_content->setVisible((data || companyContent) && !emptyShown);
    }
    m_settled = !loading;
    if (m_settled)
        emit loadSettled();
}

void TenantPageFrame::showInPlace(bool loading, const std::optional<QString>& error, bool empty,
                                  bool data)
{
    const bool failed = !loading && error.has_value();
    if (failed)
        m_failureText->setText(m_failurePrefix + *error);
    // Replaced while it loads, the page comes back from its top, as built afresh.
    if (loading)
        scrollToTop();
    m_spinnerView->setVisible(loading);
    m_failureView->setVisible(failed);
    m_scroll->setVisible(!loading && !failed);
    // A load that ended with nothing shows the empty state where the page gave one; else the
    // content shows what it makes of nothing (a figure of 0).
    const bool emptyShown = m_empty && empty && !loading && !failed;
    if (m_empty)
        m_empty->setVisible(emptyShown);
    if (m_content)
        m_content->setVisible(data && !emptyShown);
}

void TenantPageFrame::showPlaced(bool loading, const std::optional<QString>& error, bool data)
{
    const bool firstLoad = loading && !data;
    const bool failed = !loading && error.has_value();
    m_spinnerView->setVisible(firstLoad);
    m_failureView->setVisible(failed);
    // Hidden, the column takes nothing of it in reach: no tile, figure or search of data that a
    // failed load may have made stale.
    m_scroll->setVisible(!firstLoad && !failed);
}

void TenantPageFrame::setStatusLinesShown(bool shown)
{
    m_statusLinesShown = shown;
    if (!m_loadingLine)
        return;
    // The spinner in the page's place says it already.
    const bool spinnerShown = m_spinnerView && !m_spinnerView->isHidden();
    m_loadingLine->setVisible(shown && m_loading && !spinnerShown);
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
    return (m_loadingLine && !m_loadingLine->isHidden())
           || (m_spinnerView && !m_spinnerView->isHidden());
}

bool TenantPageFrame::isFailurePanelShown() const
{
    return m_failureView && !m_failureView->isHidden();
}

} // namespace velmora

#include "moc_tenant_page_frame.cpp"
