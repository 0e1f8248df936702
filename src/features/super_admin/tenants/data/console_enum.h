#pragma once

#include <optional>
#include <QList>
#include <QString>
#include <QStringView>
#include <span>

namespace velmora {

// The console's enumerations: each member carries its wire value and its Turkish label (and,
// per enumeration, further display values) in one table, `Derived::entries()`, listed in the
// order of `Value`. A text outside the table, and none, read as `Derived::kFallback`.
//
//     class BillingCycle final : public ConsoleEnum<BillingCycle, BillingCycleValue> { ... };
template <typename Derived, typename ValueType> class ConsoleEnum {
public:
    using Value = ValueType;

    constexpr ConsoleEnum()
        : m_value(Derived::kFallback)
    {
    }
    constexpr ConsoleEnum(Value value)
        : m_value(value)
    {
    }

    constexpr Value value() const { return m_value; }
    constexpr operator Value() const { return m_value; }
    friend constexpr bool operator==(const Derived& a, const Derived& b)
    {
        return a.value() == b.value();
    }
    friend constexpr bool operator==(const Derived& a, Value b) { return a.value() == b; }

    QString wireValue() const { return entry().wire.toString(); }
    QString label() const { return entry().label.toString(); }

    // Exact comparison (case and spelling).
    static Derived fromString(const std::optional<QString>& text)
    {
        if (const auto member = find(text))
            return *member;
        return Derived(Derived::kFallback);
    }
    // The member whose wire value is `text` exactly, or none.
    static std::optional<Derived> find(const std::optional<QString>& text)
    {
        if (!text)
            return std::nullopt;
        for (const auto& candidate : Derived::entries()) {
            if (candidate.wire == *text)
                return Derived(candidate.member);
        }
        return std::nullopt;
    }
    // Every member in declaration order.
    static QList<Derived> values()
    {
        QList<Derived> members;
        for (const auto& candidate : Derived::entries())
            members.append(Derived(candidate.member));
        return members;
    }

protected:
    const auto& entry() const { return Derived::entries()[static_cast<std::size_t>(m_value)]; }

private:
    Value m_value;
};

} // namespace velmora
