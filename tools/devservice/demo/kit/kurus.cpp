/*
 * Converts amounts between JSON values, whole kuruş and text. Request texts are parsed here under
 * a strict pattern, while numbers, stored values and the written forms go through Money. A route
 * calls refuseBeyondLimit before fromRequest, because the latter returns nothing for an oversized
 * amount and an unreadable one alike.
 */
#include "demo/kit/kurus.h"

#include "core/money/money.h"
#include "demo/kit/tenant_scope.h"

#include <cmath>
#include <QRegularExpression>

namespace devservice::kurus {

bool isWithinLimit(qint64 kurus)
{
    return velmora::Money::isWithinLimit(kurus);
}

std::optional<qint64> fromRequest(const QJsonValue& value)
{
    if (value.isDouble()) {
        const auto amount = velmora::Money::fromWire(value);
        return amount ? std::optional(amount->kurus()) : std::nullopt;
    }
    // Twelve integer digits give at most 99,999,999,999,999 kuruş, which neither overflows nor
    // reaches the 10^15 limit.
    static const QRegularExpression decimal(
        QStringLiteral(R"(^\s*(-?)(\d{1,12})(?:\.(\d{1,2}))?\s*$)"));
    const auto match = decimal.match(value.toString());
    if (!value.isString() || !match.hasMatch())
        return std::nullopt;
    // The decimals are padded on the right: "1250.5" captures "5", which becomes "50", so the sum
    // is 125000 + 50 = 125050. Without decimals the padding gives "00".
    const qint64 kurus = match.captured(2).toLongLong() * 100
                         + match.captured(3).leftJustified(2, u'0').toLongLong();
    // The sign is applied to the finished sum, so "-3.25" is -325 and "-0.50" keeps its minus.
    return match.captured(1).isEmpty() ? kurus : -kurus;
}

bool refuseBeyondLimit(Responder& responder, const QString& field, const QJsonValue& value)
{
    // A number or a plain decimal text of any length that reads as no amount the client takes.
    static const QRegularExpression decimal(QStringLiteral(R"(^\s*[-+]?\d+(?:\.\d*)?\s*$)"));
    const bool amount = (value.isDouble() && std::isfinite(value.toDouble()))
                        || (value.isString() && decimal.match(value.toString()).hasMatch());
    // Text that is no number returns false unanswered, which leaves the "required" message to the
    // caller.
    if (!amount || velmora::Money::fromWire(value))
        return false;
    tenant_scope::fieldError(responder, QStringLiteral("body"), field,
                             QStringLiteral("Tutar en fazla ")
                                 + screenText(velmora::Money::kLimitKurus)
                                 + QStringLiteral(" olabilir."));
    return true;
}

qint64 fromStored(const QJsonValue& value)
{
    // A balance or a cash account's total may have more digits than a request may send.
    const auto amount = velmora::Money::fromWire(value);
    // An unreadable stored value counts as nothing in a sum instead of failing the route.
    return amount ? amount->kurus() : 0;
}

QString wireText(qint64 kurus)
{
    return velmora::Money::fromKurus(kurus).toWireText();
}

QJsonValue wireNumber(qint64 kurus)
{
    return velmora::Money::fromKurus(kurus).toWireNumber();
}

QString screenText(qint64 kurus)
{
    return velmora::Money::fromKurus(kurus).toDisplayText();
}

} // namespace devservice::kurus
