#include "core/money/money.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <QJsonValue>
#include <QLocale>
#include <QtNumeric>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

constexpr char16_t kLira = u'\u20BA';
constexpr int kKurusPerLira = 100;

enum class Notation { Plain, WithExponent };

// Whatever does not fit a qint64 is beyond the limit as well, and reads as the first amount
// beyond it.
constexpr qint64 kBeyondLimit = Money::kLimitKurus + 1;

// A decimal sign·digits·10^exponent rounded half away from zero to the kuruş. Worked on the
// digits themselves: the first digit past the kuruş decides, so 1.005 is 1,01 exactly as 2.675
// is 2,68.
qint64 roundedKurus(bool negative, QStringView digits, qint64 pointPosition)
{
    qsizetype first = 0;
    while (first < digits.size() && digits.at(first) == u'0') {
        ++first;
        --pointPosition;
    }
    if (first == digits.size())
        return 0;
    const qint64 beyond = negative ? -kBeyondLimit : kBeyondLimit;
    // The significant digits that make whole kuruş; the one after them rounds.
    const qint64 kept = pointPosition + 2;
    // The leading digit is not 0, so 20 kept digits are at least 10^19 kuruş: out of range.
    if (kept > 19)
        return beyond;
    const auto digitAt = [&](qint64 index) {
        return index >= 0 && first + index < digits.size()
                   ? digits.at(first + static_cast<qsizetype>(index)).unicode() - u'0'
                   : 0;
    };
    qint64 kurus = 0;
    for (qint64 i = 0; i < kept; ++i) {
        if (qMulOverflow(kurus, qint64(10), &kurus)
            || qAddOverflow(kurus, qint64(digitAt(i)), &kurus))
            return beyond;
    }
    if (kept >= 0 && digitAt(kept) >= 5 && qAddOverflow(kurus, qint64(1), &kurus))
        return beyond;
    return negative ? -kurus : kurus;
}

// The ASCII digits from `at` on; `at` is left past them.
QStringView digitsFrom(QStringView text, qsizetype& at)
{
    const qsizetype start = at;
    while (at < text.size() && text.at(at) >= u'0' && text.at(at) <= u'9')
        ++at;
    return text.sliced(start, at - start);
}

// Point notation: an optional sign, at least one digit with at most one "." among them and,
// where allowed, an exponent. Scanned by hand: every amount of a long list comes through here.
std::optional<Money> fromDecimalText(QStringView text, Notation notation)
{
    qsizetype at = 0;
    const bool negative = at < text.size() && text.at(at) == u'-';
    if (at < text.size() && (text.at(at) == u'-' || text.at(at) == u'+'))
        ++at;
    const QStringView integer = digitsFrom(text, at);
    QStringView fraction;
    if (at < text.size() && text.at(at) == u'.') {
        ++at;
        fraction = digitsFrom(text, at);
    }
    if (integer.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    qint64 exponent = 0;
    if (notation == Notation::WithExponent && at < text.size()
        && (text.at(at) == u'e' || text.at(at) == u'E')) {
        ++at;
        const bool negativeExponent = at < text.size() && text.at(at) == u'-';
        if (at < text.size() && (text.at(at) == u'-' || text.at(at) == u'+'))
            ++at;
        const QStringView power = digitsFrom(text, at);
        if (power.isEmpty())
            return std::nullopt;
        // An exponent that does not even fit an int is no amount, large or small.
        for (const QChar digit : power) {
            exponent = exponent * 10 + (digit.unicode() - u'0');
            if (exponent > std::numeric_limits<int>::max())
                return std::nullopt;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (at != text.size())
        return std::nullopt;
    QString digits;
    digits.reserve(integer.size() + fraction.size());
    digits.append(integer);
    digits.append(fraction);
    return Money::fromKurus(roundedKurus(negative, digits, integer.size() + exponent));
}

std::optional<Money> fromNumber(const QJsonValue& value)
{
    const double number = value.toDouble();
    if (!std::isfinite(number))
        return std::nullopt;
    // A whole number is taken as the integer itself, which stays exact beyond 2^53.
    constexpr qint64 notWhole = std::numeric_limits<qint64>::min();
    if (const qint64 whole = value.toInteger(notWhole); whole != notWhole) {
        qint64 kurus = 0;
        if (qMulOverflow(whole, qint64(kKurusPerLira), &kurus))
            return Money::fromKurus(whole < 0 ? -kBeyondLimit : kBeyondLimit);
        return Money::fromKurus(kurus);
    }
    // The shortest text that reads back as the same double is the decimal the sender wrote.
    return fromDecimalText(QString::number(number, 'g', QLocale::FloatingPointShortest),
                           Notation::WithExponent);
}

quint64 magnitude(qint64 kurus)
{
    return kurus < 0 ? 0 - static_cast<quint64>(kurus) : static_cast<quint64>(kurus);
}

// Written by hand rather than through QLocale so that every platform and ICU build gives the
// same text.
QString turkishText(qint64 kurus, bool liraSign, bool wholeLira)
{
    const quint64 absolute = magnitude(kurus);
    const quint64 lira =
        wholeLira ? (absolute + kKurusPerLira / 2) / kKurusPerLira : absolute / kKurusPerLira;
    QString text;
    if (kurus < 0 && (lira > 0 || !wholeLira))
        text.append(u'-');
    if (liraSign)
        text.append(kLira);
    text.append(Money::groupThousands(QString::number(lira)));
    if (!wholeLira) {
        text.append(u',');
        text.append(QString::number(absolute % kKurusPerLira).rightJustified(2, u'0'));
    }
    return text;
}

QString withoutSpaces(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace())
            result.append(c);
    }
    return result;
}

std::optional<Money> withinLimit(std::optional<Money> amount)
{
    if (amount && !Money::isWithinLimit(amount->kurus()))
        return std::nullopt;
    return amount;
}

// A typed amount in point notation, not yet held to the limit.
std::optional<Money> fromTypedText(QStringView text)
{
    QString value = withoutSpaces(text);
    value.remove(kLira);
    if (value.contains(u',')) {
        value.remove(u'.');
        value.replace(u',', u'.');
    } else {
        const qsizetype dot = value.indexOf(u'.');
        const bool decimalPoint =
            dot >= 0 && value.indexOf(u'.', dot + 1) < 0 && value.size() - dot - 1 <= 2;
        if (!decimalPoint)
            value.remove(u'.');
    }
    return fromDecimalText(value, Notation::Plain);
}

} // namespace

std::optional<Money> Money::fromWire(const QJsonValue& value)
{
    if (value.isDouble())
        return withinLimit(fromNumber(value));
    if (value.isString())
        return withinLimit(fromDecimalText(value.toString().trimmed(), Notation::WithExponent));
    return std::nullopt;
}

std::optional<Money> Money::fromInput(QStringView text)
{
    return withinLimit(fromTypedText(text));
}

bool Money::isInputBeyondLimit(QStringView text)
{
    const auto amount = fromTypedText(text);
    return amount && !isWithinLimit(amount->kurus());
}

std::optional<Money> Money::checkedSum(Money a, Money b)
{
    qint64 kurus = 0;
    if (qAddOverflow(a.m_kurus, b.m_kurus, &kurus))
        return std::nullopt;
    return Money(kurus);
}

std::optional<Money> Money::checkedProduct(Money a, qint64 count)
{
    qint64 kurus = 0;
    if (qMulOverflow(a.m_kurus, count, &kurus))
        return std::nullopt;
    return Money(kurus);
}

QString Money::toDisplayText() const
{
    return turkishText(m_kurus, true, false);
}

QString Money::toCompactDisplayText() const
{
    return turkishText(m_kurus, true, true);
}

QString Money::toEditingText() const
{
    return turkishText(m_kurus, false, false);
}

QString Money::toWireText() const
{
    const quint64 absolute = magnitude(m_kurus);
    return (m_kurus < 0 ? u"-"_s : QString()) + QString::number(absolute / kKurusPerLira) + u'.'
           + QString::number(absolute % kKurusPerLira).rightJustified(2, u'0');
}

QJsonValue Money::toWireNumber() const
{
    if (m_kurus % kKurusPerLira == 0)
        return QJsonValue(m_kurus / kKurusPerLira);
    // An exact integer divided by 100 is the double nearest the decimal.
    return QJsonValue(static_cast<double>(m_kurus) / kKurusPerLira);
}

QString Money::groupThousands(QStringView digits)
{
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped.append(u'.');
        grouped.append(digits.at(i));
    }
    return grouped;
}

} // namespace velmora
