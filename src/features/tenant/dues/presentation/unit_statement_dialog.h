#pragma once

#include "core/time/clock.h"
#include "features/tenant/dues/data/dues_repository.h"
#include "features/tenant/dues/data/unit_statement_model.h"
#include "features/tenant/site_operations/data/cash_account_model.h"
#include "shared/loading/page_load.h"

#include <QFuture>
#include <QList>
#include <QWidget>

namespace velmora {

class AppButton;
class DuesLineList;
class IndeterminateBar;
class TenantErrorText;
class TenantMetricCard;
class TextButton;
class TokenLabel;

// The account statement of one unit: its balance, the overdue part and the number of open
// charges, the open charges themselves and every movement, newest first. "Tahsilat kaydet"
// records a collection against it and loads the statement again. The dialog reports whether a
// collection was recorded however it is closed, so that its opener shows the new balance.
class UnitStatementDialog final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UnitStatementDialog)

public:
    static constexpr QStringView kTitle = u"Hesap özeti";
    static constexpr int kMovementsHeight = 300;

    // `clock` is the opener's: the day a collection recorded from here starts on.
    UnitStatementDialog(DuesRepository dues, QString unitId, QList<CashAccountModel> cashAccounts,
                        Clock clock, QWidget* parent = nullptr);

    TextButton* closeButton() const { return m_close; }
    AppButton* collectButton() const { return m_collect; }
    // A collection was recorded while the dialog was open.
    bool hasChanged() const { return m_changed; }
    const PageLoad<UnitStatementModel>& load() const { return m_load; }
    // The title the dialog shows for what it has loaded.
    QString title() const;

    void reload();
    void collect();

signals:
    void collectionRecorded();

private:
    void show();
    void showStatement();

    DuesRepository m_dues;
    QString m_unitId;
    QList<CashAccountModel> m_cashAccounts;
    Clock m_clock;
    PageLoad<UnitStatementModel> m_load;
    quint64 m_shownVersion = 0;
    bool m_changed = false;
    IndeterminateBar* m_loading;
    TenantErrorText* m_error;
    QWidget* m_content;
    TenantMetricCard* m_balance;
    TenantMetricCard* m_overdue;
    TenantMetricCard* m_openCount;
    QWidget* m_openSection;
    DuesLineList* m_openCharges;
    DuesLineList* m_movements;
    TokenLabel* m_noMovements;
    TextButton* m_close;
    AppButton* m_collect;
};

// Opens the statement of `unitId` over `context`; true when a collection was recorded while it
// was open, whether it was closed with "Kapat", its close button, Esc or a tap beside it.
QFuture<bool> showUnitStatementDialog(QWidget* context, DuesRepository dues, const QString& unitId,
                                      const QList<CashAccountModel>& cashAccounts, Clock clock);

} // namespace velmora
