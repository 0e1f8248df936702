#pragma once

#include "core/network/company_scope.h"
#include "features/tenant/record_centre/data/support_tools_repository.h"
#include "shared/loading/page_load.h"
#include "shared/workspace/page_context.h"

#include <optional>
#include <QList>
#include <QWidget>

namespace velmora {

class DecisionBookTab;
class DocumentArchiveTab;
class PayrollPeriodsTab;
class TenantPageFrame;
class TenantTabBar;

// "Kayıt merkezi": the company's private document archive, its decision book and its
// operational payroll periods, one tab each. The three lists load together and are stored
// together; every change that succeeds loads all three again. The page offers every action to
// whoever reaches it: the service decides.
class SupportToolsPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SupportToolsPage)

public:
    // The shown company.
    using Arguments = CompanyScope;

    static constexpr QStringView kTitle = u"Kayıt merkezi";
    enum Tab : int { Documents = 0, Decisions = 1, Payroll = 2 };

    // Each tab shows its own empty state; the page as a whole is never empty.
    struct Data {
        QList<SupportDocument> documents;
        QList<DecisionItem> decisions;
        QList<PayrollPeriodItem> periods;
        // Whether `documents` are the archived ones.
        bool archivedDocuments = false;
    };

    SupportToolsPage(const Arguments& arguments, const PageContext& context,
                     QWidget* parent = nullptr);

    // Another company: the archived view off, nothing of the one before left, and a first load
    // for it; the same one changes nothing.
    void setArguments(const Arguments& arguments);
    void reload();

    const Arguments& arguments() const { return m_arguments; }
    const PageLoad<Data>& load() const { return m_load; }
    bool isArchivedView() const { return m_archivedView; }
    TenantPageFrame* frame() const { return m_frame; }
    TenantTabBar* tabBar() const { return m_tabBar; }

private:
    void bind();
    QFuture<Data> fetch();
    void show();
    void showTab(int index);
    void showFailure(const std::exception_ptr& error);
    // Sends a change; loads everything again when it succeeded, says why when it failed.
    void changeThenReload(QFuture<void> change);

    void flipArchivedView();
    void uploadDocument();
    void openDocument(const SupportDocument& document);
    void archiveDocument(const SupportDocument& document);
    void addDecision();
    void editDecision(const DecisionItem& decision);
    void finalizeDecision(const DecisionItem& decision);
    void voidDecision(const DecisionItem& decision);
    void createPeriod();
    void openPeriod(const PayrollPeriodItem& period);
    void voidPeriod(const PayrollPeriodItem& period);

    Arguments m_arguments;
    PageContext m_context;
    std::optional<SupportToolsRepository> m_repository;
    PageLoad<Data> m_load;
    // None drawn yet: the first show draws the lists, empty ones after a failed first load too,
    // since the tabs stand without data.
    quint64 m_shownVersion = ~quint64(0);
    bool m_archivedView = false;
    TenantPageFrame* m_frame;
    TenantTabBar* m_tabBar;
    DocumentArchiveTab* m_documents;
    DecisionBookTab* m_decisions;
    PayrollPeriodsTab* m_periods;
};

} // namespace velmora
