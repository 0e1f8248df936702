#pragma once

#include "features/tenant/company_operations/data/company_operations_repository.h"
#include "features/tenant/service_contracts/data/service_contract_repository.h"
#include "features/tenant/service_contracts/domain/service_contract_rules.h"
#include "features/tenant/service_contracts/domain/service_contracts_arguments.h"
#include "features/tenant/service_contracts/presentation/contract_details_view.h"
#include "shared/loading/page_load.h"
#include "shared/workspace/page_context.h"

#include <optional>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace velmora {

class ChoicePill;
class CardGrid;
class TenantErrorText;
class TenantMetricCard;
class TenantPageFrame;

// "Güvenlik hizmetleri" and "Temizlik hizmetleri": the clients the company sells one service to,
// with their contracts. Figures and a grid of cards for the live list, the archive behind its
// chip; "Firma ekle" creates a contract, a card's menu archives it and the archive restores it.
// An opened contract takes the grid's place until the user goes back.
class ServiceContractsPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServiceContractsPage)

public:
    using Arguments = ServiceContractsArguments;

    static constexpr int kActiveWidth = 205;
    static constexpr int kMonthlyWidth = 240;
    static constexpr int kBalanceWidth = 230;

    struct Data {
        QList<ServiceContractModel> contracts;           // only those selling the page's service
        service_contract_rules::ContractFigures figures; // their sums, checked when loaded
        bool archive = false;                            // whether they are the archive

        bool isEmpty() const { return contracts.isEmpty(); }
    };

    ServiceContractsPage(const Arguments& arguments, const PageContext& context,
                         QWidget* parent = nullptr);

    void setArguments(const Arguments& arguments);
    void reload();
    // The "Arşiv" chip: the archive instead of the live list.
    void setArchive(bool archive);
    void createContract();
    void openContract(const QString& id);
    void archiveContract(const QString& id);
    void restoreContract(const QString& id);

    const Arguments& arguments() const { return m_arguments; }
    bool isArchive() const { return m_archive; }
    const PageLoad<Data>& load() const { return m_load; }
    TenantPageFrame* frame() const { return m_frame; }
    ChoicePill* archiveChip() const { return m_archiveChip; }
    CardGrid* grid() const { return m_grid; }
    // The opened contract's view; none while the grid shows.
    ContractDetailsView* details() const { return m_details; }
    // Where a failed archive or restore says why.
    TenantErrorText* actionError() const { return m_actionError; }

private:
    void bind();
    QFuture<Data> fetch();
    void show();
    void showTexts();
    void showCards();
    void showFigures();
    void closeDetails(bool changed);
    std::optional<ServiceContractModel> contractOf(const QString& id) const;

    Arguments m_arguments;
    PageContext m_context;
    std::optional<ServiceContractRepository> m_contracts;
    std::optional<CompanyOperationsRepository> m_operations;
    bool m_archive = false;
    PageLoad<Data> m_load;
    // None yet: the first show draws the figures, of the empty value after a failed load.
    quint64 m_shownVersion = ~quint64(0);
    TenantPageFrame* m_frame;
    ChoicePill* m_archiveChip;
    QWidget* m_figures;
    TenantMetricCard* m_active;
    TenantMetricCard* m_monthly;
    TenantMetricCard* m_balance;
    TenantErrorText* m_actionError;
    CardGrid* m_grid;
    QPointer<ContractDetailsView> m_details;
    // The contract whose card opened the details: the focus goes back to it.
    QString m_openedFrom;
};

} // namespace velmora
