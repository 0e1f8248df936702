#include "features/tenant/office_expenses/presentation/office_expenses_page.h"

#include "core/async/futures.h"
#include "core/async/guarded.h"
#include "features/tenant/office_expenses/domain/company_operations_labels.h"
#include "features/tenant/office_expenses/domain/office_expense_rules.h"
#include "features/tenant/office_expenses/presentation/office_record_detail.h"
#include "features/tenant/office_expenses/presentation/office_record_tile.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/format/date_formats.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_metric_card.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/kit/tenant_page_header.h"
#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/date_range_picker.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/outlined_button.h"
#include "shared/widgets/segmented_control.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/wrap_layout.h"

#include <array>
#include <QHBoxLayout>
#include <QMenu>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace oer = office_expense_rules;

struct OfficeSectionEntry {
    QString label;
    QString icon;
    QString createLabel;
    CompanyRecordKind kind;
    OperationsSection path;
};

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

TokenLabel* officePageText(const QString& text, TokenLabel::Role role, qreal size,
                           QFont::Weight weight, QWidget* parent = nullptr)
{
    auto* label = new TokenLabel(text, role, size, weight, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

TextButton* officeIconButton(const QString& icon, const QString& tip, QWidget* parent = nullptr)
{
    auto* button = new TextButton(QString(), TextButton::Tone::Accent, parent);
    button->setIconName(icon);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    return button;
}

QWidget* officeRow(QList<QWidget*> widgets, int gap = 4)
{
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(gap);
    for (QWidget* widget : widgets)
        line->addWidget(widget);
    return row;
}

QString officeSubscriptionIcon(const QString& type)
{
    if (type == u"ELECTRICITY")
        return u"bolt"_s;
    if (type == u"WATER")
        return u"water_drop"_s;
    if (type == u"NATURAL_GAS")
        return u"local_fire_department"_s;
    if (type == u"INTERNET")
        return u"wifi"_s;
    if (type == u"PHONE")
        return u"call"_s;
    if (type == u"SOFTWARE")
        return u"apps"_s;
    return u"receipt_long"_s;
}

QWidget* officeSectionCard(const QString& title, const QString& subtitle, const QString& icon,
                           QWidget* body)
{
    auto* surface = new GlassSurface(20, 22);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* head = new QHBoxLayout;
    head->setSpacing(12);
    head->addWidget(new AccentIconTile(icon, {40, 12, 20, false}), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(officePageText(title, TokenLabel::Role::Primary, 17, QFont::Bold));
    texts->addWidget(officePageText(subtitle, TokenLabel::Role::Muted, 13, QFont::Normal));
    head->addLayout(texts, 1);
    column->addLayout(head);
    column->addWidget(body);
    surface->setContent(content);
    surface->setAccessibleName(title);
    return surface;
}

QWidget* officeSummaryRow(const QString& label, const QString& value, const QString& icon)
{
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 4, 0, 4);
    line->setSpacing(10);
    line->addWidget(new AccentIconTile(icon, {30, 9, 16, true}));
    line->addWidget(officePageText(label, TokenLabel::Role::Secondary, 14, QFont::Normal), 1);
    auto* shown = officePageText(value, TokenLabel::Role::Primary, 15, QFont::Bold);
    shown->setObjectName(u"officeSummaryValue"_s);
    line->addWidget(shown);
    row->setAccessibleName(label + u": "_s + value);
    return row;
}

QWidget* officeCategoryRow(const oer::CategoryTotal& category, Money periodTotal)
{
    auto* row = new QWidget;
    row->setObjectName(u"officeCategoryRow-"_s + category.category);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(6);
    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    line->addWidget(officePageText(expenseCategoryLabel(category.category),
                                   TokenLabel::Role::Primary, 14, QFont::DemiBold));
    line->addWidget(officePageText(QString::number(category.count) + u" kayıt"_s,
                                   TokenLabel::Role::Muted, 12, QFont::Normal));
    line->addStretch(1);
    line->addWidget(
        officePageText(category.total.toDisplayText(), TokenLabel::Role::Primary, 15, QFont::Bold));
    column->addLayout(line);
    auto* bar = new QProgressBar;
    bar->setObjectName(u"officeCategoryShare"_s);
    bar->setRange(0, 1000);
    bar->setValue(int(std::lround(oer::categoryShare(category.total, periodTotal) * 1000)));
    bar->setTextVisible(false);
    bar->setFixedHeight(6);
    bar->setAccessibleName(expenseCategoryLabel(category.category));
    column->addWidget(bar);
    return row;
}

} // namespace

OfficeExpensesPage::OfficeExpensesPage(const Arguments& arguments, const PageContext& context,
                                       QWidget* parent)
    : QWidget(parent)
    , m_arguments(arguments)
    , m_context(context)
    , m_load(this, [this] { show(); })
{
    setObjectName(u"officeExpensesPage"_s);
    m_archiveChip = new ChoicePill(u"Arşiv"_s, ChoicePill::Kind::Filter, u"archive"_s);
    m_archiveChip->setObjectName(u"officeArchiveChip"_s);
    m_archiveChip->setCheckable(true);
    connect(m_archiveChip, &ChoicePill::clicked, this, [this] { setArchiveShown(!m_archive); });
    m_frame = new TenantPageFrame(
        {.title = u"Ofis giderleri"_s,
         .subtitle = u"Şirketin ofis, abonelik, araç, tedarikçi ve demirbaş giderlerini "
                     u"gelirlerden bağımsız yönetin."_s,
         .actionLabel = u"Ofis ekle"_s,
         .actionIcon = u"add"_s,
         .onAction = [this] { createForSection(); },
         .onRefresh = [this] { reload(); },
         .trailing = m_archiveChip},
        this);

    QStringList labels;
    for (const OfficeSectionEntry& entry : officeSectionTable())
        labels << entry.label;
    m_sections = new SegmentedControl(labels);
    m_sections->setObjectName(u"officeSections"_s);
    connect(m_sections, &SegmentedControl::chosen, this, &OfficeExpensesPage::showSection);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"officeSectionsScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(false);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    m_sections->adjustSize();
    scroll->setWidget(m_sections);
    scroll->setFixedHeight(m_sections->sizeHint().height() + 12);
    m_frame->addBlock(scroll);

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
    auto* rangeLine = new QHBoxLayout(m_expenseRangeBox);
    rangeLine->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(m_expenseRangeBox);
    column->addWidget(m_expenseBar);

    auto* sectionBox = new QWidget(m_content);
    m_sectionColumn = new QVBoxLayout(sectionBox);
    m_sectionColumn->setContentsMargins(0, 0, 0, 0);
    m_sectionColumn->setSpacing(12);
    column->addWidget(sectionBox);
    m_expenseList = sectionBox;
    column->addStretch(1);
    m_frame->setContent(m_content);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    bind();
}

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
    m_search.clear();
    m_searchField->setText({});
    bind();
}

void OfficeExpensesPage::bind()
{
    m_repository.emplace(m_arguments.scope);
    m_load.startAfresh(fetch());
}

void OfficeExpensesPage::reload()
{
    m_load.start(fetch());
}

QFuture<OfficeExpensesPage::Data> OfficeExpensesPage::fetch()
{
    CompanyOperationsRepository& repository = *m_repository;
    const std::optional<QDate> first = m_range ? std::optional(m_range->start) : std::nullopt;
    const std::optional<QDate> last = m_range ? std::optional(m_range->end) : std::nullopt;
    return joinInto<Data>(repository.summary(first, last), repository.offices(m_archive),
                          repository.employeeOptions(), repository.subscriptions(m_archive),
                          repository.vehicles(m_archive),
                          repository.expenses(m_archive && m_section == Expenses),
                          repository.vendors(m_archive), repository.assets(m_archive));
}

void OfficeExpensesPage::show()
{
    rebuild();
    m_frame->showLoad(m_load);
}

void OfficeExpensesPage::showControls()
{
    const bool register_ = m_section != Overview;
    if (AppButton* add = m_frame->header()->actionButton()) {
        add->setVisible(register_ && !m_archive && m_arguments.canManage);
        add->setText(officeSectionTable().at(std::size_t(m_section)).createLabel);
    }
    m_archiveChip->setVisible(register_);
    m_archiveChip->setChecked(m_archive);
    m_sections->setCurrentIndex(int(m_section));
    m_expenseBar->setVisible(m_section == Expenses && m_load.showsData());
}

void OfficeExpensesPage::rebuild()
{
    showControls();
    while (QLayoutItem* item = m_sectionColumn->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    if (!m_load.showsData())
        return;
    switch (m_section) {
    case Overview:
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
    m_section = Section(std::clamp(section, int(Overview), int(Assets)));
    m_archive = false;
    if (wasArchive)
        reload();
    else
        rebuild();
}

void OfficeExpensesPage::setArchiveShown(bool archive)
{
    m_archive = archive;
    reload();
}

void OfficeExpensesPage::setRange(const std::optional<DateRange>& range)
{
    m_range = range;
    reload();
}

void OfficeExpensesPage::setSearch(const QString& text)
{
    if (m_search == text)
        return;
    m_search = text;
    if (m_searchField->text() != text)
        m_searchField->setText(text);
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

QList<CompanyExpenseModel> OfficeExpensesPage::listedExpenses() const
{
    return oer::listedExpenses(m_load.value().expenses,
                               {m_officeFilter, m_categoryFilter, m_range, m_search});
}

void OfficeExpensesPage::pickRange()
{
    whenDone(
        showDateRangePicker(this, m_range, QDate(2000, 1, 1), QDate(2100, 1, 1)), this,
        [this](std::optional<DateRange> range) {
            if (range)
                setRange(range);
        },
        [](std::exception_ptr) {});
}

QWidget* OfficeExpensesPage::rangeButton(const QString& fallback)
{
    auto* button =
        new OutlinedButton(m_range ? formatDayRange(*m_range) : fallback, u"date_range"_s);
    button->setObjectName(u"officeRangeButton"_s);
    connect(button, &OutlinedButton::clicked, this, &OfficeExpensesPage::pickRange);
    return button;
}

// ---- overview

QWidget* OfficeExpensesPage::overview()
{
    const Data& data = m_load.value();
    if (!data.summary)
        return nullptr;
    const CompanyOperationsSummary& summary = *data.summary;
    const DateRange period = oer::overviewPeriod(m_range, m_context.now().date());
    const oer::OverviewFigures figures =
        oer::overviewFigures(data.expenses, period, summary.currentMonthExpense);

    auto* box = new QWidget;
    box->setObjectName(u"officeOverview"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    // The period card.
    auto* card = new GlassSurface(20, 22);
    card->setObjectName(u"officeMonthSummary"_s);
    auto* cardBody = new QWidget;
    auto* cardLine = new QHBoxLayout(cardBody);
    cardLine->setContentsMargins(0, 0, 0, 0);
    cardLine->setSpacing(14);
    cardLine->addWidget(new AccentIconTile(u"calendar_month"_s, {48, 14, 24, false}), 0,
                        Qt::AlignTop);
    auto* cardTexts = new QVBoxLayout;
    cardTexts->setSpacing(6);
    cardTexts->addWidget(officePageText(u"Takvim ayı şirket gideri"_s, TokenLabel::Role::Secondary,
                                        13, QFont::DemiBold));
    auto* total = officePageText(summary.currentMonthExpense.toDisplayText(),
                                 TokenLabel::Role::Primary, 28, QFont::Black);
    total->setObjectName(u"officeMonthTotal"_s);
    cardTexts->addWidget(total);
    auto* chips = new QWidget;
    auto* chipWrap = new WrapLayout(6, Qt::AlignLeft, chips);
    chipWrap->setContentsMargins(0, 0, 0, 0);
    chipWrap->addWidget(new StatusChip(formatDay(period.start) + u" – "_s + formatDay(period.end)));
    chipWrap->addWidget(new StatusChip(QString::number(figures.count) + u" gider kaydı"_s));
    cardTexts->addWidget(chips);
    cardTexts->addWidget(officePageText(u"Bu toplam son 30 günü değil, ayın ilk günü ile son günü "
                                        u"arasındaki takvim dönemini kapsar."_s,
                                        TokenLabel::Role::Muted, 12, QFont::Normal));
    cardLine->addLayout(cardTexts, 1);
    card->setContent(cardBody);
    column->addWidget(card);

    // The period control.
    auto* filter = new QWidget;
    filter->setObjectName(u"officeOverviewDateFilter"_s);
    auto* filterWrap = new WrapLayout(10, Qt::AlignLeft, filter);
    filterWrap->setContentsMargins(0, 0, 0, 0);
    filterWrap->addWidget(
        officePageText(u"Özet dönemi"_s, TokenLabel::Role::Primary, 14, QFont::DemiBold));
    filterWrap->addWidget(rangeButton(u"Bu takvim ayı"_s));
    if (m_range) {
        auto* back = new TextButton(u"Bu aya dön"_s, TextButton::Tone::Accent);
        back->setObjectName(u"officeRangeClear"_s);
        connect(back, &TextButton::clicked, this, [this] { setRange(std::nullopt); });
        filterWrap->addWidget(back);
    }
    column->addWidget(filter);
    column->addWidget(
        officePageText(u"Son 30 gün değil; seçtiğiniz başlangıç ve bitiş günleri dahil edilir."_s,
                       TokenLabel::Role::Muted, 12, QFont::Normal));

    // The figure cards.
    auto* metrics = new QWidget;
    metrics->setObjectName(u"officeMetrics"_s);
    auto* metricWrap = new WrapLayout(12, Qt::AlignLeft, metrics);
    metricWrap->setContentsMargins(0, 0, 0, 0);
    metricWrap->addWidget(new TenantMetricCard(u"Bu takvim ayındaki gider kaydı"_s,
                                               QString::number(figures.count), u"receipt_long"_s,
                                               245));
    metricWrap->addWidget(new TenantMetricCard(u"Kayıt başına ortalama gider"_s,
                                               figures.average.toCompactDisplayText(),
                                               u"calculate"_s, 245));
    if (!figures.categories.isEmpty()) {
        const oer::CategoryTotal& top = figures.categories.constFirst();
        metricWrap->addWidget(new TenantMetricCard(expenseCategoryLabel(top.category),
                                                   top.total.toCompactDisplayText(),
                                                   u"trending_up"_s, 245));
    }
    column->addWidget(metrics);

    // The distribution.
    auto* distribution = new QWidget;
    auto* rows = new QVBoxLayout(distribution);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    if (figures.categories.isEmpty()) {
        auto* none = officePageText(u"Bu tarih aralığında henüz gider kaydı bulunmuyor."_s,
                                    TokenLabel::Role::Muted, 14, QFont::Normal);
        none->setObjectName(u"officeDistributionEmpty"_s);
        rows->addWidget(none);
    }
    for (const oer::CategoryTotal& category : figures.categories)
        rows->addWidget(officeCategoryRow(category, summary.currentMonthExpense));
    auto* distributionCard =
        officeSectionCard(u"Bu ay gider dağılımı"_s, oer::distributionSubtitle(period.start),
                          u"donut_large"_s, distribution);
    distributionCard->setObjectName(u"officeDistribution"_s);
    column->addWidget(distributionCard);

    // The sources.
    auto* sources = new QWidget;
    auto* sourceRows = new QVBoxLayout(sources);
    sourceRows->setContentsMargins(0, 0, 0, 0);
    sourceRows->setSpacing(2);
    sourceRows->addWidget(
        officeSummaryRow(u"Ofisler"_s, QString::number(summary.officeCount), u"apartment"_s));
    sourceRows->addWidget(officeSummaryRow(
        u"Abonelikler"_s, QString::number(summary.activeSubscriptionCount), u"receipt_long"_s));
    sourceRows->addWidget(officeSummaryRow(
        u"Şirket araçları"_s, QString::number(summary.vehicleCount), u"directions_car"_s));
    sourceRows->addWidget(
        officeSummaryRow(u"Tedarikçiler"_s, QString::number(data.vendors.size()), u"storefront"_s));
    sourceRows->addWidget(
        officeSummaryRow(u"Demirbaşlar"_s, QString::number(data.assets.size()), u"inventory_2"_s));
    column->addWidget(officeSectionCard(u"Gider kaynakları"_s,
                                        u"Giderleri doğru ofis, abonelik, araç veya demirbaşla "
                                        u"ilişkilendirmek için kullanılan tanımlı kayıtlar."_s,
                                        u"hub"_s, sources));
    return box;
}

// ---- expenses

void OfficeExpensesPage::fillExpenseFilters()
{
    const Data& data = m_load.value();
    const QSignalBlocker officeBlock(m_officePicker);
    m_officePicker->clear();
    m_officePicker->addOption(u"Tüm ofisler"_s, QString());
    for (const auto& [id, name] : oer::officeChoices(data.offices, data.expenses))
        m_officePicker->addOption(name, id);
    m_officePicker->setValue(std::optional(m_officeFilter.value_or(QString())));

    const QSignalBlocker categoryBlock(m_categoryPicker);
    m_categoryPicker->clear();
    m_categoryPicker->addOption(u"Tüm kategoriler"_s, QString());
    for (const QString& code : oer::categoryChoices(data.expenses, m_categoryFilter))
        m_categoryPicker->addOption(expenseCategoryLabel(code), code);
    m_categoryPicker->setValue(std::optional(m_categoryFilter.value_or(QString())));

    QLayout* range = m_expenseRangeBox->layout();
    while (QLayoutItem* item = range->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    range->addWidget(rangeButton(u"Tüm tarihler"_s));
    if (m_range) {
        auto* clear = new TextButton(u"Tarih filtresini kaldır"_s, TextButton::Tone::Accent);
        clear->setObjectName(u"officeRangeClear"_s);
        connect(clear, &TextButton::clicked, this, [this] { setRange(std::nullopt); });
        range->addWidget(clear);
    }
}

void OfficeExpensesPage::showExpenseList()
{
    const QList<CompanyExpenseModel> listed = listedExpenses();
    auto* count = officePageText(QString::number(listed.size()) + u" kayıt · Toplam "_s
                                     + oer::totalOf(listed).toDisplayText(),
                                 TokenLabel::Role::Primary, 14, QFont::Bold);
    count->setObjectName(u"officeExpenseCount"_s);
    m_sectionColumn->addWidget(count);
    QList<QWidget*> tiles;
    for (const CompanyExpenseModel& expense : listed) {
        auto* trailing = new QWidget;
        auto* stack = new QVBoxLayout(trailing);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(4);
        stack->addWidget(officePageText(expense.totalAmount.toDisplayText(),
                                        TokenLabel::Role::Primary, 15, QFont::Bold),
                         0, Qt::AlignRight);
        TextButton* action = nullptr;
        if (m_archive && m_arguments.canManage) {
            action = officeIconButton(u"restore"_s, u"Geri yükle"_s);
            action->setObjectName(u"officeRestore"_s);
            connect(action, &TextButton::clicked, this,
                    [this, id = expense.id] { restore(Expenses, id); });
        } else {
            action = officeIconButton(u"open_in_new"_s, u"Gider detayı"_s);
            action->setObjectName(u"officeExpenseOpen"_s);
            connect(action, &TextButton::clicked, this, [this, expense] { openExpense(expense); });
        }
        stack->addWidget(action, 0, Qt::AlignRight);
        QStringList details{expense.officeName.value_or(u"Şirket geneli"_s)};
        if (expense.counterparty)
            details << *expense.counterparty;
        details << (expense.paymentStatus == u"PAID" ? u"Ödendi"_s : u"Ödeme bekliyor"_s);
        tiles << new OfficeRecordTile(u"receipt_long"_s, expense.title,
                                      expenseCategoryLabel(expense.category) + u" · "_s
                                          + formatDay(expense.expenseDate),
                                      details, trailing);
    }
    m_sectionColumn->addWidget(emptyOr(tiles.isEmpty(), u"payments"_s,
                                       u"Gösterilecek gider bulunamadı"_s,
                                       u"Filtreleri değiştirin veya yeni gider ekleyin. Personel "
                                       u"maliyetleri Personel & Özlük sayfasında tutulur."_s,
                                       tiles));
}

QStringList OfficeExpensesPage::expenseActions(const CompanyExpenseModel& expense) const
{
    QStringList actions;
    if (!m_arguments.canManage)
        return actions;
    if (expense.isManual())
        actions << u"archive"_s << u"edit"_s;
    if (expense.paymentStatus != u"PAID")
        actions << u"pay"_s;
    return actions;
}

void OfficeExpensesPage::openExpense(const CompanyExpenseModel& expense)
{
    const QJsonObject& raw = expense.raw;
    auto* body = new QWidget;
    body->setObjectName(u"officeExpenseDetail"_s);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(officePageText(expense.totalAmount.toDisplayText(), TokenLabel::Role::Primary,
                                     26, QFont::Bold, body));
    const auto line = [&](const QString& text) {
        column->addWidget(
            officePageText(text, TokenLabel::Role::Secondary, 14, QFont::Normal, body));
    };
    line(u"Ofis: "_s + expense.officeName.value_or(u"Şirket geneli"_s));
    line(u"Firma: "_s + expense.counterparty.value_or(u"Belirtilmemiş"_s));
    line(u"Net: "_s + oer::displayMoney(raw.value(u"net_amount")) + u" · Vergi: "_s
         + oer::displayMoney(raw.value(u"tax_amount")));
    const QJsonValue invoice = raw.value(u"invoice_number");
    line(u"Fatura no: "_s + (invoice.isString() ? invoice.toString() : u"Yok"_s));
    line(u"Ödeme: "_s + (expense.paymentStatus == u"PAID" ? u"Ödendi"_s : u"Henüz ödenmedi"_s));
    const QJsonValue paidOn = raw.value(u"paid_on");
    if (!paidOn.isUndefined() && !paidOn.isNull())
        line(u"Ödeme tarihi: "_s + oer::displayDate(paidOn));
    const QJsonValue notes = raw.value(u"notes");
    if (notes.isString()) {
        auto* shown =
            officePageText(notes.toString(), TokenLabel::Role::Primary, 14, QFont::Normal, body);
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        column->addWidget(shown);
    }
    if (!expense.isManual())
        line(u"Bu gider bağlı fatura veya araç işleminden otomatik oluştu. Aynı gideri yeniden "
             u"eklemeyin."_s);

    QList<QWidget*> actions;
    for (const QString& action : expenseActions(expense)) {
        if (action == u"pay") {
            auto* pay = new AppButton(u"Ödeme kaydet"_s);
            pay->setObjectName(u"officeExpensePay"_s);
            pay->setOnPressed([pay] { AppModal::close(pay, u"pay"_s); });
            actions << pay;
            continue;
        }
        auto* button = new TextButton(action == u"archive" ? u"Arşivle"_s : u"Düzenle"_s,
                                      TextButton::Tone::Accent);
        button->setObjectName(action == u"archive" ? u"officeExpenseArchive"_s
                                                   : u"officeExpenseEdit"_s);
        connect(button, &TextButton::clicked, button,
                [button, action] { AppModal::close(button, action); });
        actions << button;
    }
    whenDone(
        AppModal::show<QString>(this, {.icon = u"receipt_long"_s,
                                       .title = expense.title,
                                       .subtitle = expenseCategoryLabel(expense.category) + u" · "_s
                                                   + formatDay(expense.expenseDate),
                                       .body = body,
                                       .actions = actions,
                                       .maxWidth = 760}),
        this,
        [this, expense](std::optional<QString> answer) {
            if (answer)
                afterExpenseDetail(expense, *answer);
        },
        [](std::exception_ptr) {});
}

void OfficeExpensesPage::afterExpenseDetail(const CompanyExpenseModel& expense,
                                            const QString& answer)
{
    if (answer == u"archive")
        archive(Expenses, expense.id);
    else if (answer == u"edit")
        showDialog(CompanyRecordKind::Expense,
                   [expense](RecordDialogInput& input) { input.expense = expense; });
    else if (answer == u"pay")
        showDialog(CompanyRecordKind::Payment,
                   [expense](RecordDialogInput& input) { input.expense = expense; });
}

// ---- registers

QWidget* OfficeExpensesPage::emptyOr(bool empty, const QString& icon, const QString& title,
                                     const QString& message, const QList<QWidget*>& tiles)
{
    if (empty) {
        auto* state = new TenantEmptyState(icon, title, message);
        state->setObjectName(u"officeEmpty"_s);
        return state;
    }
    auto* list = new QWidget;
    list->setObjectName(u"officeTiles"_s);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    for (QWidget* tile : tiles)
        column->addWidget(tile);
    return list;
}

QWidget* OfficeExpensesPage::recordAction(Section section, const QString& id, QWidget* primary)
{
    QList<QWidget*> parts;
    if (primary && !m_archive)
        parts << primary;
    else
        delete primary;
    if (m_arguments.canManage) {
        TextButton* button = m_archive ? officeIconButton(u"restore_from_trash"_s, u"Geri yükle"_s)
                                       : officeIconButton(u"archive"_s, u"Arşive kaldır"_s);
        button->setObjectName(m_archive ? u"officeRestore"_s : u"officeArchive"_s);
        connect(button, &TextButton::clicked, this, [this, section, id] {
            if (m_archive)
                restore(section, id);
            else
                archive(section, id);
        });
        parts << button;
    }
    return officeRow(parts);
}

QWidget* OfficeExpensesPage::offices()
{
    QList<QWidget*> tiles;
    for (const CompanyOfficeModel& office : m_load.value().offices) {
        const bool rented = office.occupancyType == u"RENTED";
        QList<QWidget*> buttons;
        auto* open = officeIconButton(u"open_in_new"_s, u"Ofis bilgileri ve giderleri"_s);
        open->setObjectName(u"officeDetailOpen"_s);
        connect(open, &TextButton::clicked, this, [this, office] { officeDetail(office); });
        buttons << open;
        if (m_arguments.canManage) {
            auto* edit = officeIconButton(u"edit"_s, u"Ofisi düzenle"_s);
            edit->setObjectName(u"officeEdit"_s);
            connect(edit, &TextButton::clicked, this, [this, office] {
                showDialog(CompanyRecordKind::Office,
                           [office](RecordDialogInput& input) { input.office = office; });
            });
            buttons << edit;
            if (rented) {
                auto* rent = officeIconButton(u"payments"_s, u"Kira gideri kaydet"_s);
                rent->setObjectName(u"officeRent"_s);
                connect(rent, &TextButton::clicked, this, [this, office] {
                    showDialog(CompanyRecordKind::Expense,
                               [office](RecordDialogInput& input) { input.office = office; });
                });
                buttons << rent;
            }
        }
        QStringList details{office.isHeadquarters ? u"Merkez ofis"_s : u"Şube"_s,
                            rented ? u"Kiralık ofis"_s : u"Şirkete ait ofis"_s};
        if (office.monthlyRent)
            details << office.monthlyRent->toDisplayText() + u" / ay"_s;
        tiles << new OfficeRecordTile(u"apartment"_s, office.name,
                                      office.addressLine + u" · "_s + office.city, details,
                                      recordAction(Offices, office.id, officeRow(buttons)));
    }
    return emptyOr(tiles.isEmpty(), u"apartment"_s, u"Henüz şirket ofisi yok"_s,
                   u"Merkez veya şube ofisini ekleyerek kira ve faturaları doğru yere "
                   u"bağlayın."_s,
                   tiles);
}

QWidget* OfficeExpensesPage::subscriptions()
{
    QList<QWidget*> tiles;
    for (const OfficeSubscriptionModel& subscription : m_load.value().subscriptions) {
        QList<QWidget*> buttons;
        auto* history = officeIconButton(u"history"_s, u"Abonelik bilgileri ve faturalar"_s);
        history->setObjectName(u"subscriptionDetailOpen"_s);
        connect(history, &TextButton::clicked, this,
                [this, subscription] { subscriptionDetail(subscription); });
        buttons << history;
        if (m_arguments.canManage) {
            auto* bill = new OutlinedButton(u"Aylık fatura"_s, u"playlist_add"_s);
            bill->setObjectName(u"subscriptionBill"_s);
            connect(bill, &OutlinedButton::clicked, this, [this, subscription] {
                showDialog(CompanyRecordKind::Bill, [subscription](RecordDialogInput& input) {
                    input.subscription = subscription;
                });
            });
            buttons << bill;
        }
        QStringList details{subscriptionTypeLabel(subscription.subscriptionType),
                            QString::number(subscription.billCount) + u" fatura"_s};
        if (subscription.lastBillAmount)
            details << u"Son "_s + subscription.lastBillAmount->toDisplayText();
        if (subscription.automaticPayment)
            details << u"Otomatik ödeme"_s;
        const QString owner = subscription.officeName.value_or(
            subscription.employeeName.value_or(u"Şirket geneli"_s));
        tiles << new OfficeRecordTile(
            officeSubscriptionIcon(subscription.subscriptionType), subscription.name,
            subscription.providerName + u" · "_s + owner, details,
            recordAction(Subscriptions, subscription.id, officeRow(buttons, 8)));
    }
    return emptyOr(tiles.isEmpty(), u"receipt_long"_s, u"Henüz abonelik yok"_s,
                   u"Elektrik, su, doğalgaz, internet, telefon veya yazılım kaydını bir kez "
                   u"oluşturun."_s,
                   tiles);
}

QWidget* OfficeExpensesPage::vehicles()
{
    QList<QWidget*> tiles;
    for (const CompanyVehicleModel& vehicle : m_load.value().vehicles) {
        QWidget* trailing = nullptr;
        if (m_archive) {
            trailing = recordAction(Vehicles, vehicle.id, nullptr);
        } else {
            auto* menuButton = officeIconButton(u"more_vert"_s, u"Araç işlemi"_s);
            menuButton->setObjectName(u"vehicleMenu"_s);
            auto* menu = new QMenu(menuButton);
            menu->setObjectName(u"vehicleMenuEntries"_s);
            connect(menu->addAction(u"Yakıt ve bakım geçmişi"_s), &QAction::triggered, this,
                    [this, vehicle] { vehicleDetail(vehicle); });
            if (m_arguments.canManage) {
                connect(menu->addAction(u"Yakıt alımı kaydet"_s), &QAction::triggered, this,
                        [this, vehicle] {
                            showDialog(
                                CompanyRecordKind::Fuel,
                                [vehicle](RecordDialogInput& input) { input.vehicle = vehicle; });
                        });
                connect(menu->addAction(u"Bakım / onarım kaydet"_s), &QAction::triggered, this,
                        [this, vehicle] {
                            showDialog(
                                CompanyRecordKind::Maintenance,
                                [vehicle](RecordDialogInput& input) { input.vehicle = vehicle; });
                        });
                connect(menu->addAction(u"Arşive kaldır"_s), &QAction::triggered, this,
                        [this, id = vehicle.id] { archive(Vehicles, id); });
            }
            connect(menuButton, &TextButton::clicked, menu, [menu, menuButton] {
                menu->popup(menuButton->mapToGlobal(QPoint(0, menuButton->height())));
            });
            trailing = menuButton;
        }
        const QStringList details{vehicle.officeName.value_or(u"Şirket geneli"_s),
                                  vehicle.responsibleEmployeeName.value_or(u"Sorumlu atanmamış"_s),
                                  oer::oilStatus(vehicle),
                                  u"Yakıt "_s + vehicle.totalFuelCost.toDisplayText()};
        tiles << new OfficeRecordTile(u"directions_car"_s, vehicle.plate,
                                      vehicle.brand + u" "_s + vehicle.model + u" · "_s
                                          + QString::number(vehicle.currentKilometer) + u" km"_s,
                                      details, trailing);
    }
    return emptyOr(tiles.isEmpty(), u"directions_car"_s, u"Henüz araç kaydı yok"_s,
                   u"Şirket aracını ekleyin; kilometre, yakıt ve bakım geçmişini birlikte "
                   u"izleyin."_s,
                   tiles);
}

QWidget* OfficeExpensesPage::vendors()
{
    QList<QWidget*> tiles;
    for (const VendorModel& vendor : m_load.value().vendors) {
        QList<QWidget*> buttons;
        auto* history = officeIconButton(u"history"_s, u"Sözleşmeleri gör"_s);
        history->setObjectName(u"vendorDetailOpen"_s);
        connect(history, &TextButton::clicked, this, [this, vendor] { vendorDetail(vendor); });
        buttons << history;
        if (m_arguments.canManage) {
            auto* contract = new OutlinedButton(u"Sözleşme"_s, u"description"_s);
            contract->setObjectName(u"vendorContract"_s);
            connect(contract, &OutlinedButton::clicked, this, [this, vendor] {
                showDialog(CompanyRecordKind::VendorContract,
                           [vendor](RecordDialogInput& input) { input.vendor = vendor; });
            });
            buttons << contract;
        }
        QStringList details;
        if (vendor.contactName)
            details << *vendor.contactName;
        tiles << new OfficeRecordTile(u"storefront"_s, vendor.name,
                                      vendor.category.value_or(u"Genel tedarikçi"_s), details,
                                      recordAction(Vendors, vendor.id, officeRow(buttons, 8)));
    }
    return emptyOr(tiles.isEmpty(), u"storefront"_s, u"Henüz tedarikçi yok"_s,
                   u"Muhasebe, hukuk, bakım ve düzenli hizmet aldığınız firmaları buraya "
                   u"ekleyin."_s,
                   tiles);
}

QWidget* OfficeExpensesPage::assets()
{
    QList<QWidget*> tiles;
    for (const FixedAssetModel& asset : m_load.value().assets) {
        QStringList details;
        if (asset.purchaseAmount)
            details << asset.purchaseAmount->toDisplayText();
        if (asset.warrantyEnd)
            details << u"Garanti "_s + formatDay(*asset.warrantyEnd);
        tiles << new OfficeRecordTile(u"inventory_2"_s, asset.assetCode + u" · "_s + asset.name,
                                      asset.category + u" · "_s
                                          + asset.officeName.value_or(u"Şirket geneli"_s),
                                      details, recordAction(Assets, asset.id, nullptr));
    }
    return emptyOr(tiles.isEmpty(), u"inventory_2"_s, u"Henüz demirbaş yok"_s,
                   u"Bilgisayar, mobilya ve ekipmanı kod, ofis, maliyet ve garanti bilgileriyle "
                   u"izleyin."_s,
                   tiles);
}

// ---- details

void OfficeExpensesPage::officeDetail(const CompanyOfficeModel& office)
{
    const QList<CompanyExpenseModel> expenses = m_load.value().expenses;
    showOfficeRecordDetail(this, office.name, [office, expenses] {
        return QtFuture::makeReadyFuture(oer::officeDetail(office, expenses));
    });
}

void OfficeExpensesPage::subscriptionDetail(const OfficeSubscriptionModel& subscription)
{
    CompanyOperationsRepository repository = *m_repository;
    showOfficeRecordDetail(this, subscription.name, [repository, subscription]() mutable {
        return repository.bills().then([subscription](QList<QJsonObject> bills) {
            std::optional<QList<OfficeDetailSection>> sections =
                oer::subscriptionDetail(subscription, bills);
            if (!sections)
                throw std::runtime_error("bill month outside the year");
            return *sections;
        });
    });
}

void OfficeExpensesPage::vehicleDetail(const CompanyVehicleModel& vehicle)
{
    CompanyOperationsRepository repository = *m_repository;
    showOfficeRecordDetail(this, vehicle.plate, [repository, vehicle]() mutable {
        return repository.vehicleHistory(vehicle.id).then([vehicle](QJsonObject history) {
            std::optional<QList<OfficeDetailSection>> sections =
                oer::vehicleDetail(vehicle, history);
            if (!sections)
                throw std::runtime_error("vehicle history without its lists");
            return *sections;
        });
    });
}

void OfficeExpensesPage::vendorDetail(const VendorModel& vendor)
{
    CompanyOperationsRepository repository = *m_repository;
    showOfficeRecordDetail(this, vendor.name, [repository, vendor]() mutable {
        return repository.vendorContracts().then([vendor](QList<QJsonObject> contracts) {
            std::optional<QList<OfficeDetailSection>> sections =
                oer::vendorDetail(vendor, contracts);
            if (!sections)
                throw std::runtime_error("contract without a title");
            return *sections;
        });
    });
}

// ---- changes

void OfficeExpensesPage::archive(Section section, const QString& id)
{
    if (!m_arguments.canManage)
        return;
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

void OfficeExpensesPage::restore(Section section, const QString& id)
{
    if (!m_arguments.canManage)
        return;
    mutate(m_repository->restore(officeSectionTable().at(std::size_t(section)).path, id));
}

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
                            .now = [context = m_context] { return context.now(); }};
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
