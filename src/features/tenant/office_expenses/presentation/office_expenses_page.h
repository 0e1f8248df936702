#pragma once

#include "features/tenant/company_operations/data/company_operations_repository.h"
#include "features/tenant/office_expenses/domain/office_detail_section.h"
#include "features/tenant/office_expenses/presentation/company_record_dialog.h"
#include "features/tenant/workspace/domain/tenant_workspace_state.h"
#include "shared/forms/date_range.h"
#include "shared/loading/page_load.h"
#include "shared/workspace/page_context.h"

#include <functional>
#include <optional>
#include <QDate>
#include <QFuture>
#include <QList>
#include <QWidget>

class QVBoxLayout;

namespace velmora {

class AppDropdownFormField;
class AppTextField;
class ChoicePill;
class SegmentedControl;
class TenantPageFrame;
class TextButton;

// "Ofis giderleri": the company's own running costs apart from its income. The overview of a
// calendar period, the offices, subscriptions with their bills, vehicles, expenses, vendors and
// fixed assets. All eight lists are read together and stored together, so moving between the
// sections asks for nothing; only the archive (and leaving it) reads them again.
class OfficeExpensesPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OfficeExpensesPage)

public:
    using Arguments = ManagedPageArguments;

    enum Section { Overview, Offices, Subscriptions, Vehicles, Expenses, Vendors, Assets };

    struct Data {
        std::optional<CompanyOperationsSummary> summary;
        QList<CompanyOfficeModel> offices;
        QList<EmployeeOptionModel> employees;
        QList<OfficeSubscriptionModel> subscriptions;
        QList<CompanyVehicleModel> vehicles;
        QList<CompanyExpenseModel> expenses;
        QList<VendorModel> vendors;
        QList<FixedAssetModel> assets;
    };

    OfficeExpensesPage(const Arguments& arguments, const PageContext& context,
                       QWidget* parent = nullptr);

    // Another company: the filters and the search start over with a fresh load; the section and
    // the archive stay. Only the management flag changing changes nothing but the controls.
    void setArguments(const Arguments& arguments);
    const Arguments& arguments() const { return m_arguments; }
    void reload();

    const PageLoad<Data>& load() const { return m_load; }
    TenantPageFrame* frame() const { return m_frame; }
    Section section() const { return m_section; }
    bool isArchiveShown() const { return m_archive; }
    std::optional<DateRange> range() const { return m_range; }
    QList<CompanyExpenseModel> listedExpenses() const;

    void showSection(int section);
    void setArchiveShown(bool archive);
    void setRange(const std::optional<DateRange>& range);
    void setSearch(const QString& text);
    void setOfficeFilter(const std::optional<QString>& officeId);
    void setCategoryFilter(const std::optional<QString>& category);

    void createForSection();
    void openExpense(const CompanyExpenseModel& expense);
    // What the expense detail offers, by what the user may and what the expense allows.
    QStringList expenseActions(const CompanyExpenseModel& expense) const;
    void officeDetail(const CompanyOfficeModel& office);
    void subscriptionDetail(const OfficeSubscriptionModel& subscription);
    void vehicleDetail(const CompanyVehicleModel& vehicle);
    void vendorDetail(const VendorModel& vendor);
    void archive(Section section, const QString& id);
    void restore(Section section, const QString& id);

private:
    QFuture<Data> fetch();
    void bind();
    // A load has ended since the start or the last change of company, with data or not: the
    // sections show what it stored, empty after a failed first load.
    bool hasLoadedOnce() const;
    void show();
    void showControls();
    void rebuild();
    void fillExpenseFilters();
    void showExpenseList();
    void pickRange();
    void mutate(QFuture<void> action);
    void showDialog(CompanyRecordKind kind, std::function<void(RecordDialogInput&)> record = {});
    void afterExpenseDetail(const CompanyExpenseModel& expense, const QString& answer);

    QWidget* overview();
    QWidget* offices();
    QWidget* subscriptions();
    QWidget* vehicles();
    QWidget* vendors();
    QWidget* assets();
    QWidget* recordAction(Section section, const QString& id, QWidget* primary);
    QWidget* emptyOr(bool empty, const QString& icon, const QString& title, const QString& message,
                     const QList<QWidget*>& tiles);
    QWidget* rangeButton(const QString& fallback);

    Arguments m_arguments;
    PageContext m_context;
    std::optional<CompanyOperationsRepository> m_repository;
    PageLoad<Data> m_load;
    Section m_section = Overview;
    bool m_archive = false;
    QString m_search;
    std::optional<QString> m_officeFilter;
    std::optional<QString> m_categoryFilter;
    std::optional<DateRange> m_range;

    TenantPageFrame* m_frame;
    ChoicePill* m_archiveChip;
    SegmentedControl* m_sections;
    QWidget* m_content;
    QVBoxLayout* m_sectionColumn;
    QWidget* m_expenseBar;
    AppTextField* m_searchField;
    AppDropdownFormField* m_officePicker;
    AppDropdownFormField* m_categoryPicker;
    QWidget* m_expenseRangeBox;
    QWidget* m_expenseList;
};

} // namespace velmora
