#pragma once

#include "core/time/clock.h"
#include "features/tenant/dues/data/dues_repository.h"
#include "features/tenant/dues/data/unit_balance_model.h"
#include "features/tenant/dues/data/unit_statement_model.h"
#include "features/tenant/register/data/property_repository.h"
#include "features/tenant/register/data/unit_directory_model.h"
#include "features/tenant/site_operations/data/cash_account_model.h"
#include "features/tenant/site_operations/data/operations_repository.h"
#include "features/tenant/site_operations/data/service_request_model.h"
#include "shared/loading/page_load.h"

#include <optional>
#include <QFuture>
#include <QList>
#include <QWidget>

class QVBoxLayout;

namespace velmora {

class ProgressSpinner;
class TenantErrorText;
class ActionButton;
class TextButton;
class AppButton;

// Everything about one unit of the balance list: who owns it and lives in it, its debt, its
// unpaid charges, its latest movements and the requests opened from it, with the actions that
// change them (the unit's details, a new owner or tenant, a person's file, the statement with
// its collection, a charge). Whatever an action saves marks the sheet as changed.
class UnitDetailSheet final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UnitDetailSheet)

public:
    static constexpr int kMaxWidth = 860;

    // The statement, the requests opened from the unit and its property's units, read together.
    struct Data {
        std::optional<UnitStatementModel> statement;
        QList<ServiceRequestModel> requests;
        QList<UnitDirectoryModel> units;

        Data() = default;
        Data(UnitStatementModel statement, QList<ServiceRequestModel> requests,
             QList<UnitDirectoryModel> units)
            : statement(std::move(statement))
            , requests(std::move(requests))
            , units(std::move(units))
        {
        }
        bool isEmpty() const { return !statement; }
    };

    // `clock` is the page's: the day the dialogs opened from here start on.
    UnitDetailSheet(QList<CashAccountModel> cashAccounts, DuesRepository dues,
                    OperationsRepository operations, PropertyRepository properties,
                    UnitBalanceModel balance, Clock clock, QWidget* parent = nullptr);

    QString title() const;
    QString subtitle() const;
    // The unit's entry in its property's directory, once loaded.
    std::optional<UnitDirectoryModel> entry() const;
    bool hasChanged() const { return m_changed; }
    const PageLoad<Data>& load() const { return m_load; }
    // What the body shows instead of its sections, if anything.
    std::optional<QString> error() const;
    // The footer's actions, in order.
    QList<QWidget*> actions() const;

    void reload();
    void editUnit();
    void addResident(bool owner);
    void openPerson(const QString& personId);
    void openStatement();
    void chargeUnit();

signals:
    void changed();

private:
    void show();
    void showSections();
    void afterAction(QFuture<bool> saved);
    void fail(const std::exception_ptr& error);
    QWidget* peopleSection();
    QWidget* debtSection();
    QWidget* openChargesSection();
    QWidget* movementsSection();
    QWidget* requestsSection();

    QList<CashAccountModel> m_cashAccounts;
    DuesRepository m_dues;
    OperationsRepository m_operations;
    PropertyRepository m_properties;
    UnitBalanceModel m_balance;
    Clock m_clock;
    PageLoad<Data> m_load;
    quint64 m_shownVersion = 0;
    std::optional<QString> m_actionError;
    bool m_changed = false;
    // A read that opens a dialog (the person's file, the charge form) is on its way.
    bool m_readingForDialog = false;
    ProgressSpinner* m_spinner;
    TenantErrorText* m_error;
    QWidget* m_sections;
    QVBoxLayout* m_sectionColumn;
    TextButton* m_close;
    TextButton* m_editUnit;
    ActionButton* m_addOwner;
    ActionButton* m_addTenant;
    AppButton* m_statement;
    ActionButton* m_charge;
};

// Opens the sheet of `balance`'s unit over `context`, 860 wide; true when something was saved
// from it, whether it was closed with "Kapat", Esc or a click beside it.
QFuture<bool> showUnitDetailSheet(QWidget* context, const QList<CashAccountModel>& cashAccounts,
                                  DuesRepository dues, OperationsRepository operations,
                                  PropertyRepository properties, const UnitBalanceModel& balance,
                                  Clock clock);

} // namespace velmora
