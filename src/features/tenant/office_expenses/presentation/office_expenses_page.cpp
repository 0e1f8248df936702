/*
 * Holds the office expenses page together: it keeps the chosen section, the archive flag, the
 * filters and the date range, loads the records and redraws the section from them. State that
 * takes part in a request (archive flag, range, company) leads to a new load, while a change of
 * section outside the archive or of an expense filter redraws from what is loaded. m_load reports
 * back through show(), which rebuilds the section and passes the load state to the frame.
 * Archiving and restoring go through mutate(), which loads again on success. bind() has to create
 * the repository before a fetch can use it.
 */
#include "features/tenant/office_expenses/presentation/office_expenses_page.h"

#include "core/async/futures.h"
#include "core/async/guarded.h"
#include "core/errors/decode_error.h"
#include "features/tenant/office_expenses/domain/office_expense_rules.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/format/date_formats.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/kit/tenant_page_header.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/date_range_picker.h"
#include "shared/widgets/outlined_button.h"
#include "shared/widgets/segmented_control.h"
#include "shared/widgets/sideways_scroll_row.h"
#include "shared/widgets/wrap_layout.h"

#include <array>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Ties a section to its texts, the kind of record its dialog creates and the repository path used
// to archive and restore its records.
struct OfficeSectionEntry {
    QString label;
    QString icon;
    QString createLabel;
    CompanyRecordKind kind;
    OperationsSection path;
};

// Rows are looked up by the numeric value of Section and also give the order of the segments, so
// the table and the enum must change together. The overview's row carries Asset values merely to
// fill the fields; createForSection() returns before reading them.
const std::array<OfficeSectionEntry, 7>& officeSectionTable()
{
    static const std::array<OfficeSectionEntry, 7> table{{
        {u"Genel görünüm"_s,
         u"dashboard"_s,
         {},
         CompanyRecordKind::Asset,
         OperationsSection::Assets},
        {u"Ofisler"_s, u"apartment"_s, u"Ofis ekle"_s, CompanyRecordKind::Office,
         OperationsSection::Offices},
        {u"Abonelikler"_s, u"receipt_long"_s, u"Abonelik ekle"_s, CompanyRecordKind::Subscription,
         OperationsSection::Subscriptions},
        {u"Araçlar"_s, u"directions_car"_s, u"Araç ekle"_s, CompanyRecordKind::Vehicle,
         OperationsSection::Vehicles},
        {u"Giderler"_s, u"payments"_s, u"Gider ekle"_s, CompanyRecordKind::Expense,
         OperationsSection::Expenses},
        {u"Tedarikçiler"_s, u"storefront"_s, u"Tedarikçi ekle"_s, CompanyRecordKind::Vendor,
         OperationsSection::Vendors},
        {u"Demirbaşlar"_s, u"inventory_2"_s, u"Demirbaş ekle"_s, CompanyRecordKind::Asset,
         OperationsSection::Assets},
    }};
    return table;
}

} // namespace

// Builds the parts that stay for the page's lifetime: frame, section control, filter bar and an
// empty section column. What depends on loaded data is put in later by rebuild().
OfficeExpensesPage::OfficeExpensesPage(const Arguments& arguments, const PageContext& context,
                                       QWidget* parent)
    : QWidget(parent)
    , m_arguments(arguments)
    , m_context(context)
    , m_load(this, [this] { show(); })
{
    setObjectName(u"officeExpensesPage"_s);
    m_archiveChip = new ChoicePill(u"Arşiv"_s, ChoicePill::Kind::Archive);
    m_archiveChip->setObjectName(u"officeArchiveChip"_s);
    connect(m_archiveChip, &ChoicePill::clicked, this, [this] { setArchiveShown(!m_archive); });
    m_frame = new TenantPageFrame(
        {.title = u"Ofis giderleri"_s,
         .subtitle = u"Şirketin ofis, abonelik, araç, tedarikçi ve demirbaş giderlerini "
                     u"gelirlerden bağımsız yönetin."_s,
         .actionLabel = u"Ofis ekle"_s,
         .actionIcon = u"add"_s,
         .onAction = [this] { createForSection(); },
         .actionNeeds = ActionNeeds::Company,
         .onRefresh = [this] { reload(); },
         .trailing = m_archiveChip,
         .trailingNeeds = ActionNeeds::Company},
        this);

    QStringList labels;
    QStringList icons;
    for (const OfficeSectionEntry& entry : officeSectionTable()) {
        labels << entry.label;
        icons << entry.icon;
    }
    m_sections = new SegmentedControl(labels, icons);
    m_sections->setObjectName(u"officeSections"_s);
    // The control reports a segment's index, which equals the Section value because the labels
    // were added in table order.
    connect(m_sections, &SegmentedControl::chosen, this, &OfficeExpensesPage::showSection);
    auto* sectionRow = new SidewaysScrollRow(m_sections);
    sectionRow->setObjectName(u"officeSectionsScroll"_s);
    m_frame->addBlock(sectionRow);

    m_content = new QWidget;
    m_content->setObjectName(u"officeExpensesContent"_s);
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 28);
    column->setSpacing(12);

    m_expenseBar = new QWidget(m_content);
    m_expenseBar->setObjectName(u"officeExpenseFilters"_s);
    auto* bar = new WrapLayout(10, Qt::AlignLeft, m_expenseBar);
    bar->setContentsMargins(0, 0, 0, 0);
    m_searchField = new AppTextField(
        {.label = u"Başlık, firma veya fatura ara"_s, .prefixIcon = u"search"_s}, m_expenseBar);
    m_searchField->setObjectName(u"officeExpenseSearch"_s);
    m_searchField->setFixedWidth(260);
    connect(m_searchField, &AppTextField::changed, this, &OfficeExpensesPage::setSearch);
    bar->addWidget(m_searchField);
    m_officePicker = new AppDropdownFormField(u"Ofise göre"_s, m_expenseBar);
    m_officePicker->setObjectName(u"officeExpenseOffice"_s);
    m_officePicker->setFixedWidth(220);
    connect(m_officePicker, &AppDropdownFormField::valueChosen, this,
            [this](const QVariant& value) {
                // The "all" option carries an empty string, which is turned into no filter here,
                // so that an empty id is not searched for.
                const QString id = value.toString();
                setOfficeFilter(id.isEmpty() ? std::nullopt : std::optional(id));
            });
    bar->addWidget(m_officePicker);
    m_categoryPicker = new AppDropdownFormField(u"Kategori"_s, m_expenseBar);
    m_categoryPicker->setObjectName(u"officeExpenseCategory"_s);
    m_categoryPicker->setFixedWidth(220);
    connect(m_categoryPicker, &AppDropdownFormField::valueChosen, this,
            [this](const QVariant& value) {
                const QString code = value.toString();
                setCategoryFilter(code.isEmpty() ? std::nullopt : std::optional(code));
            });
    bar->addWidget(m_categoryPicker);
    m_expenseRangeBox = new QWidget(m_expenseBar);
    // fillExpenseFilters() reaches this layout through the box and fills it, so the box must have
    // one before the first rebuild.
    auto* rangeLine = new QHBoxLayout(m_expenseRangeBox);
    rangeLine->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(m_expenseRangeBox);
    column->addWidget(m_expenseBar);

    // rebuild() empties this box alone. The filter bar sits outside it, so the search field
    // survives the redraw that each typed change sets off and keeps its focus.
    auto* sectionBox = new QWidget(m_content);
    m_sectionColumn = new QVBoxLayout(sectionBox);
    m_sectionColumn->setContentsMargins(0, 0, 0, 0);
    m_sectionColumn->setSpacing(12);
    column->addWidget(sectionBox);
    m_expenseList = sectionBox;
    column->addStretch(1);
    // After a failed first load the sections show empty, with their empty states, and the
    // expense filters work on nothing: what they offer then needs only the company.
    m_frame->setContent(m_content, TenantPageFrame::ContentHeight::Natural, ActionNeeds::Company);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    // Comes last because the load's callback uses the frame, the pickers and the section column
    // created above.
    bind();
}

// Equal arguments change nothing. Within the same company a redraw is enough, since rights such as
// canManage affect which buttons appear and not what is loaded. Another company drops the filters,
// whose office ids belong to the former one, but keeps the section and the archive flag.
void OfficeExpensesPage::setArguments(const Arguments& arguments)
{
    if (arguments == m_arguments)
        return;
    const bool companyChanged = !(arguments.scope == m_arguments.scope);
    m_arguments = arguments;
    if (!companyChanged) {
        rebuild();
        return;
    }
    m_officeFilter.reset();
    m_categoryFilter.reset();
    m_range.reset();
    // Cleared before the field, so that if setText reports a change, setSearch() finds the text
    // equal and returns without a redraw on the old company's data.
    m_search.clear();
    m_searchField->setText({});
    bind();
}

void OfficeExpensesPage::bind()
{
    // fetch() dereferences m_repository, so it must be set to the new scope first.
    m_repository.emplace(m_arguments.scope);
    m_load.startAfresh(fetch());
}

void OfficeExpensesPage::reload()
{
    m_load.start(fetch());
}

// Starts the requests for all sections together and joins them into one Data, so switching
// sections needs no further request. Archived expenses are requested only while the expense
// section shows its archive; in the supplier archive, for instance, the expenses are still the
// active ones. Amounts that do not add up fail the whole load, which lets later code sum them
// without checking.
QFuture<OfficeExpensesPage::Data> OfficeExpensesPage::fetch()
{
    CompanyOperationsRepository& repository = *m_repository;
    // The range goes to the summary alone. Without one, both ends are left open for the repository
    // to decide.
    const std::optional<QDate> first = m_range ? std::optional(m_range->start) : std::nullopt;
    const std::optional<QDate> last = m_range ? std::optional(m_range->end) : std::nullopt;
    return joinInto<Data>(repository.summary(first, last), repository.offices(m_archive),
                          repository.employeeOptions(), repository.subscriptions(m_archive),
                          repository.vehicles(m_archive),
                          repository.expenses(m_archive && m_section == Expenses)
                              .then([](QList<CompanyExpenseModel> expenses) {
                                  // The figures and the list's total add these up unchecked.
                                  if (!office_expense_rules::expensesAddUp(expenses))
                                      throw DecodeError(u"expenses: the amounts do not add up"_s);
                                  return expenses;
                              }),
                          repository.vendors(m_archive), repository.assets(m_archive));
}

// False during the very first load, when there is neither data nor an error; it keeps the section
// and the filter bar from being drawn too early.
bool OfficeExpensesPage::hasLoadedOnce() const
{
    return m_load.showsData() || (!m_load.isLoading() && m_load.error());
}

void OfficeExpensesPage::show()
{
    rebuild();
    m_frame->showLoad(m_load);
}

void OfficeExpensesPage::showControls()
{
    // The underscore avoids the reserved word register. The overview is not a register of records,
    // so it gets neither an add button nor an archive chip.
    const bool register_ = m_section != Overview;
    // The header may have no action button, hence the check.
    if (AppButton* add = m_frame->header()->actionButton()) {
        add->setVisible(register_ && !m_archive && m_arguments.canManage);
        add->setText(officeSectionTable().at(std::size_t(m_section)).createLabel);
    }
    m_archiveChip->setVisible(register_);
    m_archiveChip->setChecked(m_archive);
    // Brings the control in line when the section was changed by code or clamped.
    m_sections->setCurrentIndex(int(m_section));
    m_expenseBar->setVisible(m_section == Expenses && hasLoadedOnce());
}

// Redraws everything that depends on the state, from data already loaded; it sends no request.
void OfficeExpensesPage::rebuild()
{
    showControls();
    while (QLayoutItem* item = m_sectionColumn->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // deleteLater() frees the widget once control is back in the event loop, so a button
            // in this column is not destroyed while its own click is being handled. Until then it
            // would still be visible beside the new content, hence hide().
            widget->hide();
            widget->deleteLater();
        }
        // takeAt() hands the layout item over to the caller, and the item does not own its widget,
        // so both are disposed of separately.
        delete item;
    }
    if (!hasLoadedOnce())
        return;
    switch (m_section) {
    case Overview:
        // The overview is null when there is no summary, and the section then stays empty.
        if (QWidget* shown = overview())
            m_sectionColumn->addWidget(shown);
        break;
    case Offices:
        m_sectionColumn->addWidget(offices());
        break;
    case Subscriptions:
        m_sectionColumn->addWidget(subscriptions());
        break;
    case Vehicles:
        m_sectionColumn->addWidget(vehicles());
        break;
    case Expenses:
        fillExpenseFilters();
        showExpenseList();
        break;
    case Vendors:
        m_sectionColumn->addWidget(vendors());
        break;
    case Assets:
        m_sectionColumn->addWidget(assets());
        break;
    }
}

void OfficeExpensesPage::showSection(int section)
{
    const bool wasArchive = m_archive;
    // An index out of range is pulled to the nearest section: -1 gives Overview and 9 gives
    // Assets. This keeps the table lookups in bounds.
    m_section = Section(std::clamp(section, int(Overview), int(Assets)));
    m_archive = false;
    // After the archive the loaded lists hold archived records and must be fetched again.
    // Otherwise the data at hand serves the new section too.
    if (wasArchive)
        reload();
    else
        rebuild();
}

// The flag is part of the requests, so a redraw alone would show the old lists.
void OfficeExpensesPage::setArchiveShown(bool archive)
{
    m_archive = archive;
    reload();
}

// Shared by the overview and the expense list. The list could filter in memory, but the summary
// has to be requested for the new period.
void OfficeExpensesPage::setRange(const std::optional<DateRange>& range)
{
    m_range = range;
    reload();
}

void OfficeExpensesPage::setSearch(const QString& text)
{
    if (m_search == text)
        return;
    // Stored before the field is updated, so the change the field may report back ends at the
    // comparison above.
    m_search = text;
    if (m_searchField->text() != text)
        m_searchField->setText(text);
    // Other sections do not use the text; the expense section picks it up when it is next built.
    // The two filters below work the same way.
    if (m_section == Expenses)
        rebuild();
}

void OfficeExpensesPage::setOfficeFilter(const std::optional<QString>& officeId)
{
    m_officeFilter = officeId;
    if (m_section == Expenses)
        rebuild();
}

void OfficeExpensesPage::setCategoryFilter(const std::optional<QString>& category)
{
    m_categoryFilter = category;
    if (m_section == Expenses)
        rebuild();
}

void OfficeExpensesPage::pickRange()
{
    whenDone(
        showDateRangePicker(this, m_range, QDate(2000, 1, 1), QDate(2100, 1, 1)), this,
        [this](std::optional<DateRange> range) {
            // A picker closed without a choice leaves the range as it was. Removing the range is
            // done by the separate buttons, which pass nullopt.
            if (range)
                setRange(range);
        },
        [](std::exception_ptr) {});
}

// Shows the chosen range, or the fallback while there is none. The overview and the expense
// filters pass different fallbacks, and each adds the button to its own layout.
QWidget* OfficeExpensesPage::rangeButton(const QString& fallback)
{
    auto* button =
        new OutlinedButton(m_range ? formatDayRange(*m_range) : fallback, u"date_range"_s);
    button->setObjectName(u"officeRangeButton"_s);
    connect(button, &OutlinedButton::clicked, this, &OfficeExpensesPage::pickRange);
    return button;
}

// Asks first and archives on confirmation; a refusal or a failed question changes nothing.
void OfficeExpensesPage::archive(Section section, const QString& id)
{
    if (!m_arguments.canManage)
        return;
    // The company may change while the question is open. The copy keeps the request with the
    // repository the record came from.
    CompanyOperationsRepository repository = *m_repository;
    const OperationsSection path = officeSectionTable().at(std::size_t(section)).path;
    whenDone(
        m_context.ask(this, {.icon = u"archive"_s,
                             .title = u"Kayıt arşive kaldırılsın mı?"_s,
                             .text = u"Kayıt fiziksel olarak silinmez ve arşiv ekranından geri "
                                     u"yüklenebilir."_s,
                             .confirmText = u"Arşivle"_s,
                             .tone = Question::Tone::Danger,
                             .textName = u"officeArchiveText"_s,
                             .cancelName = u"officeArchiveCancel"_s,
                             .confirmName = u"officeArchiveConfirm"_s}),
        this,
        [this, repository, path, id](bool confirmed) mutable {
            if (confirmed)
                mutate(repository.archive(path, id));
        },
        [](std::exception_ptr) {});
}

// Goes ahead without a question, unlike archiving.
void OfficeExpensesPage::restore(Section section, const QString& id)
{
    if (!m_arguments.canManage)
        return;
    mutate(m_repository->restore(officeSectionTable().at(std::size_t(section)).path, id));
}

// Waits for a change to finish. Success shows a notice and loads again, so the lists reflect the
// change; failure puts a message in the frame and leaves the shown data alone.
void OfficeExpensesPage::mutate(QFuture<void> action)
{
    whenDone(
        std::move(action), this,
        [this] {
            m_context.showSnack(u"İşlem kaydedildi."_s);
            reload();
        },
        [this](std::exception_ptr error) {
            m_frame->errorText()->setMessage(tenantApiMessage(error));
        });
}

void OfficeExpensesPage::createForSection()
{
    if (m_section == Overview)
        return;
    showDialog(officeSectionTable().at(std::size_t(m_section)).kind);
}

// Opens the record dialog for a kind. The optional callback can fill in or override the input, for
// example to pass an existing record, and a result of true loads the page again.
void OfficeExpensesPage::showDialog(CompanyRecordKind kind,
                                    std::function<void(RecordDialogInput&)> record)
{
    if (!m_arguments.canManage)
        return;
    const Data& data = m_load.value();
    RecordDialogInput input{.kind = kind,
                            .repository = *m_repository,
                            .offices = data.offices,
                            .employees = data.employees,
                            .vendors = data.vendors,
                            .now = m_context.now()};
    // Must run before the dialog opens, because the input is copied into the opening function
    // below and later changes would not reach it.
    if (record)
        record(input);
    whenDone(
        m_context.openDialog<bool>(u"companyRecord"_s, input,
                                   [this, input] { return showCompanyRecordDialog(this, input); }),
        this,
        [this](bool saved) {
            if (saved)
                reload();
        },
        [](std::exception_ptr) {});
}

} // namespace velmora

#include "moc_office_expenses_page.cpp"
