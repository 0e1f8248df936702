#pragma once

#include <optional>
#include <QJsonObject>
#include <QString>

namespace velmora {

// The company's identity printed on its reports, with an optional logo.
struct ReportBrandingModel {
    QString effectiveName; // the name printed on reports
    std::optional<QString> legalName;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> address;
    std::optional<QString> providerName; // the infrastructure provider shown beside the company
    bool hasLogo = false;

    static ReportBrandingModel fromJson(const QJsonObject& json);
};

} // namespace velmora
