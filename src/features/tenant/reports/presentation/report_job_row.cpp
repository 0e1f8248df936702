/*
 * Draws one report job as a row of file icon, title with details, status chip and icon buttons.
 * The job's status, the user's right and the view decide in the constructor which buttons exist;
 * nothing updates them later, so a changed job needs a new row. The row carries out no action
 * itself: a click emits a signal with the job, and the owner does the work.
 */
#include "features/tenant/reports/presentation/report_job_row.h"

#include "features/tenant/reports/domain/report_labels.h"
#include "shared/format/date_formats.h"
#include "shared/kit/status_chip.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

ReportJobRow::ReportJobRow(const ReportJobModel& job, bool canManage, bool archivedView,
                           QWidget* parent)
    : QWidget(parent)
    , m_job(job)
{
    // The job's id in the name lets one row be told from the others in the list.
    setObjectName(u"reportJobRow-"_s + job.id);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 6, 0, 6);
    row->setSpacing(12);
    row->addWidget(new MaterialIconView(job.isPdf() ? u"picture_as_pdf"_s : u"table_chart"_s, 26,
                                        TokenLabel::Role::Accent, this),
                   0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    auto* title = new TokenLabel(job.title, TokenLabel::Role::Primary, 14, QFont::Bold, this);
    title->setObjectName(u"reportTitle"_s);
    // The title comes from the job's data, so plain text keeps any markup in it from being
    // interpreted.
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    auto* subtitle =
        new TokenLabel(subtitleOf(job), TokenLabel::Role::Muted, 12.5, QFont::Normal, this);
    subtitle->setObjectName(u"reportSubtitle"_s);
    subtitle->setTextFormat(Qt::PlainText);
    subtitle->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(subtitle);
    row->addLayout(texts, 1);

    auto* chip = new StatusChip(reportStatusLabel(job.status), reportStatusTone(job.status),
                                QString(), this);
    chip->setObjectName(u"reportStatus"_s);
    row->addWidget(chip, 0, Qt::AlignVCenter);

    // Adds one icon button to the end of the row, so the order of the calls below is the order on
    // screen. The button has no text, which is why the label goes into both the tooltip and the
    // accessible name.
    auto action = [this, row](const QString& name, const QString& icon, const QString& label,
                              TextButton::Tone tone,
                              void (ReportJobRow::*signal)(const ReportJobModel&)) {
        auto* button = new TextButton(QString(), tone, this);
        button->setObjectName(name);
        button->setIconName(icon);
        button->setToolTip(label);
        button->setAccessibleName(label);
        // The signal is captured by value, since the click comes long after this helper has
        // returned.
        connect(button, &TextButton::clicked, this, [this, signal] { emit(this->*signal)(m_job); });
        row->addWidget(button, 0, Qt::AlignVCenter);
    };
    // In the active list a READY job gets view or download, and a manager also gets archive. In
    // the archive such a job offers nothing to open and must be restored first.
    if (job.status == u"READY" && !archivedView) {
        if (job.isPdf())
            action(u"viewReport"_s, u"visibility"_s, u"Görüntüle"_s, TextButton::Tone::Accent,
                   &ReportJobRow::openRequested);
        else
            action(u"downloadReport"_s, u"download"_s, u"İndir"_s, TextButton::Tone::Accent,
                   &ReportJobRow::openRequested);
    }
    if (job.status == u"FAILED" && canManage && !archivedView)
        action(u"retryReport"_s, u"refresh"_s, u"Yeniden üret"_s, TextButton::Tone::Accent,
               &ReportJobRow::retryRequested);
    // Depends on the right and the view but not on the status: a manager sees archive on a queued
    // job too, as its only button.
    if (canManage) {
        if (archivedView)
            action(u"restoreReport"_s, u"unarchive"_s, u"Arşivden geri al"_s,
                   TextButton::Tone::Accent, &ReportJobRow::restoreRequested);
        else
            action(u"archiveReport"_s, u"archive"_s, u"Arşivle"_s, TextButton::Tone::Muted,
                   &ReportJobRow::archiveRequested);
    }
}

QString ReportJobRow::subtitleOf(const ReportJobModel& job)
{
    QString text = formatDay(job.startsOn) + u" – "_s + formatDay(job.endsOn) + u" · "_s
                   + job.fileFormat + u" · "_s + QString::number(job.rowCount) + u" satır"_s;
    // The size is added only when it is known; a known size of 0 is still shown.
    if (job.sizeBytes)
        text += u" · "_s + reportFileSizeText(*job.sizeBytes);
    return text;
}

} // namespace velmora

#include "moc_report_job_row.cpp"
