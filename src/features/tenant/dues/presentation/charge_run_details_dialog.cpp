/*
 * Answers two questions about a charge run: who owes what in it, and why it should be reversed.
 * ChargeRunDetailsView starts its request in the constructor and begins with the loading bar; the
 * reply then replaces the bar with either the intro and the lines or an error text.
 * showChargeRunDetails places that view in a modal and reports just its end, while
 * askReversalReason shows a form whose future carries the typed reason. Neither changes the run.
 */
#include "features/tenant/dues/presentation/charge_run_details_dialog.h"

#include "core/async/guarded.h"
#include "features/tenant/dues/domain/charge_run_rules.h"
#include "features/tenant/dues/presentation/dues_line_list.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/kit/form_submission.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/indeterminate_bar.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace rules = charge_run_rules;

constexpr int kListHeight = 420;

StatusTone toneOf(ChargeLineState state)
{
    switch (state) {
    case ChargeLineState::Reversed:
        return StatusTone::neutral;
    case ChargeLineState::Paid:
        return StatusTone::positive;
    case ChargeLineState::Partial:
        return StatusTone::warning;
    case ChargeLineState::Unpaid:
        return StatusTone::danger;
    }
    // Reached when state holds a value outside the enumerators. With no default case, compilers
    // can warn when a new state is missing from the switch.
    return StatusTone::neutral;
}

// The three amounts are taken from the line as they are; the remainder is openAmount, not a
// subtraction made here. For a debt of 500 with 200 paid and 300 open, the subtitle lists those
// three in that order.
DuesLine lineOf(const ChargeRunDetailLine& line)
{
    const ChargeLineState state = line.state();
    return {.title = line.blockName + u" / Daire "_s + line.unitNumber,
            .subtitle = u"Borç: "_s + line.amount.toDisplayText() + u" · Ödenen: "_s
                        + line.paidAmount.toDisplayText() + u" · Kalan: "_s
                        + line.openAmount.toDisplayText(),
            .chip = rules::chargeLineStateLabel(state),
            .chipTone = toneOf(state),
            .titleWeight = QFont::Bold};
}

} // namespace

ChargeRunDetailsView::ChargeRunDetailsView(DuesRepository dues, const QString& runId,
                                           const std::optional<QString>& blockId, QWidget* parent)
    : QWidget(parent)
    , m_loading(new IndeterminateBar(3, this))
    , m_error(new TenantErrorText(std::nullopt, this))
    , m_intro(new TokenLabel(kIntro.toString(), TokenLabel::Role::Muted, 13, QFont::Normal, this))
    , m_lines(new DuesLineList(kListHeight, DuesLineList::kRowHeight, this))
{
    setObjectName(u"chargeRunDetails"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    m_loading->setObjectName(u"detailsLoading"_s);
    m_error->setObjectName(u"detailsError"_s);
    m_intro->setObjectName(u"detailsIntro"_s);
    m_intro->setWordWrap(true);
    m_lines->setObjectName(u"detailsLines"_s);
    for (QWidget* part : {static_cast<QWidget*>(m_loading), static_cast<QWidget*>(m_error),
                          static_cast<QWidget*>(m_intro), static_cast<QWidget*>(m_lines)})
        column->addWidget(part);
    // Hidden until the lines arrive. After a failure they stay hidden, so an error is not mistaken
    // for a run without lines.
    m_intro->hide();
    m_lines->hide();

    // Comes last, as both callbacks use the widgets set up above. Each hides the bar, so loading
    // ends on success and on failure alike.
    whenDone(
        dues.chargeRunDetails(runId, blockId), this,
        [this](const ChargeRunDetails& details) {
            m_loading->hide();
            QList<DuesLine> lines;
            for (const ChargeRunDetailLine& line : details.lines)
                lines.append(lineOf(line));
            m_lines->setLines(std::move(lines));
            m_intro->show();
            m_lines->show();
        },
        [this](const std::exception_ptr& error) {
            m_loading->hide();
            m_error->setMessage(tenantApiMessage(error));
        });
}

bool ChargeRunDetailsView::isLoading() const
{
    // isHidden() looks at the bar's own hide() state. isVisible() is also false while the window
    // is not on screen yet, and would report a request still running as done.
    return !m_loading->isHidden();
}

QFuture<void> showChargeRunDetails(QWidget* context, DuesRepository dues,
                                   const ChargeBatchModel& run,
                                   const std::optional<QString>& blockId)
{
    auto* view = new ChargeRunDetailsView(std::move(dues), run.id, blockId);
    auto* close = new TextButton(u"Kapat"_s, TextButton::Tone::Muted);
    close->setObjectName(u"closeDetails"_s);
    QObject::connect(close, &TextButton::clicked, close, [close] { AppModal::dismiss(close); });
    // The modal's answer has no meaning here, so the continuation drops it and callers get a
    // QFuture<void> that finishes after the modal's own future.
    return AppModal::show<bool>(context,
                                {.icon = u"receipt_long"_s,
                                 .title = run.title,
                                 .subtitle = run.periodLabel() + u" · Borçlandırma detayı"_s,
                                 .body = view,
                                 .actions = {close},
                                 .maxWidth = 760,
                                 .closeButton = false})
        .then([](std::optional<bool>) {});
}

QFuture<std::optional<QString>> askReversalReason(QWidget* context, const ChargeBatchModel& run)
{
    // The submission below reads this field when it is confirmed, not when it is built, so the
    // answer is the text as it stands then.
    auto* reason = makeFormField({.name = u"reversalReasonField"_s,
                                  .config = {.label = u"İptal gerekçesi"_s,
                                             .hint = u"Örn: Yanlış dönem seçildi"_s,
                                             .maxLines = 3}},
                                 nullptr);
    // The question sends nothing itself: the opener reverses the run with the reason.
    auto* submission =
        new FormSubmission(reason,
                           {.submitText = u"İptal et"_s,
                            .submitIcon = u"undo"_s,
                            .cancelName = u"cancelReversal"_s,
                            .submitName = u"confirmReversal"_s},
                           [reason] { return FormSubmission::answer(reason->text()); });
    // The subtitle takes unitCount as the number of debt records to be closed: a run of 24 units
    // speaks of 24 records.
    return AppModal::show<QString>(
        context, {.icon = u"undo"_s,
                  .title = u"Borçlandırmayı iptal et"_s,
                  .subtitle = u"\""_s + run.title + u"\" işleminde oluşan "_s
                              + QString::number(run.unitCount)
                              + u" borç kaydı ters kayıtla kapatılır. Finans kayıtları silinmez."_s,
                  .body = reason,
                  .actions = submission->actions(),
                  .maxWidth = 560});
}

} // namespace velmora

#include "moc_charge_run_details_dialog.cpp"
