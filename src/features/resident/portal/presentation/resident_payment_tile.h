#pragma once

#include "features/resident/portal/data/resident_payment_model.h"
#include "features/resident/portal/domain/resident_payment_rules.h"
#include "shared/theme/hues.h"
#include "shared/widgets/glass_surface.h"

class QLabel;

namespace velmora {

class AppButton;
class StatusChip;

// One declared payment on the resident's payment page: amount, status and edit chips, "Medya
// Ekle" and the edit button, the facts line, the receipts, the management's note, the pending or
// rejected edit request and the archived versions with their files. A payment whose edit request
// waits for the management is framed in amber. Its texts keep a fixed number of lines, cut with
// an ellipsis, and its files one row: tiles of one kind are equally high.
class ResidentPaymentTile final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResidentPaymentTile)

public:
    static constexpr QRgb kAmberRgb = hues::kAmber500;

    explicit ResidentPaymentTile(const ResidentPaymentModel& payment, QWidget* parent = nullptr);

    // Tiles of one kind are equally high at every width: what of the tile's height `payment`
    // sets, as a key.
    static QString kindOf(const ResidentPaymentModel& payment);

    const ResidentPaymentModel& payment() const { return m_payment; }
    bool isAmberFramed() const { return m_amber; }
    StatusChip* statusChip() const { return m_status; }
    // None when the tile shows no edit chip.
    StatusChip* editChip() const { return m_editChip; }
    AppButton* attachButton() const { return m_attach; }
    AppButton* editButton() const { return m_edit; }
    // An edit is asked for one of the resident's units: without one the edit button is off,
    // whatever the payment allows.
    void setEditAllowed(bool allowed);

signals:
    void attachRequested(const QString& paymentId);
    void editRequested(const velmora::ResidentPaymentModel& payment);
    void receiptRequested(const velmora::ResidentPaymentModel& payment,
                          const velmora::PaymentMediaModel& receipt);
    void editMediaRequested(const velmora::ResidentPaymentModel& payment,
                            const velmora::PaymentMediaModel& media);
    void archiveMediaRequested(const velmora::ResidentPaymentModel& payment,
                               const velmora::PaymentVersionArchiveModel& version,
                               const velmora::PaymentMediaModel& media);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* fileChip(const QString& icon, const QString& name, std::function<void()> onTap);
    // A rounded box tinted in `colour`, whose texts follow the theme.
    QWidget* box(const QString& objectName, QRgb colour);

    ResidentPaymentModel m_payment;
    bool m_amber;
    resident_payment_rules::EditButton m_editRule;
    StatusChip* m_status;
    StatusChip* m_editChip = nullptr;
    AppButton* m_attach;
    AppButton* m_edit;
};

} // namespace velmora
