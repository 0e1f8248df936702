#pragma once

#include <QJsonObject>

namespace velmora {

// The company's operations figures. Default-constructed every count is 0, which is what a page
// shows when it may not read the figures.
struct OperationsSummaryModel {
    int openRequestCount = 0;
    int urgentRequestCount = 0;
    int bankAccountCount = 0;

    static OperationsSummaryModel fromJson(const QJsonObject& json);
};

} // namespace velmora
