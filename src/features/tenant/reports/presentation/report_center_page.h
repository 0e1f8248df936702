#pragma once

#include "core/time/timer_factory.h"
#include "features/tenant/register/data/managed_property_model.h"
#include "features/tenant/register/data/property_repository.h"
#include "features/tenant/register/data/unit_directory_model.h"
#include "features/tenant/reports/data/report_branding_model.h"
#include "features/tenant/reports/data/report_job_model.h"
#include "features/tenant/reports/data/reporting_repository.h"
#include "features/tenant/reports/presentation/report_center_arguments.h"
#include "shared/loading/page_load.h"
#include "shared/workspace/page_context.h"

#include <optional>
#include <QList>
#include <QWidget>

namespace velmora {

class AppButton;
class ChoicePill;
class FilePicker;
class TenantPageFrame;
class TenantSection;
class TokenLabel;

// "Rapor merkezi": staff order reports that the service prepares in the background, follow them
// until they are ready, open finished PDFs in the document viewer and save other files through
// the save dialog, archive and restore them, have failed ones produced again, and keep the
// identity printed on the reports. While the page is shown and a report is queued or being
// prepared, the list refreshes itself every 6 seconds without a loading state.
class ReportCenterPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportCenterPage)

public:
    using Arguments = ReportCenterArguments;

    static constexpr QStringView kTitle = u"Rapor merkezi";
    static constexpr std::chrono::milliseconds kRefreshInterval{6000};

    // The four loads, run together and stored together. The page has sections to show even
    // without jobs, so it is never empty.
    struct Data {
        std::optional<ReportBrandingModel> branding;
        QList<ReportJobModel> jobs;
        QList<UnitDirectoryModel> units;
        QList<ManagedPropertyModel> properties;
    };

    // Built shown.
    ReportCenterPage(const Arguments& arguments, const PageContext& context,
                     QWidget* parent = nullptr);
    ~ReportCenterPage() override;

    // Another company loads afresh, with nothing of the one before left; other rights change
    // the actions offered.
    void setArguments(const Arguments& arguments);
    // Shown again: a silent load at once. Hidden: the refresh stops.
    void setShown(bool shown);
    // A full load (the header's refresh).
    void reload();

    const Arguments& arguments() const { return m_arguments; }
    bool isShown() const { return m_shown; }
    const PageLoad<Data>& load() const { return m_load; }
    TenantPageFrame* frame() const { return m_frame; }
    bool isArchivedView() const { return m_archivedView; }
    bool isRefreshing() const { return m_refresh != nullptr; }

private:
    void bind();
    QFuture<Data> fetch();
    void silentLoad();
    void show();
    void syncRefreshTimer();
    void scheduleRefresh();
    void showIdentity();
    void showHistory();
    void flipArchivedView();

    void orderReport();
    FilePicker filePicker() const;
    void openReport(const ReportJobModel& job);
    void archive(const ReportJobModel& job);
    void restore(const ReportJobModel& job);
    void retry(const ReportJobModel& job);
    void editBranding();
    void chooseLogo();
    // Runs `call`, then a full load; a failure goes to the snack bar.
    void changeThenReload(QFuture<void> call);
    void showFailure(const std::exception_ptr& error);
    void showDownloadProgress(qint64 received, qint64 total);

    Arguments m_arguments;
    PageContext m_context;
    bool m_shown = true;
    std::optional<ReportingRepository> m_reports;
    std::optional<PropertyRepository> m_properties;
    PageLoad<Data> m_load;
    // None yet: the first show draws the sections, of the empty value after a failed load.
    quint64 m_shownVersion = ~quint64(0);
    quint64 m_syncedVersion = 0;
    bool m_archivedView = false;
    TimerHandle m_refresh;
    TenantPageFrame* m_frame;
    QWidget* m_sections;
    TenantSection* m_identity;
    TenantSection* m_ordering;
    TenantSection* m_history;
    AppButton* m_editBranding;
    AppButton* m_order;
    ChoicePill* m_viewSwitch;
    TokenLabel* m_downloadProgress;
};

} // namespace velmora
