#pragma once

#include "features/tenant/dues/data/charge_batch_model.h"
#include "features/tenant/dues/data/dues_repository.h"

#include <optional>
#include <QFuture>
#include <QWidget>

namespace velmora {

class DuesLineList;
class IndeterminateBar;
class TenantErrorText;
class TokenLabel;

// The body of a run's details: what each charged unit (of the block, where one is given) owes,
// has paid and has left of the run, as it stands now. It asks for them when it is made.
class ChargeRunDetailsView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChargeRunDetailsView)

public:
    static constexpr QStringView kIntro =
        u"Borçlandırmaya ait güncel ödeme durumu. Tarih filtresi işlem tarihini seçer; "
        u"ödemelerin kesim tarihi değildir.";

    ChargeRunDetailsView(DuesRepository dues, const QString& runId,
                         const std::optional<QString>& blockId, QWidget* parent = nullptr);

    bool isLoading() const;
    TenantErrorText* errorText() const { return m_error; }
    DuesLineList* lines() const { return m_lines; }

private:
    IndeterminateBar* m_loading;
    TenantErrorText* m_error;
    TokenLabel* m_intro;
    DuesLineList* m_lines;
};

// Opens the details of `run` over `context`; it ends when the dialog is closed.
QFuture<void> showChargeRunDetails(QWidget* context, DuesRepository dues,
                                   const ChargeBatchModel& run,
                                   const std::optional<QString>& blockId);

// Asks for the reason to reverse `run`: the reason as typed on "İptal et", nothing when the user
// leaves the question.
QFuture<std::optional<QString>> askReversalReason(QWidget* context, const ChargeBatchModel& run);

} // namespace velmora
