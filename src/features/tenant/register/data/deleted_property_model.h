#pragma once

#include <optional>
#include <QJsonObject>
#include <QString>

namespace velmora {

// A property in the trash, which can be restored.
struct DeletedPropertyModel {
    QString id;
    QString name;
    std::optional<QString> deletionReason;

    static DeletedPropertyModel fromJson(const QJsonObject& json);
};

} // namespace velmora
