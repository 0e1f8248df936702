#pragma once

#include <optional>
#include <QObject>
#include <QString>

namespace velmora {

// A settable, watched company identity: the previewed company, and the base of the active one.
// "Nothing" and "an empty text" are different values and both are kept as given.
class TenantIdState : public QObject {
    Q_OBJECT

public:
    explicit TenantIdState(QObject* parent = nullptr);

    const std::optional<QString>& value() const { return m_value; }
    void set(std::optional<QString> value);
    void clear() { set(std::nullopt); }

signals:
    void changed();

private:
    std::optional<QString> m_value;
};

// The company requests are scoped to: the previewed company when one is set (even an empty
// one), else the active company.
class TenantScope final {
public:
    TenantScope(const TenantIdState& previewed, const TenantIdState& active);

    std::optional<QString> current() const;

private:
    const TenantIdState& m_previewed;
    const TenantIdState& m_active;
};

} // namespace velmora
