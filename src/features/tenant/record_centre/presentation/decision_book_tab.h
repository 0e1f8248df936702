#pragma once

#include "features/tenant/record_centre/data/decision_item.h"

#include <QList>
#include <QWidget>

namespace velmora {

class TenantSection;

// "Karar defteri": the decisions with their status; a draft can be edited or finalized, a
// finalized decision voided with a reason.
class DecisionBookTab final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DecisionBookTab)

public:
    explicit DecisionBookTab(QWidget* parent = nullptr);

    void showDecisions(const QList<DecisionItem>& decisions);

signals:
    void addRequested();
    void editRequested(const velmora::DecisionItem& decision);
    void finalizeRequested(const velmora::DecisionItem& decision);
    void voidRequested(const velmora::DecisionItem& decision);

private:
    TenantSection* m_section;
};

} // namespace velmora
