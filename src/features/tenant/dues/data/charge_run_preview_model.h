#pragma once

#include "core/money/money.h"
#include "features/tenant/dues/data/charge_run_line_model.h"

#include <QList>
#include <QStringList>

namespace velmora {

// What a charge run would write, computed by the service without writing it.
struct ChargeRunPreviewModel {
    int unitCount = 0; // required by the record
    Money totalAmount;
    QList<ChargeRunLineModel> lines; // required; one per unit
    QStringList warnings;            // required

    static ChargeRunPreviewModel fromJson(const QJsonObject& json);
};

} // namespace velmora
