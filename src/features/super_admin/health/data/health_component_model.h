#pragma once

#include <optional>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One infrastructure component of the health report (database, cache, storage, ...).
struct HealthComponentModel {
    QString name;
    QString status;
    QString detail;
    std::optional<double> latencyMs;

    // Texts and the latency must be of their type or null; anything else fails the report.
    static HealthComponentModel fromJson(const QJsonObject& json);

    bool isHealthy() const { return status == u"healthy"; }

    friend bool operator==(const HealthComponentModel&, const HealthComponentModel&) = default;
};

} // namespace velmora
