/*
 * Words two prompts and keeps no state. The finalize question is returned as data, so the caller
 * asks it and acts on the answer, while the payroll notice is shown at once on the given context
 * and has nothing to answer.
 */
#include "features/tenant/record_centre/presentation/record_prompts.h"

#include "features/tenant/record_centre/domain/record_centre_rules.h"
#include "shared/widgets/notice.h"

using namespace Qt::StringLiterals;

namespace velmora {

Question decisionFinalizeQuestion()
{
    return {.icon = u"verified"_s,
            .title = u"Kararı kesinleştir?"_s,
            .text = u"Kesinleşen karar sessizce düzenlenemez. Hatalı kayıt gerekçeli olarak iptal "
                    u"edilir."_s,
            .confirmText = u"Kesinleştir"_s,
            .tone = Question::Tone::Accent,
            .textName = u"finalizeText"_s,
            .cancelName = u"cancelFinalize"_s,
            .confirmName = u"confirmFinalize"_s};
}

QFuture<void> showPayrollReadOnlyDialog(QWidget* context, const PayrollPeriodItem& period)
{
    // Title and text both come from record_centre_rules, so the wording for a period has one home;
    // the title takes its year and month, the text the whole period.
    return showNotice(context,
                      {.icon = u"lock"_s,
                       .title = record_centre_rules::payrollPeriodTitle(period.year, period.month)
                                + u" bordrosu"_s,
                       .text = record_centre_rules::payrollReadOnlyText(period),
                       .look = Notice::Look::Accent,
                       .textName = u"periodReadOnlyText"_s,
                       .buttonName = u"closePeriod"_s});
}

} // namespace velmora
