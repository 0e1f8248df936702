#include "features/tenant/record_centre/presentation/record_prompts.h"

#include "features/tenant/record_centre/domain/record_centre_rules.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

TokenLabel* recordPromptText(const QString& text, const QString& name)
{
    auto* label = new TokenLabel(text, TokenLabel::Role::Secondary, 14, QFont::Normal);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

TextButton* recordPromptButton(const QString& text, TextButton::Tone tone, const QString& name)
{
    auto* button = new TextButton(text, tone);
    button->setObjectName(name);
    return button;
}

} // namespace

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
    auto* close = recordPromptButton(u"Kapat"_s, TextButton::Tone::Accent, u"closePeriod"_s);
    QObject::connect(close, &TextButton::clicked, close, [close] { AppModal::close(close, true); });
    return AppModal::show<bool>(
               context, {.icon = u"lock"_s,
                         .title = record_centre_rules::payrollPeriodTitle(period.year, period.month)
                                  + u" bordrosu"_s,
                         .subtitle = {},
                         .body = recordPromptText(record_centre_rules::payrollReadOnlyText(period),
                                                  u"periodReadOnlyText"_s),
                         .actions = {close},
                         .maxWidth = 520,
                         .closeButton = false})
        .then([](std::optional<bool>) {});
}

} // namespace velmora
