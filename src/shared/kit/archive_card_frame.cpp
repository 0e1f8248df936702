/*
 * Assembles a page of record cards once, in the constructor: a tenant frame with the archive
 * switch, search row, empty state, retry button and card grid, laid out to fill the page. Presses
 * and typing go straight to the page's handlers, and nothing here changes in answer to them. The
 * page then calls showView, which sets the title, switch, empty text and create action together,
 * so that they describe the same view.
 */
#include "shared/kit/archive_card_frame.h"

#include "shared/kit/choice_pill.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/card_grid.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <utility>

using namespace Qt::StringLiterals;

namespace velmora {

ArchiveCardFrame::ArchiveCardFrame(Texts texts, const Names& names, const Handlers& handlers,
                                   QWidget* page)
    : m_texts(std::move(texts))
{
    m_archiveChip = new ChoicePill(u"Arşivi Gör"_s, ChoicePill::Kind::Archive);
    m_archiveChip->setChosenText(m_texts.activeViewChip);
    m_archiveChip->setObjectName(names.archiveChip);
    // The page is the connection's context, so the handler is no longer called once the page is
    // destroyed. The connection keeps its own copy of the function, so `handlers` need not outlive
    // the constructor.
    QObject::connect(m_archiveChip, &QAbstractButton::clicked, page, handlers.onArchiveChip);
    m_frame = new TenantPageFrame({.title = m_texts.title,
                                   .subtitle = {},
                                   .titleIcon = m_texts.titleIcon,
                                   .actionLabel = m_texts.actionLabel,
                                   .actionIcon = m_texts.actionIcon,
                                   .onAction = handlers.onAction,
                                   .actionNeeds = ActionNeeds::Company,
                                   .trailing = m_archiveChip,
                                   .trailingNeeds = ActionNeeds::Company},
                                  page);
    if (AppButton* create = m_frame->header()->actionButton())
        create->setObjectName(names.action);

    auto* filters = new QWidget();
    filters->setObjectName(names.filters);
    auto* row = new QHBoxLayout(filters);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_search = new AppTextField({.hint = m_texts.searchHint, .prefixIcon = u"search"_s}, filters);
    m_search->setObjectName(names.search);
    QString spoken = m_texts.searchHint;
    // "Ara..." is read out as "Ara"; only three separate dots are removed, a single ellipsis
    // character stays.
    if (spoken.endsWith(u"..."_s))
        spoken.chop(3);
    m_search->setAccessibleName(spoken);
    QObject::connect(m_search, &AppTextField::changed, page, handlers.onSearch);
    row->addWidget(m_search, 1);
    m_frame->addBlock(filters);

    // Created without texts: they arrive with the first showView call, which the page makes before
    // an empty view can say anything.
    m_empty = new TenantEmptyState(m_texts.emptyIcon, {}, {});
    m_frame->setEmptyState(m_empty);
    auto* retry = new AppButton(u"Yeniden Dene"_s, handlers.onRetry, u"refresh"_s);
    retry->setObjectName(names.retry);
    m_frame->setErrorAction(retry, TenantPageFrame::ErrorPlacement::Centred);

    m_cards = new CardGrid(kMinimumColumnWidth, kMaximumColumns, kCardGap);
    m_cards->setObjectName(names.cards);
    m_cards->setContentsMargins(0, 0, 0, 28);
    m_frame->setContent(m_cards);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
}

QString ArchiveCardFrame::searchText() const
{
    return m_search->text();
}

int ArchiveCardFrame::cardCount() const
{
    return m_cards->count();
}

void ArchiveCardFrame::showView(bool archived, bool canManage)
{
    m_frame->header()->setTitle(archived ? m_texts.archiveTitle : m_texts.title);
    // setChecked does not emit clicked, so marking the switch here does not run onArchiveChip
    // again. It does run the pill's checkStateSet, which swaps "Arşivi Gör" for the way back.
    m_archiveChip->setChecked(archived);
    m_empty->setTexts(archived ? m_texts.archiveEmptyText : m_texts.emptyText, {});
    if (AppButton* create = m_frame->header()->actionButton())
        create->setVisible(canManage && !archived);
}

} // namespace velmora
