/*
 * Stores an optional identity that signals only real changes; a scope reads two of them afresh on
 * each call.
 */
#include "core/state/tenant_id_state.h"

namespace velmora {

TenantIdState::TenantIdState(QObject* parent)
    : QObject(parent)
{
}

void TenantIdState::set(std::optional<QString> value)
{
    // No value and an empty text compare unequal, so switching between them still emits.
    if (value == m_value)
        return;
    m_value = std::move(value);
    emit changed();
}

TenantScope::TenantScope(const TenantIdState& previewed, const TenantIdState& active)
    : m_previewed(previewed)
    , m_active(active)
{
}

std::optional<QString> TenantScope::current() const
{
    return m_previewed.value().has_value() ? m_previewed.value() : m_active.value();
}

} // namespace velmora

#include "moc_tenant_id_state.cpp"
