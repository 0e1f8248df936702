/*
 * Shows the charge runs of one property or block and lets the user start, inspect and reverse
 * them. Binding creates the repositories for the current arguments and starts a load; the load
 * calls back into show(), which updates the frame and refills the widgets only when the loaded
 * data has a new version. Table rows keep the order of the loaded runs, so a row number from the
 * table is an index into them. After a run is applied or reversed, the opener is told and the page
 * loads again.
 */
#include "features/tenant/dues/presentation/dues_page.h"

#include "core/async/guarded.h"
#include "features/tenant/dues/domain/charge_run_rules.h"
#include "features/tenant/dues/domain/dues_labels.h"
#include "features/tenant/dues/presentation/charge_run_details_dialog.h"
#include "features/tenant/dues/presentation/charge_run_form.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/format/date_formats.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/kit/tenant_section.h"
#include "shared/kit/tenant_table.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/date_range_control.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/token_label.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace rules = charge_run_rules;

// The last of the eight columns, counted from 0. It has to match the position of the untitled
// column in runColumns() and of the cell runRow() appends last.
constexpr int kActionColumn = 7;

// The load found the company's properties but not the page's: the property was deleted or moved
// to the trash since the opener listed it.
class PropertyNotFound final : public std::exception {
public:
    const char* what() const noexcept override { return "property not found"; }
};

// Rethrows the stored error because its type can only be told apart in a catch clause. The missing
// property gets the page's own text, anything else the general one. The pointer must not be null.
QString loadMessage(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const PropertyNotFound&) {
        return DuesPage::kPropertyNotFound.toString();
    } catch (...) {
        return tenantApiMessage(error);
    }
}

// The order here must match the cells of runRow(), which are placed by position.
QList<TenantTableColumn> runColumns()
{
    return {{.title = u"Başlık"_s, .width = 200},
            {.title = u"Dönem"_s},
            {.title = u"Yöntem"_s, .width = 190},
            {.title = u"Bölüm"_s},
            {.title = u"Toplam"_s},
            {.title = u"Vade"_s},
            {.title = u"Durum"_s},
            {.title = QString()}};
}

// Builds the seven data cells, then the action cell, whose kind depends on the run's state.
TenantTableRow runRow(const ChargeBatchModel& run, bool mayReverse)
{
    TenantTableRow row{
        {.text = run.title, .weight = QFont::ExtraBold},
        {.text = run.periodLabel()},
        {.text = chargeBasisLabel(run.basis), .tone = StatusTone::neutral},
        {.text = QString::number(run.unitCount)},
        {.text = run.totalAmount.toDisplayText(), .weight = QFont::Bold},
        {.text = formatDay(run.dueAt)},
        run.isReversed()
            ? TenantTableCell{.text = u"İptal edildi"_s, .tone = StatusTone::danger, .chip = true}
            : TenantTableCell{.text = u"Uygulandı"_s, .tone = StatusTone::positive, .chip = true},
    };
    // A reversed run has no action left; its last cell is an icon whose tooltip is the reason, or
    // empty when none was stored.
    if (run.isReversed()) {
        row.append({.icon = u"info_outline"_s, .toolTip = run.reversalReason.value_or(QString())});
    } else {
        // With mayReverse false the action stays visible but disabled.
        row.append(
            {.text = u"İptal et"_s, .icon = u"undo"_s, .action = true, .enabled = mayReverse});
    }
    return row;
}

} // namespace

// Creates all widgets first and calls bind() last, because the load's callback reaches show(),
// which uses the frame, table and labels made here.
DuesPage::DuesPage(const Arguments& arguments, const PageContext& context, QWidget* parent)
    : QWidget(parent)
    , m_arguments(arguments)
    , m_context(context)
    , m_load(
          this, [this] { show(); }, loadMessage)
{
    setObjectName(u"duesPage"_s);
    m_frame = new TenantPageFrame(
        {.title = kTitle.toString(),
         .subtitle = u"Seçili kapsamı borçlandırın; dönemleri ve ödemeleri takip edin."_s,
         .actionLabel = u"Borçlandırma yap"_s,
         .actionIcon = u"playlist_add"_s,
         .onAction = [this] { openChargeRun(); },
         .onRefresh = [this] { reload(); }},
        this);

    auto* picker = new GlassSurface(14, 18);
    picker->setObjectName(u"duesPropertyPicker"_s);
    m_propertyField = new AppDropdownFormField(u"Site / apartman"_s);
    m_propertyField->setObjectName(u"duesPropertyField"_s);
    // The page shows the property it was opened for; it cannot be changed here.
    m_propertyField->setEnabled(false);
    picker->setContent(m_propertyField);
    m_frame->addBlock(picker);
    m_frame->setEmptyState(
        new TenantEmptyState(u"apartment"_s, u"Önce bir site veya apartman kurun"_s,
                             u"Aidat tanımlamak için Yapılar sayfasından bir yapı oluşturun."_s));

    m_content = new QWidget();
    m_content->setObjectName(u"duesContent"_s);
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(TenantPageFrame::kSpacing);
    m_range = new DateRangeControl(u"Borçlandırma işlem tarihi"_s, std::nullopt, m_content);
    // Clearing the range sets m_days to none, and the next load then asks for runs without date
    // limits.
    connect(m_range, &DateRangeControl::changed, this,
            [this](const std::optional<DateRange>& days) {
                m_days = days;
                reload();
            });
    column->addWidget(m_range);
    m_scope = new TokenLabel({}, TokenLabel::Role::Secondary, 13.5, QFont::DemiBold, m_content);
    m_scope->setObjectName(u"duesScopeLine"_s);
    // The line contains property and block names, so markup characters in a name are shown as
    // typed.
    m_scope->setTextFormat(Qt::PlainText);
    m_scope->setWordWrap(true);
    column->addWidget(m_scope);

    auto* history = new QWidget();
    auto* historyColumn = new QVBoxLayout(history);
    historyColumn->setContentsMargins(0, 0, 0, 0);
    // The text and the table share the section; showData() makes exactly one of them visible.
    m_noRuns = new TokenLabel(u"Henüz borçlandırma yapılmadı."_s, TokenLabel::Role::Muted, 14,
                              QFont::Normal, history);
    m_noRuns->setObjectName(u"noRunsText"_s);
    historyColumn->addWidget(m_noRuns);
    m_table = new TenantTable(runColumns(), {}, history);
    m_table->setObjectName(u"chargeRunTable"_s);
    connect(m_table, &TenantTable::rowClicked, this, &DuesPage::openDetails);
    connect(m_table, &TenantTable::rowActivated, this, &DuesPage::openDetails);
    // Actions from any column other than the last are ignored.
    connect(m_table, &TenantTable::actionTriggered, this, [this](int row, int column) {
        if (column == kActionColumn)
            reverse(row);
    });
    historyColumn->addWidget(m_table);
    auto* section = new TenantSection(
        u"Borçlandırma geçmişi"_s,
        u"Seçili aralıkta son 200 işlem. Satıra basarak dairelerin ödeme durumunu görün. Site "
        u"genelindeki işlemlerin toplamı tüm siteye aittir; detay seçili bloğu gösterir."_s,
        history, nullptr, m_content);
    section->setObjectName(u"chargeRunHistory"_s);
    column->addWidget(section);
    m_frame->setContent(m_content);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_frame);

    bind();
}

// The comparison has to come before the assignment, or it would compare the new arguments with
// themselves. If only the callback differs, the loaded data stays and the next change calls the
// new callback.
void DuesPage::setArguments(const Arguments& arguments)
{
    const bool same = arguments.showsSameAs(m_arguments);
    m_arguments = arguments;
    if (!same)
        bind();
}

// Both repositories are replaced before fetch() uses them, so the load runs for the new company.
// The chosen date range is not reset and also applies to the new property.
void DuesPage::bind()
{
    m_dues.emplace(m_arguments.scope, m_context.clock());
    m_properties.emplace(m_arguments.scope);
    // What was shown belongs to the page's former property.
    m_propertyField->clear();
    m_load.startAfresh(fetch());
}

void DuesPage::reload()
{
    m_load.start(fetch());
}

// Asks for the properties first and for the runs only once the page's property is among them. With
// three properties including the page's, one is kept and its runs are loaded; with three others
// the load fails as PropertyNotFound; with none it ends with empty data and no request for runs.
QFuture<DuesPage::Data> DuesPage::fetch()
{
    // The continuations work on copies of the repository and filter and never on the page, so a
    // bind() during a load cannot change what that load asks for.
    DuesRepository dues = *m_dues;
    ChargeRunFilter filter{.propertyId = m_arguments.propertyId,
                           .blockId = m_arguments.blockId,
                           .startsAt = std::nullopt,
                           .endsAt = std::nullopt};
    // Both limits are set together from the chosen days, or both stay unset.
    if (m_days) {
        const rules::InstantRange instants = rules::instantRange(*m_days);
        filter.startsAt = instants.startsAt;
        filter.endsAt = instants.endsAt;
    }
    return m_properties->listProperties()
        .then([dues, filter](QList<ManagedPropertyModel> all) mutable {
            // Moving an entry out leaves its emptied object in `all`, so the size of `all` still
            // tells below whether the company has any property.
            QList<ManagedPropertyModel> kept;
            for (ManagedPropertyModel& property : all) {
                if (property.id == *filter.propertyId)
                    kept.append(std::move(property));
            }
            // A company without any property is empty; one without the page's property has
            // lost it since the opener listed it.
            if (kept.isEmpty() && !all.isEmpty())
                throw PropertyNotFound();
            // Wrapped in a finished future because the other branch returns a future too; unwrap()
            // then flattens the nested result.
            if (kept.isEmpty())
                return QtFuture::makeReadyFuture(Data{});
            return dues.listChargeRuns(filter).then([kept](QList<ChargeBatchModel> runs) {
                return Data{kept, std::move(runs)};
            });
        })
        .unwrap();
}

// Compares with the current arguments, so data loaded for a different property gives nothing.
std::optional<ManagedPropertyModel> DuesPage::property() const
{
    for (const ManagedPropertyModel& property : m_load.value().properties) {
        if (property.id == m_arguments.propertyId)
            return property;
    }
    return std::nullopt;
}

void DuesPage::show()
{
    // Nothing of the history shows, and no run is offered, before the page's property was
    // found; a company without any property shows the empty state.
    m_frame->showLoadOfPart(m_load, property().has_value());
    // show() can run without new data; comparing versions avoids rebuilding the table rows each
    // time.
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        showData();
    }
}

// Refills the property field, the scope line and the table from the loaded data. It has to cope
// with a property that was not found, in which case the names stay empty.
void DuesPage::showData()
{
    const Data& data = m_load.value();
    m_propertyField->clear();
    for (const ManagedPropertyModel& property : data.properties)
        m_propertyField->addOption(property.name, property.id);
    m_propertyField->setValue(std::optional(m_arguments.propertyId));

    const std::optional<ManagedPropertyModel> shown = property();
    const QString name = shown ? shown->name : QString();
    // Reads "Kapsam: Gül Sitesi / A Blok" for a block and "Kapsam: Gül Sitesi · Tüm bağımsız
    // bölümler" for the whole property.
    if (m_arguments.blockId) {
        const QString block = shown ? rules::blockName(*shown, *m_arguments.blockId) : QString();
        m_scope->setText(u"Kapsam: "_s + name + u" / "_s + block);
    } else {
        m_scope->setText(u"Kapsam: "_s + name + u" · Tüm bağımsız bölümler"_s);
    }

    QList<TenantTableRow> rows;
    // Only a run of the whole property is reversed: a block's view shows a share of it.
    const bool mayReverse = !m_arguments.blockId.has_value();
    // Rows must keep the order of the runs: openDetails() and reverse() use the row number as an
    // index, so sorting only the rows would open or reverse another run.
    for (const ChargeBatchModel& run : data.runs)
        rows.append(runRow(run, mayReverse));
    m_table->setRows(std::move(rows));
    m_table->setVisible(!data.runs.isEmpty());
    m_noRuns->setVisible(data.runs.isEmpty());
}

// Follows each applied or reversed run. The callback is optional, and calling an empty
// std::function would throw.
void DuesPage::changed()
{
    if (m_arguments.onChanged)
        m_arguments.onChanged();
    reload();
}

// Does nothing until a load has found the property, because the dialog needs its full record. The
// page reloads only if a run was applied; leaving the dialog or a failure changes nothing here.
void DuesPage::openChargeRun()
{
    const std::optional<ManagedPropertyModel> shown = property();
    if (!shown)
        return;
    whenDone(
        showChargeRunDialog(this, *m_dues,
                            {.property = *shown,
                             .blockId = m_arguments.blockId,
                             .unitId = std::nullopt,
                             .unitNumber = {}},
                            m_context.now().date()),
        this,
        [this](bool applied) {
            if (applied)
                changed();
        },
        [](const std::exception_ptr&) {});
}

// The block goes along so that the details are limited to it. A row outside the loaded runs is
// ignored.
void DuesPage::openDetails(int row)
{
    const QList<ChargeBatchModel>& runs = m_load.value().runs;
    if (row < 0 || row >= runs.size())
        return;
    showChargeRunDetails(this, *m_dues, runs.at(row), m_arguments.blockId);
}

// Asks for a reason, checks it and only then sends the reversal. The conditions of the disabled
// action are checked again because this method is public and can be called with any row.
void DuesPage::reverse(int row)
{
    const QList<ChargeBatchModel>& runs = m_load.value().runs;
    if (m_arguments.blockId || row < 0 || row >= runs.size() || runs.at(row).isReversed())
        return;
    const ChargeBatchModel run = runs.at(row);
    // The company asked about, even if another one is shown by the time the user answers.
    DuesRepository dues = *m_dues;
    // The callback keeps the run's id and not its row, since a reload while the question is open
    // may put another run in that row.
    whenDone(
        askReversalReason(this, run), this,
        [this, dues, id = run.id](const std::optional<QString>& reason) mutable {
            // No reason means the question was left, so nothing is sent.
            if (!reason)
                return;
            // A short reason ends the attempt with a message; the user has to start the reversal
            // again.
            if (!rules::isReversalReasonLongEnough(*reason)) {
                m_context.showSnack(kReasonTooShort.toString(),
                                    {.kind = SnackBarKind::Error, .durationMs = 4000});
                return;
            }
            // Success tells the opener and reloads; a failure shows its message and leaves the
            // table as it was.
            whenDone(
                dues.reverseChargeRun(id, *reason), this,
                [this](const ChargeBatchModel&) { changed(); },
                [this](const std::exception_ptr& error) {
                    m_context.showSnack(tenantApiMessage(error), {.kind = SnackBarKind::Error});
                });
        },
        [](const std::exception_ptr&) {});
}

} // namespace velmora

#include "moc_dues_page.cpp"
