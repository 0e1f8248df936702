/*
 * Shows a company's properties as tiles and leads from a property through its blocks to its units.
 * One load brings properties, unit balances and the cashbook summary together; show() receives it,
 * and showLevel() draws from it and from the navigation state, which is the property, block,
 * search text and debt filter. Navigation steps change that state first and then call showLevel(),
 * which fills the one grid for the level reached. Dialogs opened here end in afterDialog(), which
 * loads again after a change. The repositories must exist before fetch(), and the widgets before
 * the load starts.
 */
#include "features/tenant/property_hub/presentation/property_hub_page.h"

#include "core/async/futures.h"
#include "core/async/guarded.h"
#include "core/errors/decode_error.h"
#include "features/tenant/dues/presentation/charge_run_form.h"
#include "features/tenant/dues/presentation/collection_form.h"
#include "features/tenant/property_hub/presentation/block_tile.h"
#include "features/tenant/property_hub/presentation/dues_history_dialog.h"
#include "features/tenant/property_hub/presentation/hub_breadcrumb.h"
#include "features/tenant/property_hub/presentation/hub_tile_grid.h"
#include "features/tenant/property_hub/presentation/property_tile.h"
#include "features/tenant/property_hub/presentation/unit_detail_sheet.h"
#include "features/tenant/property_hub/presentation/unit_tile.h"
#include "features/tenant/register/presentation/property_form.h"
#include "features/tenant/register/presentation/property_trash_dialogs.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_metric_card.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/wrap_layout.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

using hub_rules::HubLevel;

// The load's callback is show(), which uses the frame, the breadcrumb and the grid. The load may
// therefore start only at the end, once they are built.
PropertyHubPage::PropertyHubPage(const Arguments& arguments, const PageContext& context,
                                 QWidget* parent)
    : QWidget(parent)
    , m_arguments(arguments)
    , m_context(context)
    , m_load(this, [this] { show(); })
{
    setObjectName(u"propertyHubPage"_s);
    // The answers take longest: they are asked for before the widgets are built.
    makeRepositories();
    // Only the requests start here; the future is held until m_load takes it over on the last
    // line.
    QFuture<Data> firstLoad = fetch();
    auto* trash = new TextButton(u"Çöp kutusu"_s, TextButton::Tone::Accent);
    trash->setObjectName(u"openTrash"_s);
    trash->setIconName(u"restore_from_trash"_s);
    connect(trash, &TextButton::clicked, this, &PropertyHubPage::openTrash);
    m_frame = new TenantPageFrame(
        {.title = kTitle.toString(),
         .subtitle = u"Yönettiğiniz site, apartman ve diğer yapıların tümünü buradan yönetin."_s,
         .actionLabel = u"Yapı ekle"_s,
         .actionIcon = u"add_business"_s,
         .onAction = [this] { createProperty(); },
         .onRefresh = [this] { reload(); },
         .trailing = trash},
        this);
    m_breadcrumb = new HubBreadcrumb;
    m_breadcrumb->hide();
    connect(m_breadcrumb, &HubBreadcrumb::backRequested, this, &PropertyHubPage::goBack);
    connect(m_breadcrumb, &HubBreadcrumb::chargeRequested, this, &PropertyHubPage::openDues);
    connect(m_breadcrumb, &HubBreadcrumb::refreshRequested, this, &PropertyHubPage::reload);
    m_frame->addBlock(m_breadcrumb);
    m_retry = new AppButton(
        u"Tekrar dene"_s, [this] { reload(); }, u"refresh"_s);
    m_retry->setObjectName(u"hubRetry"_s);
    // A failed load, a reload's too, leaves nothing of the hub in reach: a collection opened from
    // a tile would start from a balance the failed load could not confirm.
    m_frame->setErrorAction(m_retry, TenantPageFrame::ErrorPlacement::Page);
    m_frame->setEmptyState(
        new TenantEmptyState(u"apartment"_s, u"Henüz yapı eklenmemiş"_s,
                             u"Yönetmeye başlayacağınız ilk yapıyı tanımlayın."_s));

    m_content = new QWidget;
    m_content->setObjectName(u"propertyHubContent"_s);
    auto* column = new QVBoxLayout(m_content);
    // The grid leaves room for its tiles' shadows; a little more marks the list's end.
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(16);

    m_searchRow = new QWidget;
    m_searchRow->setObjectName(u"hubSearchRow"_s);
    auto* searchRow = new WrapLayout(12, Qt::AlignLeft, m_searchRow);
    searchRow->setContentsMargins(0, 0, 0, 0);
    m_search = new AppTextField({.prefixIcon = u"search"_s}, m_searchRow);
    m_search->setObjectName(u"hubSearch"_s);
    m_search->setFixedWidth(kSearchWidth);
    connect(m_search, &AppTextField::changed, this, &PropertyHubPage::setSearch);
    searchRow->addWidget(m_search);
    m_debtChip =
        new ChoicePill(u"Yalnız borçlu bölümler"_s, ChoicePill::Kind::Filter, {}, m_searchRow);
    m_debtChip->setObjectName(u"hubDebtOnly"_s);
    // The click asks for the opposite of the page's own flag; showLevel() then sets the chip to
    // match it.
    connect(m_debtChip, &ChoicePill::clicked, this, [this] { setDebtOnly(!m_debtOnly); });
    searchRow->addWidget(m_debtChip);
    column->addWidget(m_searchRow);

    // These two messages are for a search or filter without hits, apart from the frame's empty
    // state for a company without properties.
    m_noProperty = new TenantEmptyState(
        u"search_off"_s, u"Aramanıza uygun yapı bulunamadı"_s,
        u"Yapı adını veya adresi kontrol edin; aramayı temizleyerek bütün yapıları "
        u"görebilirsiniz."_s);
    m_noProperty->setObjectName(u"hubNoProperty"_s);
    column->addWidget(m_noProperty);
    m_noUnit = new TenantEmptyState(u"door_front"_s, u"Gösterilecek bağımsız bölüm bulunamadı"_s,
                                    u"Arama metnini ve borç filtresini kontrol edin."_s);
    m_noUnit->setObjectName(u"hubNoUnit"_s);
    column->addWidget(m_noUnit);

    m_figures = new QWidget;
    m_figures->setObjectName(u"hubUnitFigures"_s);
    auto* figures = new WrapLayout(12, Qt::AlignLeft, m_figures);
    figures->setContentsMargins(0, 0, 0, 0);
    // The cards start without a value; showUnits() fills them.
    const auto card = [this, figures](const QString& label, const QString& icon,
                                      const QString& name) {
        auto* metric = new TenantMetricCard(label, QString(), icon, kMetricWidth, m_figures);
        metric->setObjectName(name);
        figures->addWidget(metric);
        return metric;
    };
    m_unitCount = card(u"Daire"_s, u"door_front"_s, u"hubUnitCount"_s);
    m_debtorCount = card(u"Borçlu daire"_s, u"person_off"_s, u"hubDebtorCount"_s);
    m_receivable = card(u"Toplam alacak"_s, u"request_quote"_s, u"hubReceivable"_s);
    m_overdueCount = card(u"Vadesi geçmiş"_s, u"schedule"_s, u"hubOverdueCount"_s);
    column->addWidget(m_figures);

    m_grid = new HubTileGrid;
    m_grid->setObjectName(u"hubGrid"_s);
    column->addWidget(m_grid);
    // Takes the spare height, so a short grid stays at the top.
    column->addStretch(1);
    m_frame->setContent(m_content);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    // Comes last, because show() needs the widgets built above.
    m_load.start(std::move(firstLoad));
}

void PropertyHubPage::setArguments(const Arguments& arguments)
{
    // Equal arguments leave the data, the level and the search as they are; restart() is the way
    // to load afresh with the same ones.
    if (arguments == m_arguments)
        return;
    m_arguments = arguments;
    bind();
}

void PropertyHubPage::restart()
{
    bind();
}

void PropertyHubPage::bind()
{
    // From the properties, with the progress of a first load alone.
    resetNavigation();
    // The repositories carry the scope, so they have to be renewed before fetch() asks them;
    // otherwise the answers would be those of the previous company.
    makeRepositories();
    m_load.startAfresh(fetch());
}

void PropertyHubPage::makeRepositories()
{
    // emplace() destroys the former repository and builds the new one in its place.
    m_properties.emplace(m_arguments.scope);
    m_dues.emplace(m_arguments.scope, m_context.clock());
    m_operations.emplace(m_arguments.scope, m_context.clock());
}

// Needs makeRepositories() to have run, as the optionals are used unchecked. The parts arrive as
// one Data, so properties and balances on screen come from the same load.
QFuture<PropertyHubPage::Data> PropertyHubPage::fetch()
{
    // The balances are checked and put in order on the worker that reads them (ten thousand
    // units take milliseconds), while the other answers may still be read; the three are then
    // handed back to this thread together, as every future here is.
    return settledOnCallingThread(joinInto<Data>(
        m_properties->listProperties(),
        m_dues->listBalances(false,
                             [](QList<UnitBalanceModel>& balances) {
                                 // The tiles and figures sum these debts without checking
                                 // each time.
                                 if (!hub_rules::debtsAddUp(balances))
                                     throw DecodeError(u"unit balances: the debts do not add up"_s);
                                 // visibleUnitsOfOrdered() in showUnits() and shownUnits() counts
                                 // on this order, so the sort can't be left out or moved behind
                                 // them.
                                 hub_rules::sortIntoUnitOrder(balances);
                             }),
        m_operations->cashbookSummary()));
}

// Keeps the level, the search and the filter, unlike bind(); show() then checks whether the
// selected property is still listed.
void PropertyHubPage::reload()
{
    m_load.start(fetch());
}

// Clears state and the search field but draws nothing itself; bind() follows it with a fresh load.
void PropertyHubPage::resetNavigation()
{
    m_property.reset();
    m_block.reset();
    m_debtOnly = false;
    m_searchText.clear();
    m_search->setText(QString());
}

// The level is derived on each call and not stored, so it can't fall out of step with the
// selection or the loaded data.
hub_rules::HubLevel PropertyHubPage::level() const
{
    return hub_rules::levelOf(selectedProperty(), m_block.has_value());
}

// Only the id is remembered. Looking the record up in the current data means that a property
// renamed elsewhere shows its new name after a reload, and one that is gone gives an empty result.
std::optional<ManagedPropertyModel> PropertyHubPage::selectedProperty() const
{
    return hub_rules::findProperty(m_load.value().properties, m_property);
}

QList<UnitBalanceModel> PropertyHubPage::shownUnits() const
{
    QList<UnitBalanceModel> units;
    // This check also guards the dereference of m_property below, which needs a selected property.
    if (level() != HubLevel::Units)
        return units;
    const QList<UnitBalanceModel>& balances = m_load.value().balances;
    // Uses the same conditions as showUnits(), so the list matches the tiles; keep the two alike.
    for (qsizetype index : hub_rules::visibleUnitsOfOrdered(
             balances, {*m_property, m_block, m_debtOnly, m_searchText}))
        units.append(balances.at(index));
    return units;
}

void PropertyHubPage::show()
{
    m_frame->showLoad(m_load);
    m_breadcrumb->setRefreshing(m_load.isLoading());
    // With an unchanged version only the frame and the refresh button are brought up to date; the
    // tiles stay as they are.
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        // A reload that no longer lists the shown property goes back to the properties.
        if (!selectedProperty()) {
            // The block goes too, since its id means nothing without its property.
            m_property.reset();
            m_block.reset();
        }
        showLevel();
    }
}

// Draws the level from the current state without changing that state. Callers set the property,
// block, search and filter first; each call fills the grid anew.
void PropertyHubPage::showLevel()
{
    // Without data of the shown company the frame shows only its spinner or the error and
    // "Tekrar dene" (so does it after a failed reload, over the levels kept for a retry); the
    // grid lets go of the tiles of the data dropped.
    const bool noData = !m_load.showsData();
    const std::optional<ManagedPropertyModel> property = selectedProperty();
    const HubLevel shown = level();
    // Header and breadcrumb take turns: the first at the property list, the second below it.
    m_frame->header()->setVisible(shown == HubLevel::Properties);
    m_breadcrumb->setVisible(shown != HubLevel::Properties);
    m_searchRow->setVisible(!noData && shown != HubLevel::Blocks);
    m_debtChip->setVisible(shown == HubLevel::Units);
    m_debtChip->setChecked(m_debtOnly);
    m_search->setLabel(shown == HubLevel::Units ? u"Bölüm numarası, malik veya oturan ara"_s
                                                : u"Yapı adı veya adres ara"_s);
    // Hidden first on every path, since showBlocks() doesn't touch them and they would linger from
    // the level before. showProperties() and showUnits() bring back what they need.
    m_noProperty->hide();
    m_noUnit->hide();
    m_figures->hide();
    m_grid->setVisible(!noData);
    if (noData) {
        m_grid->clear();
        // Nothing below may run without data, as the level functions read the loaded value.
        return;
    }
    if (property) {
        // Yields a name only where there is a block to show; the title is then "Property · Block",
        // otherwise the property's name alone.
        const std::optional<QString> block = hub_rules::blockName(*property, m_block);
        QString title = property->name;
        if (block)
            title += u" · "_s + *block;
        const QString subtitle = m_block
                                     ? u"İşlem yapmak için daire kartındaki butonları kullanın"_s
                                     : QString::number(property->totalUnits) + u" bağımsız bölüm"_s;
        m_breadcrumb->setTexts(title, subtitle,
                               hub_rules::chargeButtonLabel(*property, m_block.has_value(), block));
    }
    switch (shown) {
    case HubLevel::Properties:
        showProperties();
        break;
    case HubLevel::Blocks:
        // The dereference relies on levelOf() giving Blocks only for a property that was found.
        showBlocks(*property);
        break;
    case HubLevel::Units:
        showUnits();
        break;
    }
}

void PropertyHubPage::showProperties()
{
    const Data& data = m_load.value();
    // The key is prepared once and compared with every property.
    const QString key = hub_rules::searchKey(m_searchText);
    QList<ManagedPropertyModel> matches;
    for (const ManagedPropertyModel& property : data.properties) {
        if (hub_rules::propertyMatches(property, key))
            matches.append(property);
    }
    // Appears only if there are properties and the search excludes them all; an empty list doesn't
    // count as a failed search.
    m_noProperty->setVisible(!data.properties.isEmpty() && matches.isEmpty());
    // Tiles are made later, as rows scroll into sight, so the callback owns a copy of the matches.
    // No rebind is given: each property tile is built new.
    m_grid->setTiles(
        int(matches.size()), kPropertyMinWidth, [](int) { return HubTile::kPropertyHeight; },
        [this, matches](int index) -> QWidget* {
            const ManagedPropertyModel& property = matches.at(index);
            auto* tile =
                new PropertyTile(property, hub_rules::debtOf(m_load.value().balances, property.id));
            // The id is copied into the connection, because the property reference ends with this
            // call.
            connect(tile, &HubTile::tapped, this, [this, id = property.id] { openProperty(id); });
            connect(tile, &PropertyTile::editRequested, this, &PropertyHubPage::editProperty);
            connect(tile, &PropertyTile::deleteRequested, this, &PropertyHubPage::deleteProperty);
            return tile;
        });
}

void PropertyHubPage::showBlocks(const ManagedPropertyModel& property)
{
    // The property is captured by value, as the reference passed in belongs to showLevel() and is
    // gone when later tiles are made.
    m_grid->setTiles(
        int(property.blocks.size()), kBlockMinWidth, [](int) { return HubTile::kPropertyHeight; },
        [this, property](int index) -> QWidget* {
            const PropertyBlockModel& block = property.blocks.at(index);
            const QList<UnitBalanceModel>& balances = m_load.value().balances;
            // Unit count and debt are both taken from the loaded balances, narrowed to this
            // property and block.
            auto* tile =
                new BlockTile(block, hub_rules::unitCountOf(balances, property.id, block.id),
                              hub_rules::debtOf(balances, property.id, block.id));
            connect(tile, &HubTile::tapped, this, [this, id = block.id] { openBlock(id); });
            return tile;
        });
}

void PropertyHubPage::showUnits()
{
    // The indexes in "shown" are valid for exactly this list. Both are captured together below, so
    // a tile made after a newer load still finds its own unit; Qt shares the list's data, which
    // keeps the copies cheap.
    const QList<UnitBalanceModel> balances = m_load.value().balances;
    const QList<qsizetype> shown = hub_rules::visibleUnitsOfOrdered(
        balances, {*m_property, m_block, m_debtOnly, m_searchText});
    m_noUnit->setVisible(shown.isEmpty());
    m_figures->setVisible(!shown.isEmpty());
    // Worked out from the shown indexes, so the cards follow the search and the debt filter.
    const hub_rules::UnitFigures figures = hub_rules::unitFigures(balances, shown);
    m_unitCount->setValue(QString::number(figures.units));
    m_debtorCount->setValue(QString::number(figures.debtors));
    m_receivable->setValue(figures.receivable.toCompactDisplayText());
    m_overdueCount->setValue(QString::number(figures.overdue));
    // Once a block is chosen the breadcrumb deals with it, so the tiles name it only when none is.
    const bool showBlock = !m_block.has_value();
    // The actions are measured once per call and reused for each width the grid asks about. Tile
    // numbers go through "shown": with indexes 4, 7 and 9, tile 1 shows balance 7.
    m_grid->setTiles(
        int(shown.size()), kUnitMinWidth,
        [actions = UnitTile::measureActions()](int tileWidth) {
            return UnitTile::heightFor(tileWidth, actions);
        },
        [this, balances, shown, showBlock](int index) -> QWidget* {
            // Connected once per tile; the rebind below calls setUnit() alone, and the connections
            // stay for the next unit.
            auto* tile = new UnitTile;
            connect(tile, &UnitTile::detailRequested, this, &PropertyHubPage::openUnit);
            connect(tile, &UnitTile::chargeRequested, this, &PropertyHubPage::openUnitCharge);
            connect(tile, &UnitTile::collectionRequested, this, &PropertyHubPage::openCollection);
            tile->setUnit(balances.at(shown.at(index)), showBlock);
            return tile;
        },
        // A unit's tile takes another unit cheaply: those scrolled away show the ones coming.
        [balances, shown, showBlock](QWidget* reused, int index) {
            // A widget of another type gives null, and the false returned tells the grid that it
            // can't be reused for this unit.
            auto* tile = qobject_cast<UnitTile*>(reused);
            if (tile)
                tile->setUnit(balances.at(shown.at(index)), showBlock);
            return tile != nullptr;
        });
}

void PropertyHubPage::openProperty(const QString& propertyId)
{
    m_property = propertyId;
    // A block of the property shown before doesn't belong to this one. The search and the filter
    // go as well, or a text typed to find the property would now filter its units.
    m_block.reset();
    m_debtOnly = false;
    m_searchText.clear();
    m_search->setText(QString());
    showLevel();
}

void PropertyHubPage::openBlock(const QString& blockId)
{
    // Search and filter are left alone here: openProperty() and goBack() clear them, and the block
    // list hides the search row.
    m_block = blockId;
    showLevel();
}

void PropertyHubPage::goBack()
{
    const std::optional<ManagedPropertyModel> property = selectedProperty();
    m_searchText.clear();
    m_search->setText(QString());
    m_debtOnly = false;
    // From a block of a property with three blocks this keeps the property and returns to its
    // blocks. With a single block, or from the block list itself, it goes back to the properties.
    if (!(m_block && property && property->blocks.size() > 1))
        m_property.reset();
    // Must follow the test above, which reads m_block.
    m_block.reset();
    showLevel();
}

void PropertyHubPage::setSearch(const QString& search)
{
    m_searchText = search;
    // While the user types, the field already holds this text and is left alone; it is written
    // only when the search comes from elsewhere.
    if (m_search->text() != search)
        m_search->setText(search);
    showLevel();
}

void PropertyHubPage::setDebtOnly(bool debtOnly)
{
    // The chip isn't touched here, since showLevel() sets it from this flag.
    m_debtOnly = debtOnly;
    showLevel();
}

void PropertyHubPage::createProperty()
{
    // Without a property the form creates one; editProperty() passes the record to change.
    afterDialog(showPropertyForm(this, *m_properties));
}

void PropertyHubPage::editProperty(const ManagedPropertyModel& property)
{
    afterDialog(showPropertyForm(this, *m_properties, property));
}

void PropertyHubPage::deleteProperty(const ManagedPropertyModel& property)
{
    afterDialog(showPropertyDelete(this, *m_properties, property));
}

void PropertyHubPage::openTrash()
{
    afterDialog(showPropertyTrash(this, *m_properties));
}

void PropertyHubPage::openDues()
{
    const std::optional<ManagedPropertyModel> property = selectedProperty();
    // The property can be missing from the data by now; then there is no history to open.
    if (!property)
        return;
    // m_block is empty unless a block was chosen, so the history is that of the whole property or
    // of the one block.
    afterDialog(showDuesHistoryDialog(
        this, m_context,
        {.scope = m_arguments.scope, .propertyId = property->id, .blockId = m_block},
        property->name));
}

void PropertyHubPage::openUnit(const UnitBalanceModel& unit)
{
    // The accounts come from the cashbook summary of the last load, so the sheet gets them without
    // asking again.
    afterDialog(showUnitDetailSheet(this, m_load.value().cashbook.accounts, *m_dues, *m_operations,
                                    *m_properties, unit, m_context.clock()));
}

void PropertyHubPage::openUnitCharge(const UnitBalanceModel& unit)
{
    const std::optional<ManagedPropertyModel> property = selectedProperty();
    // The form takes both the property and the unit, so nothing opens unless the unit belongs to
    // the selected property.
    if (!property || property->id != unit.propertyId)
        return;
    afterDialog(showUnitChargeForm(this, *property, *m_dues, unit.unitId, unit.unitNumber,
                                   m_context.now().date()));
}

void PropertyHubPage::openCollection(const UnitBalanceModel& unit)
{
    // Takes the full current time, where the charge form above takes the date alone. The unit
    // carries the balance its tile was showing.
    afterDialog(showUnitCollectionForm(this, m_load.value().cashbook.accounts, *m_dues, unit,
                                       m_context.now()));
}

// The common end of the page's dialogs: true loads again, false leaves everything as it is, and an
// error is shown as a message without a reload.
void PropertyHubPage::afterDialog(QFuture<bool> changed)
{
    whenDone(
        std::move(changed), this,
        [this](bool reload) {
            // The parameter hides the method of the same name, hence the explicit this.
            if (reload)
                this->reload();
        },
        [this](std::exception_ptr error) {
            m_context.showSnack(tenantApiMessage(error), {.kind = SnackBarKind::Error});
        });
}

} // namespace velmora

#include "moc_property_hub_page.cpp"
