#pragma once

#include "features/tenant/reports/data/report_job_model.h"

#include <QWidget>

namespace velmora {

// One job of the history: format icon, title, period with format, rows and size, the status
// chip and the actions the view and the user's rights allow.
class ReportJobRow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportJobRow)

public:
    ReportJobRow(const ReportJobModel& job, bool canManage, bool archivedView,
                 QWidget* parent = nullptr);

    // "01.03.2025 – 31.03.2025 · PDF · 12 satır · 2 KB"
    static QString subtitleOf(const ReportJobModel& job);

signals:
    void openRequested(const velmora::ReportJobModel& job);
    void retryRequested(const velmora::ReportJobModel& job);
    void archiveRequested(const velmora::ReportJobModel& job);
    void restoreRequested(const velmora::ReportJobModel& job);

private:
    ReportJobModel m_job;
};

} // namespace velmora
