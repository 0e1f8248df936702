#pragma once

#include "features/tenant/finance/data/finance_aging_model.h"
#include "shared/widgets/glass_surface.h"

namespace velmora {

class TokenLabel;

// The open receivables of one layer by how long they are past due: the title and note, the
// total with the count of open records, and the five buckets, the oldest highlighted.
class AgingPanel final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AgingPanel)

public:
    AgingPanel(const QString& title, const QString& note, const FinanceAgingModel& aging,
               QWidget* parent = nullptr);
};

} // namespace velmora
