#include "demo/kit/kurus.h"

#include "core/money/money.h"

#include <QRegularExpression>

namespace devservice::kurus {

std::optional<qint64> fromRequest(const QJsonValue& value)
{
    if (value.isDouble()) {
        const auto amount = velmora::Money::fromWire(value);
        return amount ? std::optional(amount->kurus()) : std::nullopt;
    }
    static const QRegularExpression decimal(
        QStringLiteral(R"(^\s*(-?)(\d{1,12})(?:\.(\d{1,2}))?\s*$)"));
    const auto match = decimal.match(value.toString());
    if (!value.isString() || !match.hasMatch())
        return std::nullopt;
    const qint64 kurus = match.captured(2).toLongLong() * 100
                         + match.captured(3).leftJustified(2, u'0').toLongLong();
    return match.captured(1).isEmpty() ? kurus : -kurus;
}

qint64 fromStored(const QJsonValue& value)
{
    return fromRequest(value).value_or(0);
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
