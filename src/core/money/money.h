#pragma once

#include <optional>
#include <QMetaType>
#include <QString>

class QJsonValue;

namespace velmora {

// An amount of Turkish lira counted in whole kuruş, so that sums, comparisons and texts are
// exact. Amounts come in through the wire reader or the input parser and leave through the
// texts below; none of them passes through a double, whose binary fractions would show 1.005 as
// 1,00 on one path and 1,01 on another.
class Money final {
public:
    // Every amount read from the wire or a field lies within ±kLimitKurus (ten trillion lira):
    // far above any real figure and far enough below the edge of a qint64 that thousands of
    // such amounts add up without overflow.
    static constexpr qint64 kLimitKurus = 1'000'000'000'000'000;
    static constexpr bool isWithinLimit(qint64 kurus)
    {
        return kurus >= -kLimitKurus && kurus <= kLimitKurus;
    }

    constexpr Money() = default;
    static constexpr Money fromKurus(qint64 kurus) { return Money(kurus); }
    constexpr qint64 kurus() const { return m_kurus; }

    // A wire value: a JSON number, or a text in point notation with an optional sign and
    // exponent, white space around it allowed ("1250.50", " -3 ", "1.25e3"). Rounded half away
    // from zero to the kuruş from its decimal digits (a number from its shortest decimal text).
    // Anything else is nothing: a decimal comma ("1.250,50"), other JSON types, null, an amount
    // beyond ±kLimitKurus.
    static std::optional<Money> fromWire(const QJsonValue& value);
    // An amount typed the Turkish way ("₺1.234,56", "1234,5", " 1 234 ₺"): every "₺" and white
    // space go; with a comma, the comma is the decimal separator and dots group thousands;
    // without one, a single dot followed by at most two characters is the decimal point and any
    // other dots group thousands. The rest must be plain decimal notation (no exponent). Nothing
    // beyond ±kLimitKurus either.
    static std::optional<Money> fromInput(QStringView text);
    // Whether `text` is an amount as `fromInput` reads it, but one beyond ±kLimitKurus: a field
    // says so instead of treating it as no amount at all.
    static bool isInputBeyondLimit(QStringView text);

    constexpr bool isZero() const { return m_kurus == 0; }
    // -1, 0 or 1.
    constexpr int sign() const { return (m_kurus > 0) - (m_kurus < 0); }

    // The screen: "₺1.234,50", "-₺12,00"; grouped with ".", two decimals after ",".
    QString toDisplayText() const;
    // The screen in whole lira, rounded half away from zero: "₺1.235"; an amount that rounds to
    // zero has no minus.
    QString toCompactDisplayText() const;
    // A currency field's editing form, "#,##0.00" in tr-TR: "1.234,50", "-12,00".
    QString toEditingText() const;
    // Request bodies: point notation with two fraction digits, "1250.50", "-3.00".
    QString toWireText() const;
    // The same as a JSON number for the bodies that take one: a whole amount as an integer (3),
    // else the double nearest the decimal (1250.5), which JSON writes back as that decimal.
    QJsonValue toWireNumber() const;

    // Integer digits grouped by three from the right with ".", as tr-TR writes them:
    // "1234567" gives "1.234.567".
    static QString groupThousands(QStringView digits);

    // Whole kuruş in a qint64 hold about ±92 quadrillion lira. The operators do not check: two
    // amounts within the limit, or a sum of up to 9,000 of them, cannot overflow. Longer sums
    // and products (amount × count) go through the checked forms, which give nothing when the
    // result would not fit.
    static std::optional<Money> checkedSum(Money a, Money b);
    static std::optional<Money> checkedProduct(Money a, qint64 count);
    friend constexpr Money operator+(Money a, Money b) { return Money(a.m_kurus + b.m_kurus); }
    friend constexpr Money operator-(Money a, Money b) { return Money(a.m_kurus - b.m_kurus); }
    friend constexpr Money operator-(Money a) { return Money(-a.m_kurus); }
    friend constexpr Money operator*(Money a, qint64 count) { return Money(a.m_kurus * count); }
    friend constexpr Money operator*(qint64 count, Money a) { return a * count; }
    constexpr Money& operator+=(Money other) { return *this = *this + other; }
    constexpr Money& operator-=(Money other) { return *this = *this - other; }
    friend constexpr bool operator==(const Money&, const Money&) = default;
    friend constexpr auto operator<=>(const Money&, const Money&) = default;

private:
    constexpr explicit Money(qint64 kurus)
        : m_kurus(kurus)
    {
    }

    qint64 m_kurus = 0;
};

} // namespace velmora

Q_DECLARE_METATYPE(velmora::Money)
