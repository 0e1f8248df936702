#pragma once

#include "features/tenant/service_contracts/data/service_contract_model.h"
#include "shared/widgets/tappable_surface.h"

namespace velmora {

class CardGrid;

class TextButton;

// One contract in the page's grid, 232 high: the service tile, the client (two lines at most)
// with its menu ("Firma işlemleri") or, in the archive, "Geri yükle"; the location, the service's
// monthly fee and the open balance, and the status chip. A click opens the contract, except in
// the archive, where the card does not react.
class ServiceContractCard final : public TappableSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServiceContractCard)

public:
    ServiceContractCard(const ServiceContractModel& contract, const QString& serviceType,
                        bool archive, QWidget* parent = nullptr);

    const QString& contractId() const { return m_id; }
    bool isArchived() const { return m_archive; }
    // "Geri yükle" in the archive, the menu otherwise.
    TextButton* actionButton() const { return m_action; }

signals:
    void openRequested(const QString& id);
    void archiveRequested(const QString& id);
    void restoreRequested(const QString& id);

private:
    void openMenu();

    QString m_id;
    bool m_archive;
    TextButton* m_action;
};

// The grid the cards stand in: columns of 320 pixels at least, up to four, 14 apart, every card
// as high as the others.
CardGrid* contractGrid(QWidget* parent = nullptr);

} // namespace velmora
