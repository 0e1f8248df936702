#pragma once

#include <map>
#include <memory>
#include <QString>
#include <stdexcept>
#include <string>

namespace velmora {

// The platform services the application reaches (secure storage, preferences, PDF rendering,
// URL launching, file dialogs, desktop notifications, process start), found by name. The
// composition root fills it once at start: production with the real implementations, tests
// with fakes. Each service interface names itself with `static constexpr kServiceName`.
class PlatformRegistry final {
public:
    template <typename Service> void provide(std::shared_ptr<Service> implementation)
    {
        m_services.insert_or_assign(std::string(Service::kServiceName),
                                    std::static_pointer_cast<void>(std::move(implementation)));
    }

    template <typename Service> std::shared_ptr<Service> find() const
    {
        const auto it = m_services.find(std::string(Service::kServiceName));
        return it == m_services.end() ? nullptr : std::static_pointer_cast<Service>(it->second);
    }

    // The service, which must have been provided: a missing one is a wiring fault.
    template <typename Service> Service& get() const { return *require<Service>(); }
    template <typename Service> std::shared_ptr<Service> require() const
    {
        auto service = find<Service>();
        if (!service)
            throw std::logic_error(std::string("platform service not registered: ")
                                   + Service::kServiceName);
        return service;
    }

private:
    std::map<std::string, std::shared_ptr<void>, std::less<>> m_services;
};

} // namespace velmora
