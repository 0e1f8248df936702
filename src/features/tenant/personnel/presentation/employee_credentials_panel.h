#pragma once

#include "features/tenant/company_operations/data/employee_model.h"

#include <QFuture>
#include <QWidget>

class QLabel;

namespace velmora {

class AppButton;
class TimerFactory;

// The login the service made for a new employee: the user name and the one-time password, shown
// this once. The password lives in this panel alone and is overwritten when it closes; copying it
// marks it as a secret and clears the clipboard a minute later.
class EmployeeCredentialsPanel final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeCredentialsPanel)

public:
    EmployeeCredentialsPanel(const EmployeeModel& employee, QString temporaryPassword,
                             TimerFactory* clipboardTimers, QWidget* parent = nullptr);
    ~EmployeeCredentialsPanel() override;

    AppButton* doneButton() const { return m_done; }
    void copy();

private:
    QString m_password;
    TimerFactory* m_clipboardTimers;
    QLabel* m_label;
    AppButton* m_done;
};

// Opens the credentials dialog over `context`; done when it closes.
QFuture<void> showEmployeeCredentials(QWidget* context, const EmployeeModel& employee,
                                      QString temporaryPassword, TimerFactory* clipboardTimers);

} // namespace velmora
