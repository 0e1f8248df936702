#pragma once

#include <optional>
#include <QList>
#include <QString>
#include <QStringView>
#include <span>

namespace velmora {

// A member and the value the service writes for it: the row of an enumeration that carries
// nothing more.
template <typename ValueType> struct ConsoleEnumEntry {
    ValueType member;
    QStringView wire;
};

// The console's enumerations: each member carries its wire value (and, per enumeration, what the
// rules need beside it) in one table, `Derived::entries()`, listed in the order of `Value`. A text
// outside the table, and none, read as `Derived::kFallback`. What the screens show for a member
// is the domain's (console_labels).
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
