/*
 * Shows a resident's units and the bank accounts to pay to as a column of cards, each a titled
 * grid of labels and values. The constructor ties the page's load to the overview part of the
 * portal's data, and every change of that load comes back through show(). That method rebuilds the
 * cards only for a new data version and passes the load on to the frame each time. The texts come
 * from the portal rules, so this code decides only which cards appear and how they are laid out.
 */
#include "features/resident/portal/presentation/resident_building_info_page.h"

#include "shared/kit/tenant_empty_state.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/selectable_on_demand.h"
#include "shared/widgets/token_label.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace rules = resident_portal_rules;

namespace {

// Used both as the column's minimum and as each label's fixed width, so the values start at the
// same place in every card.
constexpr int kResidentInformationLabelWidth = 130;

} // namespace

ResidentBuildingInfoPage::ResidentBuildingInfoPage(const Arguments&, const PageContext& context,
                                                   QWidget* parent)
    : QWidget(parent)
    , m_load(
          this, [this] { show(); }, PageLoad<Data>::OnFailure::ShowHeld)
    , m_view(this, context,
             {.title = u"Bina bilgileri"_s,
              .subtitle = u"Bağlı olduğunuz bağımsız bölümler ve yönetim iletişimi."_s},
             u"residentInformationCards"_s, 14)
{
    setObjectName(u"residentBuildingInfoPage"_s);
    // The page says nothing of a load: while the first runs only the header shows, and after a
    // failed one the empty overview the portal holds.
    m_view.frame()->setStatusLinesShown(false);
    // Only the overview is taken from the portal's data; the page's own load holds nothing else of
    // it.
    m_view.follow(m_load, [](const ResidentPortal::Data& data) { return data.overview; });
    // Draws the present state once by hand, so the page does not depend on a later change of the
    // load to be drawn. A repeated call for the same version builds no cards.
    show();
}

void ResidentBuildingInfoPage::setArguments(const Arguments&)
{
}

void ResidentBuildingInfoPage::show()
{
    // A load that merely starts or ends without new data keeps its version, so the cards on
    // screen, and any text selected in them, are left alone.
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        showCards();
    }
    m_view.frame()->showLoad(m_load);
}

void ResidentBuildingInfoPage::showCards()
{
    // The column is emptied before anything is added, so a new version replaces the old cards
    // instead of adding to them.
    QVBoxLayout* column = m_view.emptiedColumn();
    const ResidentOverviewModel& overview = m_load.value();
    // The accounts still show below it: the resident can pay before being linked.
    if (overview.units.isEmpty()) {
        auto* empty = new TenantEmptyState(
            u"apartment"_s, u"Bağlı bölüm bulunamadı"_s,
            u"Yönetiminiz sizi bir daireye bağladığında burada görünür."_s, m_view.cards());
        empty->setObjectName(u"residentBuildingInfoEmpty"_s);
        column->addWidget(empty);
    }
    for (const ResidentUnitModel& unit : overview.units)
        column->addWidget(
            informationCard(u"home"_s, rules::unitTitle(unit), rules::unitInformation(unit)));
    if (!overview.bankAccounts.isEmpty())
        column->addWidget(informationCard(u"account_balance"_s, u"Ödeme yapılacak hesaplar"_s,
                                          rules::bankInformation(overview.bankAccounts)));
    // The stretch takes the height left over and keeps the cards at the top at their own height.
    column->addStretch(1);
}

// Builds one card for either use, a unit or the accounts; the entries become grid rows in the
// order given, and an empty list leaves the heading alone.
QWidget* ResidentBuildingInfoPage::informationCard(const QString& icon, const QString& title,
                                                   const QList<rules::InformationEntry>& entries)
{
    auto* card = new GlassSurface(18, 18, m_view.cards());
    card->setObjectName(u"residentInformationCard"_s);
    auto* column = static_cast<QVBoxLayout*>(card->layout());
    column->setSpacing(12);
    auto* top = new QHBoxLayout();
    top->setSpacing(10);
    top->addWidget(new MaterialIconView(icon, 22, TokenLabel::Role::Accent, card));
    auto* heading = new TokenLabel(title, TokenLabel::Role::Primary, 16, QFont::Bold, card);
    heading->setObjectName(u"residentInformationTitle"_s);
    heading->setWordWrap(true);
    top->addWidget(heading, 1);
    column->addLayout(top);
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(8);
    grid->setColumnMinimumWidth(0, kResidentInformationLabelWidth);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (const auto& entry : entries) {
        auto* label =
            new TokenLabel(entry.label, TokenLabel::Role::Secondary, 14, QFont::DemiBold, card);
        label->setObjectName(u"residentInformationLabel"_s);
        // With a fixed width a long label wraps within its column instead of pushing the values
        // aside.
        label->setFixedWidth(kResidentInformationLabelWidth);
        label->setWordWrap(true);
        auto* value =
            new TokenLabel(entry.value, TokenLabel::Role::Primary, 14, QFont::Normal, card);
        value->setObjectName(u"residentInformationValue"_s);
        value->setWordWrap(true);
        makeSelectableOnDemand(value);
        // Both cells are aligned to the top, so a label stays level with the first line of a value
        // that wraps.
        grid->addWidget(label, row, 0, Qt::AlignTop);
        grid->addWidget(value, row, 1, Qt::AlignTop);
        ++row;
    }
    column->addLayout(grid);
    return card;
}

} // namespace velmora

#include "moc_resident_building_info_page.cpp"
