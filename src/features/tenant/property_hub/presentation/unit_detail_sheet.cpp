/*
 * Shows one unit's people, debt, open charges, movements and service requests in a modal, and
 * starts the dialogs that change them. reload() fetches the statement, the requests and the
 * property's units together; the load then calls show(), which rebuilds the sections when the
 * load's version has moved. Each dialog's result goes through afterAction(): a change is
 * remembered, announced by changed() and followed by another reload, while a failure goes to
 * fail() and takes the place of the sections. showUnitDetailSheet() wraps the sheet in the modal
 * and tells the opener whether anything was saved.
 */
#include "features/tenant/property_hub/presentation/unit_detail_sheet.h"

#include "core/async/futures.h"
#include "core/async/guarded.h"
#include "features/tenant/dues/presentation/charge_run_form.h"
#include "features/tenant/dues/presentation/unit_statement_dialog.h"
#include "features/tenant/property_hub/domain/unit_detail_rules.h"
#include "features/tenant/register/presentation/person_detail_dialog.h"
#include "features/tenant/register/presentation/resident_form.h"
#include "features/tenant/register/presentation/unit_edit_dialog.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/format/date_formats.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_metric_card.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_modal_section.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/progress_spinner.h"
#include "shared/widgets/status_tone_color.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"
#include "shared/widgets/wrap_layout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace rules = unit_detail_rules;

namespace {

// Width in pixels handed to each card of the debt section. The three cards alone take 720 px, so a
// narrower sheet wraps them onto further lines.
constexpr int kMetricWidth = 240;

// Makes an empty column that the section builders fill with rows. It starts without a parent; each
// builder hands it to an AppModalSection as the section's body. The layout set here is what
// rowOf() and the empty-state labels add to, so it must exist before either is used.
QWidget* list(const QString& name)
{
    auto* widget = new QWidget;
    widget->setObjectName(name);
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    return widget;
}

// Appends a named row to a widget made by list() and returns the row's layout, not the row.
// Widgets the caller adds to that layout become children of the row, so they are deleted with it
// when the sections are rebuilt. Rows appear in the order of the calls.
QHBoxLayout* rowOf(QWidget* list, const QString& name)
{
    auto* row = new QWidget(list);
    row->setObjectName(name);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    list->layout()->addWidget(row);
    return layout;
}

TextButton* footerButton(const QString& label, const QString& icon, const QString& name,
                         TextButton::Tone tone = TextButton::Tone::Accent)
{
    auto* button = new TextButton(label, tone);
    button->setObjectName(name);
    // "Kapat" passes an empty icon name and stays a text-only button.
    if (!icon.isEmpty())
        button->setIconName(icon);
    return button;
}

// An action beside the sheet's primary "Tahsilat": outlined.
ActionButton* outlinedFooterButton(const QString& label, const QString& icon, const QString& name,
                                   ActionButton::Action onPressed)
{
    auto* button = new ActionButton(label, std::move(onPressed));
    button->setObjectName(name);
    button->setIconName(icon);
    button->setLook(ActionButton::Look::Outlined);
    return button;
}

} // namespace

// Builds the fixed frame of spinner, error text and section holder, then the footer buttons, and
// starts the first load. The sections themselves are left to show(), since they need loaded data.
// The repositories, the cash accounts and the clock are kept because the dialogs opened later need
// them.
UnitDetailSheet::UnitDetailSheet(QList<CashAccountModel> cashAccounts, DuesRepository dues,
                                 OperationsRepository operations, PropertyRepository properties,
                                 UnitBalanceModel balance, Clock clock, QWidget* parent)
    : QWidget(parent)
    , m_cashAccounts(std::move(cashAccounts))
    , m_dues(std::move(dues))
    , m_operations(std::move(operations))
    , m_properties(std::move(properties))
    , m_balance(std::move(balance))
    , m_clock(std::move(clock))
    , m_load(this, [this] { show(); })
{
    setObjectName(u"unitDetailSheet"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    m_spinner = new ProgressSpinner(36, 4, this);
    m_spinner->setObjectName(u"sheetLoading"_s);
    column->addWidget(m_spinner, 0, Qt::AlignHCenter);
    m_error = new TenantErrorText(std::nullopt, this);
    m_error->setObjectName(u"sheetError"_s);
    column->addWidget(m_error);
    m_sections = new QWidget(this);
    m_sections->setObjectName(u"sheetSections"_s);
    m_sectionColumn = new QVBoxLayout(m_sections);
    m_sectionColumn->setContentsMargins(0, 0, 0, 0);
    m_sectionColumn->setSpacing(14);
    column->addWidget(m_sections);

    // The footer's buttons belong to the dialog's frame once it opens; the sheet drives them.
    m_close = footerButton(u"Kapat"_s, {}, u"sheetClose"_s, TextButton::Tone::Muted);
    // m_changed is read when the button is pressed, so the modal closes with the state at that
    // moment and not the one at construction.
    connect(m_close, &TextButton::clicked, this, [this] { AppModal::close(m_close, m_changed); });
    m_editUnit = footerButton(u"Daire bilgileri"_s, u"edit"_s, u"sheetEditUnit"_s);
    connect(m_editUnit, &TextButton::clicked, this, &UnitDetailSheet::editUnit);
    m_addOwner = outlinedFooterButton(u"Ev sahibi ekle"_s, u"real_estate_agent"_s,
                                      u"sheetAddOwner"_s, [this] { addResident(true); });
    m_addTenant = outlinedFooterButton(u"Kiracı ekle"_s, u"person_add"_s, u"sheetAddTenant"_s,
                                       [this] { addResident(false); });
    m_statement = new AppButton(
        u"Tahsilat"_s, [this] { openStatement(); }, u"add_card"_s);
    m_statement->setObjectName(u"sheetStatement"_s);
    m_charge = outlinedFooterButton(u"Bu daireyi borçlandır"_s, u"playlist_add"_s, u"sheetCharge"_s,
                                    [this] { chargeUnit(); });

    // This has to stay last: the load reports through show(), which uses the spinner, the error
    // text, the section holder and three of the footer buttons, so all of them must exist by then.
    reload();
}

// Takes the number from the loaded directory when the unit is in it, so that an edited number
// shows after the reload: a sheet opened for unit 12 and renamed to 12A changes its title.
// Otherwise, as right after construction, it falls back on the number in the balance the sheet was
// opened with.
QString UnitDetailSheet::title() const
{
    const std::optional<UnitDirectoryModel> known = entry();
    return u"Bağımsız bölüm "_s + (known ? known->unitNumber : m_balance.unitNumber);
}

QString UnitDetailSheet::subtitle() const
{
    return m_balance.propertyName + u" · "_s + m_balance.blockName;
}

// Finds this unit among the property's loaded units by id. The result is empty when the list
// doesn't hold the unit, for example before a first load has delivered, so callers must check it.
// It is a copy, so a dialog can go on using it while the sheet loads again.
std::optional<UnitDirectoryModel> UnitDetailSheet::entry() const
{
    for (const UnitDirectoryModel& unit : m_load.value().units) {
        if (unit.id == m_balance.unitId)
            return unit;
    }
    return std::nullopt;
}

// A failed action takes precedence over a failed load. The action's message lasts until reload()
// clears it.
std::optional<QString> UnitDetailSheet::error() const
{
    return m_actionError ? m_actionError : m_load.error();
}

// The order here is the order in which the modal receives the buttons. The sheet keeps its
// pointers to them, because show() still enables and disables some of them after the modal has
// taken them over.
QList<QWidget*> UnitDetailSheet::actions() const
{
    return {m_close, m_editUnit, m_addOwner, m_addTenant, m_statement, m_charge};
}

void UnitDetailSheet::reload()
{
    // Clears the last action's failure before the load starts; otherwise show() would go on hiding
    // the sections behind the old message even after fresh data arrived.
    m_actionError.reset();
    // The requests are asked for without a status and with closed ones included; requestsSection()
    // narrows them through shownRequests(). The units are read for the whole property rather than
    // for this unit alone, because openPerson() passes the full list to the person dialog while
    // entry() picks out this unit.
    m_load.start(joinInto<Data>(
        m_dues.unitStatement(m_balance.unitId),
        m_operations.listRequests({.unitId = m_balance.unitId, .status = {}, .onlyOpen = false}),
        m_properties.listUnits(m_balance.propertyId)));
}

// Brings the widgets in line with the load and the last action's outcome. It runs when the load
// reports and after fail(), so it must give the right picture from any state and can be called
// repeatedly.
void UnitDetailSheet::show()
{
    const bool loading = m_load.isLoading();
    m_spinner->setVisible(loading);
    // Adding a resident and charging the unit wait for the load to end. "Kapat", "Daire bilgileri"
    // and "Tahsilat" stay enabled: closing and collecting need nothing from the load, and
    // editUnit() checks for the unit itself.
    for (ActionButton* button : {m_addOwner, m_addTenant, m_charge})
        button->setEnabled(!loading);
    // No error is shown beside the spinner. A message set while a load runs is held back and
    // appears when the load ends.
    m_error->setMessage(loading ? std::nullopt : error());
    // The page load's rule, with an action's failure standing in for the sections.
    m_sections->setVisible(m_load.showsData() && !m_actionError);
    // The sections are rebuilt only when the load's version differs from the one already shown.
    // Calls that merely switch the spinner or an error leave the existing widgets, and so the
    // user's place among them, alone.
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        showSections();
    }
    // The first call can come from the constructor, before the sheet sits in a modal, so a missing
    // modal is normal here. Later calls carry an edited unit number into the modal's title.
    if (AppModal* modal = AppModal::containing(this))
        modal->setTitle(title());
}

// Throws away the old sections and builds new ones from the loaded data, top to bottom in the
// order of the calls. The debt, charge and movement sections dereference the statement, so this
// must run only once a load has supplied one.
void UnitDetailSheet::showSections()
{
    while (QLayoutItem* item = m_sectionColumn->takeAt(0)) {
        // A layout item does not own its widget, so both are deleted. Deleting the item alone
        // would leave the old section visible under the new ones.
        delete item->widget();
        delete item;
    }
    m_sectionColumn->addWidget(peopleSection());
    m_sectionColumn->addWidget(debtSection());
    m_sectionColumn->addWidget(openChargesSection());
    m_sectionColumn->addWidget(movementsSection());
    m_sectionColumn->addWidget(requestsSection());
}

// Lists the unit's owners and occupants, one row per relation. A unit that isn't in the loaded
// directory is treated like one without people and gets the same hint to add someone.
QWidget* UnitDetailSheet::peopleSection()
{
    QWidget* people = list(u"sheetPeople"_s);
    const std::optional<UnitDirectoryModel> known = entry();
    const QList<rules::PersonRow> rows =
        known ? rules::personRows(known->owners, known->occupants) : QList<rules::PersonRow>();
    if (rows.isEmpty()) {
        auto* none =
            makeTokenLabel(u"Bu daireye henüz kimse bağlanmamış. \"Ev sahibi ekle\" veya \"Kiracı "
                           u"ekle\" ile kişi kaydedebilirsiniz."_s,
                           {.role = TokenLabel::Role::Muted,
                            .size = 13,
                            .weight = QFont::Normal,
                            .name = u"sheetNoPeople"_s});
        none->setWordWrap(true);
        people->layout()->addWidget(none);
    }
    for (const rules::PersonRow& row : rows) {
        // The row is named after the relation, while its button opens the person: two different
        // ids, not to be swapped.
        QHBoxLayout* line = rowOf(people, u"sheetPerson-"_s + row.relation.relationId);
        line->addWidget(new MaterialIconView(row.occupant ? u"person"_s : u"key"_s, 20,
                                             TokenLabel::Role::Secondary));
        line->addWidget(makeTokenLabel(row.relation.fullName, {.role = TokenLabel::Role::Primary,
                                                               .size = 14,
                                                               .weight = QFont::Bold,
                                                               .name = u"personName"_s,
                                                               .anyWidth = true,
                                                               .wholeTextTip = true}),
                        1);
        auto* chip = new StatusChip(rules::relationChipText(row.relation));
        chip->setObjectName(u"relationChip"_s);
        line->addWidget(chip);
        auto* open = new TextButton(QString(), TextButton::Tone::Accent);
        open->setObjectName(u"openPerson"_s);
        open->setIconName(u"folder_shared"_s);
        open->setToolTip(u"Kişi dosyasını aç"_s);
        open->setAccessibleName(u"Kişi dosyasını aç"_s);
        connect(open, &TextButton::clicked, this,
                [this, id = row.relation.personId] { openPerson(id); });
        line->addWidget(open);
    }
    return new AppModalSection(u"groups"_s, u"Kimler bağlı?"_s,
                               u"Ev sahibi ve bu dairede yaşayan kişiler."_s, people);
}

// Sums up the account in three cards: balance, overdue amount and number of open charges. The
// statement is only borrowed from the load while the cards are built; they receive finished texts.
QWidget* UnitDetailSheet::debtSection()
{
    const UnitStatementModel& statement = *m_load.value().statement;
    auto* cards = new QWidget;
    cards->setObjectName(u"sheetDebt"_s);
    auto* wrap = new WrapLayout(12, Qt::AlignLeft, cards);
    wrap->setContentsMargins(0, 0, 0, 0);
    // The card shows the size of the balance and leaves its direction to the label, which is
    // chosen from the signed value. A balance of -150 therefore appears as 150 under the label for
    // a negative balance.
    const Money unsigned_ = statement.balance < Money() ? -statement.balance : statement.balance;
    const auto card = [cards, wrap](const QString& label, const QString& value, const QString& icon,
                                    const QString& name) {
        auto* metric = new TenantMetricCard(label, value, icon, kMetricWidth, cards);
        metric->setObjectName(name);
        wrap->addWidget(metric);
    };
    card(rules::balanceCardLabel(statement.balance), unsigned_.toDisplayText(),
         u"account_balance_wallet"_s, u"sheetBalance"_s);
    card(u"Vadesi geçmiş"_s, statement.overdueAmount.toDisplayText(), u"schedule"_s,
         u"sheetOverdue"_s);
    card(u"Açık borç kalemi"_s, QString::number(statement.openCharges.size()), u"receipt_long"_s,
         u"sheetOpenCount"_s);
    return new AppModalSection(u"account_balance"_s, u"Borç durumu"_s,
                               u"Bu dairenin güncel hesabı."_s, cards);
}

// Shows each open charge with its description, due day and remaining amount, in the statement's
// order. An empty list gives a single line of text instead of rows.
QWidget* UnitDetailSheet::openChargesSection()
{
    QWidget* charges = list(u"sheetOpenCharges"_s);
    const QList<OpenChargeModel>& open = m_load.value().statement->openCharges;
    if (open.isEmpty())
        charges->layout()->addWidget(
            makeTokenLabel(u"Ödenmemiş borç yok."_s, {.role = TokenLabel::Role::Muted,
                                                      .size = 13,
                                                      .weight = QFont::Normal,
                                                      .name = u"sheetNoOpenCharges"_s}));
    for (const OpenChargeModel& charge : open) {
        QHBoxLayout* line = rowOf(charges, u"sheetOpenCharge-"_s + charge.id);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(makeTokenLabel(charge.description, {.role = TokenLabel::Role::Primary,
                                                             .size = 14,
                                                             .weight = QFont::Bold,
                                                             .name = u"chargeDescription"_s,
                                                             .anyWidth = true,
                                                             .wholeTextTip = true}));
        texts->addWidget(makeTokenLabel(
            charge.dueAt ? u"Son ödeme "_s + formatDay(charge.dueAt) : u"Vade yok"_s,
            {.role = charge.isOverdue ? TokenLabel::Role::Accent : TokenLabel::Role::Muted,
             .size = 12,
             .weight = QFont::Normal,
             .name = u"chargeDue"_s}));
        line->addLayout(texts, 1);
        // The paid part appears only after a partial payment. With 200 paid and 300 open, the row
        // shows 200 as "ödendi" and then 300; both figures come from the model and nothing is
        // subtracted here.
        if (charge.paidAmount > Money())
            line->addWidget(makeTokenLabel(charge.paidAmount.toDisplayText() + u" ödendi"_s,
                                           {.role = TokenLabel::Role::Muted,
                                            .size = 12,
                                            .weight = QFont::Normal,
                                            .name = u"chargePaid"_s}));
        line->addWidget(
            makeTokenLabel(charge.openAmount.toDisplayText(), {.role = TokenLabel::Role::Accent,
                                                               .size = 15,
                                                               .weight = QFont::Black,
                                                               .name = u"chargeOpen"_s}));
    }
    return new AppModalSection(u"pending_actions"_s, u"Ödenmemiş borçlar"_s,
                               u"Hangi borç ne kadar açık kaldı."_s, charges);
}

// Shows the statement lines that recentLines() selects, each with an arrow, description, time and
// amount. The sign of a line's amount decides its arrow and its colour.
QWidget* UnitDetailSheet::movementsSection()
{
    QWidget* movements = list(u"sheetMovements"_s);
    const QList<StatementLineModel> recent = rules::recentLines(m_load.value().statement->lines);
    if (recent.isEmpty())
        movements->layout()->addWidget(
            makeTokenLabel(u"Henüz hareket yok."_s, {.role = TokenLabel::Role::Muted,
                                                     .size = 13,
                                                     .weight = QFont::Normal,
                                                     .name = u"sheetNoMovements"_s}));
    for (const StatementLineModel& movement : recent) {
        QHBoxLayout* line = rowOf(movements, u"sheetMovement-"_s + movement.id);
        // Zero counts as a charge here, so a line of 0 gets the "north_east" arrow. A line of -250
        // gets "south_west" and is shown as 250.
        const bool charge = movement.amount >= Money();
        // The arrow and the amount in the balance's colours, as the resident's statement shows
        // the same lines: a charge in the accent, a payment in the fixed green, each in its shade
        // that reads on the sheet.
        const Money amount = movement.amount;
        auto* arrow = new MaterialIconView(charge ? u"north_east"_s : u"south_west"_s, 20,
                                           TokenLabel::Role::Accent);
        arrow->setObjectName(u"movementArrow"_s);
        // The ink function is kept by the icon and called later, so it holds its own copy of the
        // amount; a reference to the loop's movement would dangle once this function returns.
        arrow->setInk(
            [amount](const QWidget* icon) { return statusToneColor(icon, balanceTone(amount)); });
        line->addWidget(arrow);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(makeTokenLabel(movement.description, {.role = TokenLabel::Role::Primary,
                                                               .size = 14,
                                                               .weight = QFont::Normal,
                                                               .name = u"movementDescription"_s,
                                                               .anyWidth = true,
                                                               .wholeTextTip = true}));
        texts->addWidget(
            makeTokenLabel(formatDayTime(movement.occurredAt), {.role = TokenLabel::Role::Muted,
                                                                .size = 12,
                                                                .weight = QFont::Normal,
                                                                .name = u"movementTime"_s}));
        line->addLayout(texts, 1);
        // The amount without its sign: the arrow and the colour say which way it went.
        line->addWidget(makeTokenLabel(
            (charge ? amount : -amount).toDisplayText(),
            {.size = 14,
             .weight = QFont::Bold,
             .name = u"movementAmount"_s,
             .ink = [amount](const QWidget* label) { return balanceColor(label, amount); }}));
    }
    return new AppModalSection(u"swap_vert"_s, u"Son hareketler"_s,
                               u"Borçlandırma ve ödemeler, en yenisi üstte."_s, movements);
}

// Lists the service requests that shownRequests() keeps, each with a status chip. The empty text
// depends on that selection and not on the raw list from the load.
QWidget* UnitDetailSheet::requestsSection()
{
    QWidget* requests = list(u"sheetRequests"_s);
    const QList<ServiceRequestModel> shown = rules::shownRequests(m_load.value().requests);
    if (shown.isEmpty())
        requests->layout()->addWidget(
            makeTokenLabel(u"Bu daireden açılmış talep yok."_s, {.role = TokenLabel::Role::Muted,
                                                                 .size = 13,
                                                                 .weight = QFont::Normal,
                                                                 .name = u"sheetNoRequests"_s}));
    for (const ServiceRequestModel& request : shown) {
        QHBoxLayout* line = rowOf(requests, u"sheetRequest-"_s + request.id);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(makeTokenLabel(request.title, {.role = TokenLabel::Role::Primary,
                                                        .size = 14,
                                                        .weight = QFont::Bold,
                                                        .name = u"requestTitle"_s,
                                                        .anyWidth = true,
                                                        .wholeTextTip = true}));
        auto* detail = makeTokenLabel(rules::requestLine(request), {.role = TokenLabel::Role::Muted,
                                                                    .size = 12,
                                                                    .weight = QFont::Normal,
                                                                    .name = u"requestDetail"_s});
        // The detail line may wrap over several lines, whereas the title above it stays on one and
        // offers its whole text as a tip.
        detail->setWordWrap(true);
        texts->addWidget(detail);
        line->addLayout(texts, 1);
        auto* status = new StatusChip(rules::requestStatusLabel(request.status),
                                      rules::requestStatusTone(request.status));
        status->setObjectName(u"requestStatus"_s);
        line->addWidget(status);
    }
    return new AppModalSection(u"build"_s, u"Talepler ve arızalar"_s,
                               u"Bu daireden açılan kayıtlar."_s, requests);
}

// The common end of the actions that open a dialog: edit, add, person, statement and charge. True
// means something was saved; false, as from a cancelled dialog, leaves the sheet as it is without
// another load.
void UnitDetailSheet::afterAction(QFuture<bool> saved)
{
    whenDone(
        std::move(saved), this,
        [this](bool changed) {
            if (!changed)
                return;
            // Once set, this stays set for the sheet's lifetime: a later dialog that is cancelled
            // doesn't undo an earlier save.
            m_changed = true;
            // The handler's own parameter is also called changed and hides the signal, hence the
            // explicit this. The signal goes out before the reload, so the save is on record even
            // if the sheet is closed while loading or the reload fails.
            emit this->changed();
            reload();
        },
        [this](std::exception_ptr error) { fail(error); });
}

// Turns the failure into a message and lets show() put it in the sections' place. The loaded data
// is kept, and the sections return with the next reload(), which a later successful action starts.
void UnitDetailSheet::fail(const std::exception_ptr& error)
{
    m_actionError = tenantApiMessage(error);
    show();
}

// The dialog needs the unit's directory entry, so a press before that entry is loaded does
// nothing.
void UnitDetailSheet::editUnit()
{
    if (const std::optional<UnitDirectoryModel> known = entry())
        afterAction(showUnitEditDialog(this, m_properties, *known));
}

// Serves both add buttons: owner selects between an owner and a tenant. The form is offered this
// unit alone, as a list of one.
void UnitDetailSheet::addResident(bool owner)
{
    const std::optional<UnitDirectoryModel> known = entry();
    if (!known)
        return;
    afterAction(
        showResidentForm(this, m_properties, {*known}, owner, m_clock)
            .then([](const std::optional<ResidentCreated>& added) { return added.has_value(); }));
}

// Reads the people first, because a row knows only the relation and the dialog needs the full
// person record. The record is then looked up by id in that fresh list.
void UnitDetailSheet::openPerson(const QString& personId)
{
    // A second press before the read returns would open a second dialog over the first.
    if (m_readingForDialog)
        return;
    // chargeUnit() shares this flag, so a pending read for either dialog also holds off the other.
    m_readingForDialog = true;
    whenDone(
        m_properties.listPeople(), this,
        [this, personId](const QList<PersonModel>& people) {
            // Cleared before the dialog opens, and in the failure handler as well; if either were
            // left out, both this action and the charge would ignore presses from then on.
            m_readingForDialog = false;
            for (const PersonModel& person : people) {
                if (person.id == personId) {
                    afterAction(showPersonDetail(this, m_properties, person, m_load.value().units,
                                                 m_clock));
                    return;
                }
            }
        },
        [this](std::exception_ptr error) {
            m_readingForDialog = false;
            fail(error);
        });
}

// Works from the unit id and the cash accounts given at construction, so it can open before the
// sheet's own data has arrived.
void UnitDetailSheet::openStatement()
{
    afterAction(showUnitStatementDialog(this, m_dues, m_balance.unitId, m_cashAccounts, m_clock));
}

// The charge form needs the whole property, while the balance holds only its id. The property list
// is therefore read first, under the same guard as openPerson(), and searched for that id.
void UnitDetailSheet::chargeUnit()
{
    if (m_readingForDialog)
        return;
    m_readingForDialog = true;
    whenDone(
        m_properties.listProperties(), this,
        [this](const QList<ManagedPropertyModel>& properties) {
            m_readingForDialog = false;
            for (const ManagedPropertyModel& property : properties) {
                if (property.id == m_balance.propertyId) {
                    afterAction(showUnitChargeForm(this, property, m_dues, m_balance.unitId,
                                                   m_balance.unitNumber, nowOf(m_clock).date()));
                    return;
                }
            }
            // The unit's property is gone from the list (moved to the trash meanwhile): the
            // general message, as for a failure without a sheetText of the service's.
            fail(std::exception_ptr());
        },
        [this](std::exception_ptr error) {
            m_readingForDialog = false;
            fail(error);
        });
}

// Opens the sheet in a modal and completes with true if anything was saved while it was open. The
// constructor has already started the load by the time the modal is put together, so the title
// passed here may still use the balance's unit number; show() updates it later.
QFuture<bool> showUnitDetailSheet(QWidget* context, const QList<CashAccountModel>& cashAccounts,
                                  DuesRepository dues, OperationsRepository operations,
                                  PropertyRepository properties, const UnitBalanceModel& balance,
                                  Clock clock)
{
    auto* sheet = new UnitDetailSheet(cashAccounts, std::move(dues), std::move(operations),
                                      std::move(properties), balance, std::move(clock));
    // What the sheet saved outlives it: a sheet closed beside it or with Esc after a change
    // still makes its opener load again.
    auto changed = std::make_shared<bool>(false);
    QObject::connect(sheet, &UnitDetailSheet::changed, sheet, [changed] { *changed = true; });
    return AppModal::show<bool>(context, {.icon = u"door_front"_s,
                                          .title = sheet->title(),
                                          .subtitle = sheet->subtitle(),
                                          .body = sheet,
                                          .actions = sheet->actions(),
                                          .maxWidth = UnitDetailSheet::kMaxWidth,
                                          .closeButton = false})
        .then([changed](const std::optional<bool>&) { return *changed; });
}

} // namespace velmora

#include "moc_unit_detail_sheet.cpp"
