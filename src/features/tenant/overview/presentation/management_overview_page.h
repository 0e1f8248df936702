#pragma once

#include "features/tenant/dues/data/dues_repository.h"
#include "features/tenant/overview/presentation/management_overview_arguments.h"
#include "features/tenant/site_operations/data/announcement_model.h"
#include "features/tenant/site_operations/data/cashbook_summary_model.h"
#include "features/tenant/site_operations/data/operations_repository.h"
#include "features/tenant/site_operations/data/operations_summary_model.h"
#include "shared/loading/page_load.h"
#include "shared/workspace/page_context.h"

#include <optional>
#include <QDate>
#include <QList>
#include <QWidget>

namespace velmora {

class OverviewFigures;
class TenantPageFrame;
class TenantSection;

// "Genel bakış": the first page a company's staff see. It greets the user and shows six figures
// of the shown company, a to-do list derived from them, the units with the highest debts and the
// announcements residents see now. A figure the user may not read is never asked for and shows
// its empty value.
class ManagementOverviewPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ManagementOverviewPage)

public:
    using Arguments = ManagementOverviewArguments;

    static constexpr int kDebtorCount = 6;
    static constexpr int kAnnouncementCount = 4;

    // The five answers of a load, stored together or not at all. The figures always have
    // something to show, so the page is never empty.
    struct Data {
        DuesSummaryModel dues;
        OperationsSummaryModel operations;
        CashbookSummaryModel cashbook;
        QList<UnitBalanceModel> debtors;
        QList<AnnouncementModel> announcements;
    };

    // Built shown. The context's day names the collections card's month.
    ManagementOverviewPage(const Arguments& arguments, const PageContext& context,
                           QWidget* parent = nullptr);

    // Another company: repositories for it and a first load, with nothing of the company before
    // left. New rights alone change nothing until the next load.
    void setArguments(const Arguments& arguments);
    // Shown again: a quiet load, so work done on other pages shows.
    void setShown(bool shown);
    void reload();

    const Arguments& arguments() const { return m_arguments; }
    const PageLoad<Data>& load() const { return m_load; }
    TenantPageFrame* frame() const { return m_frame; }
    OverviewFigures* figures() const { return m_figures; }

private:
    bool mayRead(const QString& permission) const;
    QFuture<Data> fetch();
    void bind();
    void show();
    void showFigures();
    void showTodos();
    void showDebtors();
    void showAnnouncements();

    Arguments m_arguments;
    PageContext m_context;
    bool m_shown = true;
    std::optional<DuesRepository> m_dues;
    std::optional<OperationsRepository> m_operations;
    PageLoad<Data> m_load;
    quint64 m_shownVersion = ~quint64(0);
    TenantPageFrame* m_frame;
    OverviewFigures* m_figures;
    TenantSection* m_todos;
    TenantSection* m_debtors;
    TenantSection* m_announcements;
};

} // namespace velmora
