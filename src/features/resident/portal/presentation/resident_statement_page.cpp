/*
 * Shows the account statement of one unit at a time: its balance, open charges and movements.
 * m_selected decides which; the picker or setArguments() changes it and reload() then reads that
 * unit's statement. m_load answers through redraw(), which rebuilds the content for a newly loaded
 * statement and passes the load's state to the frame. With no units nothing is selected and the
 * load is cleared, and a refresh may then go to the portal instead of the statement.
 */
#include "features/resident/portal/presentation/resident_statement_page.h"

#include "features/resident/portal/domain/resident_portal.h"
#include "features/resident/portal/domain/resident_portal_rules.h"
#include "features/resident/portal/presentation/resident_balance_card.h"
#include "features/resident/portal/presentation/resident_layouts.h"
#include "shared/format/date_formats.h"
#include "shared/kit/balance_text.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/status_tone_color.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace rules = resident_portal_rules;

namespace {

// Keeps the order of the units. setArguments() compares two of these lists, so the same units in
// another order count as a change and refill the picker.
QStringList residentUnitIds(const QList<ResidentUnitModel>& units)
{
    QStringList ids;
    for (const auto& unit : units)
        ids.append(unit.unitId);
    return ids;
}

// Gives the open charges and the movements the same frame: a surface with its title already in
// place. Callers fetch the panel's layout again and append their rows below that title, relying on
// it being a QVBoxLayout.
GlassSurface* residentStatementPanel(const QString& objectName, const QString& title,
                                     QWidget* parent)
{
    auto* panel = new GlassSurface(18, 20, parent);
    panel->setObjectName(objectName);
    auto* column = static_cast<QVBoxLayout*>(panel->layout());
    column->setSpacing(12);
    column->addWidget(new TokenLabel(title, TokenLabel::Role::Primary, 16, QFont::Bold, panel));
    return panel;
}

} // namespace

ResidentStatementPage::ResidentStatementPage(const Arguments& arguments, const PageContext& context,
                                             QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_repository(arguments.scope, [context] { return context.now(); })
    , m_units(arguments.units)
    , m_portalLoading(arguments.portalLoading)
    , m_portalError(arguments.portalError)
    , m_portal(context.find<ResidentPortal>().get())
    , m_load(this, [this] { redraw(); })
{
    setObjectName(u"residentStatementPage"_s);
    m_frame = new TenantPageFrame({.title = u"Hesap özetim"_s,
                                   .subtitle = u"Borçlarınız, ödemeleriniz ve güncel bakiyeniz."_s,
                                   .onRefresh = [this] { refresh(); },
                                   .refreshWhileLoading = true},
                                  this);
    m_pickerPanel = new GlassSurface(14, 18);
    m_pickerPanel->setObjectName(u"residentUnitPickerPanel"_s);
    m_picker = new AppDropdownFormField(u"Bağımsız bölüm"_s, m_pickerPanel);
    m_picker->setObjectName(u"residentUnitPicker"_s);
    m_pickerPanel->layout()->addWidget(m_picker);
    connect(m_picker, &AppDropdownFormField::valueChosen, this,
            [this](const QVariant& value) { chooseUnit(value.toString()); });
    m_frame->addBlock(m_pickerPanel);
    m_content = new QWidget();
    m_content->setObjectName(u"residentStatementContent"_s);
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 24);
    column->setSpacing(16);
    m_frame->setContent(m_content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    // Calls refresh() just as the frame's own action does, so the key can also reach the portal
    // when there is no unit yet.
    auto* shortcut = new QShortcut(QKeySequence::Refresh, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, &ResidentStatementPage::refresh);

    // The order of these steps matters: the first unit is selected, fillPicker() shows that
    // selection and reload() reads it. Without units m_selected stays empty and reload() only
    // clears the load.
    if (!m_units.isEmpty())
        m_selected = m_units.first().unitId;
    fillPicker();
    reload();
}

// Takes over new units while keeping the resident's choice where possible. With B selected, new
// units B and C leave B in place and start no load, whereas A and C select A and load it. An empty
// list drops both the selection and the statement.
void ResidentStatementPage::setArguments(const Arguments& arguments)
{
    // Replaced first, so that a reload() further down reads with the new scope.
    m_repository = ResidentRepository(arguments.scope, m_context.clock());
    m_portalLoading = arguments.portalLoading;
    m_portalError = arguments.portalError;
    const bool sameUnits = residentUnitIds(arguments.units) == residentUnitIds(m_units);
    m_units = arguments.units;
    if (!sameUnits)
        fillPicker();
    if (m_units.isEmpty()) {
        // The statement of a unit the resident has left does not stay on screen.
        m_selected.reset();
        m_load.clear();
        // Called directly so that the frame is given the cleared load at once, as no reading
        // follows here that would report later.
        redraw();
        return;
    }
    if (!m_selected || !residentUnitIds(m_units).contains(*m_selected)) {
        m_selected = m_units.first().unitId;
        // fillPicker() ran above with the old selection, which the new units do not contain, so
        // the picker has to be set once more.
        m_picker->setValue(m_selected);
        reload();
    }
}

// Writes the choice back to the picker, so that it and m_selected agree whoever calls this, and
// then reads the statement of that unit.
void ResidentStatementPage::chooseUnit(const QString& unitId)
{
    m_selected = unitId;
    m_picker->setValue(m_selected);
    reload();
}

// Without a selection there is no unit to ask for, so the load is cleared and drawn instead of
// started.
void ResidentStatementPage::reload()
{
    if (!m_selected) {
        m_load.clear();
        redraw();
        return;
    }
    m_load.start(m_repository.statement(*m_selected));
}

// Picks what is worth reading again. While no unit is known because the portal is still loading or
// has failed, a statement cannot be asked for, so the portal is reloaded. Once a unit is selected
// its statement is read, even if the portal reports an error. With neither a unit nor a portal
// problem, reload() merely clears.
void ResidentStatementPage::refresh()
{
    if (!m_selected && (m_portalLoading || m_portalError)) {
        // The portal is looked up once in the constructor and may be null; the refresh then does
        // nothing.
        if (m_portal)
            m_portal->reload();
        return;
    }
    reload();
}

void ResidentStatementPage::fillPicker()
{
    // Keeps the picker quiet until the end of this method. A valueChosen sent during the refill
    // would reach chooseUnit(), change the selection and start a load nobody asked for.
    const QSignalBlocker quiet(m_picker);
    m_picker->clear();
    for (const ResidentUnitModel& unit : m_units)
        m_picker->addOption(rules::unitTitle(unit), unit.unitId);
    m_picker->setValue(m_selected);
    // One unit leaves nothing to choose, so the panel appears from two on. The picker is filled
    // either way and holds the selection even when hidden.
    m_pickerPanel->setVisible(m_units.size() >= 2);
}

void ResidentStatementPage::redraw()
{
    // Rebuilds only when the version has moved on, so a mere change of state keeps the widgets on
    // screen. A new version without a loaded value builds nothing, since value() is read only
    // after hasLoaded().
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        if (m_load.hasLoaded())
            showStatement(m_load.value());
    }
    // Without a unit there is nothing to read (the load is cleared): only the header shows,
    // whether the portal's units are on their way, its load failed or the resident has none.
    m_frame->showLoad(m_load);
}

// Replaces the whole content for one statement, from the balance at the top to the movements at
// the bottom, so nothing of the unit shown before is mixed in. The closing stretch takes the spare
// height and keeps short statements at the top.
void ResidentStatementPage::showStatement(const UnitStatementModel& statement)
{
    auto* column = static_cast<QVBoxLayout*>(m_content->layout());
    clearResidentLayout(column);
    // The title names the unit the statement is of, which after a failed switch is not the one
    // the picker shows.
    column->addWidget(new ResidentBalanceCard(statement.balance, statement.overdueAmount,
                                              rules::statementTitle(statement), std::nullopt,
                                              m_content));
    if (statement.privacyNote) {
        auto* privacy = new GlassSurface(14, 18, m_content);
        privacy->setObjectName(u"residentPrivacyNote"_s);
        auto* row = new QHBoxLayout();
        row->setSpacing(10);
        row->addWidget(new MaterialIconView(u"lock"_s, 18, TokenLabel::Role::Muted, privacy), 0,
                       Qt::AlignTop);
        auto* note = new TokenLabel(*statement.privacyNote, TokenLabel::Role::Muted, 12,
                                    QFont::Normal, privacy);
        note->setObjectName(u"residentPrivacyText"_s);
        note->setWordWrap(true);
        row->addWidget(note, 1);
        static_cast<QVBoxLayout*>(privacy->layout())->addLayout(row);
        column->addWidget(privacy);
    }
    // With no open charges the panel is left out altogether, while the movements panel is there in
    // each case and says itself when it is empty.
    if (!statement.openCharges.isEmpty())
        column->addWidget(openChargesPanel(statement));
    column->addWidget(movementsPanel(statement));
    column->addStretch(1);
}

// Adds one row for each open charge, in the order of the statement. The labels are given the panel
// as parent because a Qt layout only arranges widgets and does not own them.
QWidget* ResidentStatementPage::openChargesPanel(const UnitStatementModel& statement)
{
    GlassSurface* panel =
        residentStatementPanel(u"residentOpenCharges"_s, u"Ödenmemiş borçlarınız"_s, m_content);
    auto* column = static_cast<QVBoxLayout*>(panel->layout());
    for (const OpenChargeModel& charge : statement.openCharges) {
        auto* row = new QHBoxLayout();
        row->setSpacing(10);
        auto* texts = new QVBoxLayout();
        texts->setSpacing(2);
        auto* description = new TokenLabel(charge.description, TokenLabel::Role::Primary, 14,
                                           QFont::DemiBold, panel);
        description->setWordWrap(true);
        texts->addWidget(description);
        auto* due = new TokenLabel(rules::openChargeDueLine(charge), TokenLabel::Role::Muted, 12,
                                   QFont::Normal, panel);
        due->setObjectName(u"residentOpenChargeDue"_s);
        texts->addWidget(due);
        // The stretch gives the texts all the spare width, so the amount stays at the right edge
        // whether or not the overdue chip stands before it.
        row->addLayout(texts, 1);
        if (charge.isOverdue) {
            auto* late = new StatusChip(u"Gecikmiş"_s, StatusTone::danger, {}, panel);
            late->setObjectName(u"residentOpenChargeOverdue"_s);
            row->addWidget(late, 0, Qt::AlignVCenter);
        }
        auto* amount = new TokenLabel(charge.openAmount.toDisplayText(), TokenLabel::Role::Primary,
                                      15, QFont::Black, panel);
        amount->setObjectName(u"residentOpenChargeAmount"_s);
        row->addWidget(amount, 0, Qt::AlignVCenter);
        column->addLayout(row);
    }
    return panel;
}

QWidget* ResidentStatementPage::movementsPanel(const UnitStatementModel& statement)
{
    GlassSurface* panel =
        residentStatementPanel(u"residentMovements"_s, u"Hesap hareketleri"_s, m_content);
    auto* column = static_cast<QVBoxLayout*>(panel->layout());
    column->addWidget(new TokenLabel(u"En yeni hareket en üstte."_s, TokenLabel::Role::Muted, 12,
                                     QFont::Normal, panel));
    // Only adds the placeholder; the loop below then has no lines to go through, so no early
    // return is needed.
    if (statement.lines.isEmpty()) {
        auto* none = new TokenLabel(u"Henüz hareket yok."_s, TokenLabel::Role::Muted, 14,
                                    QFont::Normal, panel);
        none->setObjectName(u"residentNoMovements"_s);
        column->addWidget(none);
    }
    // The rows keep the order of statement.lines and nothing is sorted here, so the line above
    // that promises the newest first depends on the statement arriving that way.
    for (const StatementLineModel& line : statement.lines) {
        // One answer decides both the icon and the tint, so they cannot contradict each other:
        // true gives call_received in green, false gives call_made with an invalid QColor, which
        // stands for the theme's accent.
        const bool lowers = rules::lowersBalance(line.amount);
        auto* row = new QHBoxLayout();
        row->setSpacing(10);
        auto* arrow = new AccentIconTile(lowers ? u"call_received"_s : u"call_made"_s,
                                         {20, 0, 20, false}, panel);
        // The credit green, or the accent of the theme shown.
        arrow->setTint(lowers ? QColor::fromRgba(kPositiveToneRgb) : QColor(), 0);
        arrow->setObjectName(u"residentMovementArrow"_s);
        row->addWidget(arrow, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout();
        texts->setSpacing(2);
        auto* description =
            new TokenLabel(line.description, TokenLabel::Role::Primary, 14, QFont::Normal, panel);
        description->setObjectName(u"residentMovementDescription"_s);
        description->setWordWrap(true);
        texts->addWidget(description);
        texts->addWidget(new TokenLabel(formatDayTime(std::optional<QDateTime>(line.occurredAt)),
                                        TokenLabel::Role::Muted, 12, QFont::Normal, panel));
        row->addLayout(texts, 1);
        auto* figures = new QVBoxLayout();
        figures->setSpacing(2);
        // A payment lowers the balance (green), a charge raises it (the debt's colour).
        auto* amount =
            new BalanceText(line.amount, 14, QFont::Bold, panel, BalanceText::Form::Amount);
        amount->setObjectName(u"residentMovementAmount"_s);
        amount->setAlignment(Qt::AlignRight);
        figures->addWidget(amount);
        // The balance after each movement comes with the line and is not added up here, so leaving
        // out or reordering rows would not change the figures.
        auto* balance = new TokenLabel(u"Bakiye "_s + line.runningBalance.toDisplayText(),
                                       TokenLabel::Role::Muted, 12, QFont::Normal, panel);
        balance->setAlignment(Qt::AlignRight);
        figures->addWidget(balance);
        // Added without a stretch, so the column is only as wide as its figures need and the
        // description takes the rest.
        row->addLayout(figures);
        column->addLayout(row);
    }
    return panel;
}

} // namespace velmora

#include "moc_resident_statement_page.cpp"
