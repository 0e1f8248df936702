/*
 * Builds the common shell of a resident page: a header frame filling the page, one column of cards
 * inside it, and a single reload action shared by the refresh button and the refresh key.
 */
#include "features/resident/portal/presentation/portal_card_column.h"

#include "features/resident/portal/presentation/resident_layouts.h"
#include "shared/workspace/page_context.h"

#include <QShortcut>
#include <QVBoxLayout>
#include <utility>

namespace velmora {

PortalCardColumn::PortalCardColumn(QWidget* page, const PageContext& context,
                                   TenantPageHeaderConfig header, const QString& columnName,
                                   int spacing)
    : m_portal(context.find<ResidentPortal>().get())
    , m_page(page)
{
    // Captures a copy of the guarded pointer rather than this object, so a refresh does nothing
    // when the context had no portal or the portal has since been destroyed.
    const auto reloadPortal = [portal = m_portal] {
        if (portal)
            portal->reload();
    };
    header.onRefresh = reloadPortal;
    header.refreshWhileLoading = true;
    m_frame = new TenantPageFrame(std::move(header), page);
    m_cards = new QWidget();
    m_cards->setObjectName(columnName);
    auto* column = new QVBoxLayout(m_cards);
    column->setContentsMargins(0, 0, 0, 24);
    column->setSpacing(spacing);
    m_frame->setContent(m_cards);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    auto* shortcut = new QShortcut(QKeySequence::Refresh, page);
    // Limits the key to focus within the page; the default context would react across the whole
    // window.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, page, reloadPortal);
}

QVBoxLayout* PortalCardColumn::emptiedColumn()
{
    auto* column = static_cast<QVBoxLayout*>(m_cards->layout());
    clearResidentLayout(column);
    return column;
}

} // namespace velmora
