#include "features/super_admin/tenants/data/manual_payment_record_model.h"

#include "core/json/json_reader.h"
#include "core/json/lenient_values.h"
#include "features/super_admin/tenants/data/console_json.h"

namespace velmora {

namespace {

// Lower case the Turkish way: "I" is "ı" and "İ" is "i" (Qt's own mapping, without ICU, makes
// "İ" an "i" with a combining dot and "I" a dotted "i").
QString manualPaymentTurkishLower(QString text)
{
    text.replace(u'I', u'ı');
    text.replace(QChar(0x0130), u'i');
    return text.toLower();
}

bool saysPartial(const QString& description, const QString& period)
{
    const QString mark = QStringLiteral("kısmi");
    return manualPaymentTurkishLower(description).contains(mark)
           || manualPaymentTurkishLower(period).contains(mark);
}

} // namespace

ManualPaymentRecordModel ManualPaymentRecordModel::fromJson(const QJsonObject& json)
{
    ManualPaymentRecordModel payment;
    payment.amountTl = json::parseAmount(json.value(u"amount_tl"));
    payment.currency = SaleCurrency::fromString(json::optionalString(json, u"currency"));
    payment.period = json::stringOr(json, u"period", QString());
    payment.paymentType = json::stringOr(json, u"payment_type", payment.paymentType);
    payment.description = json::stringOr(json, u"description", QString());
    payment.paidAt = json::stringOr(json, u"paid_at", QString());
    payment.installmentItemId = json::optionalString(json, u"installment_item_id");
    payment.partial = saysPartial(payment.description, payment.period);
    console_json::checkTexts(json, {u"payment_record_id", u"id", u"payment_method", u"recorded_by",
                                    u"status", u"installment_plan_id"});
    return payment;
}

} // namespace velmora
