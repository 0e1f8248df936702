#pragma once

#include "shared/workspace/page_context.h"

#include <QFuture>
#include <QWidget>

class QLabel;

namespace velmora {

class AppButton;
class TextButton;

// The one place a temporary password is shown, once, right after the action that made it. It
// closes only through "Anladım ve Kopyaladım" (no tap beside it, no Esc), copies only through
// its copy button (the clipboard forgets it after a while), and wipes its own copy on closing.
class TemporaryPasswordView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TemporaryPasswordView)

public:
    TemporaryPasswordView(const PageContext& context, QString password, const QString& fullName,
                          const QString& email, QWidget* parent = nullptr);
    ~TemporaryPasswordView() override;

    TextButton* copyButton() const { return m_copy; }
    AppButton* closeButton() const { return m_close; }
    QString shownPassword() const;

private:
    void wipe();

    PageContext m_context;
    QString m_password;
    QLabel* m_passwordLabel;
    TextButton* m_copy;
    AppButton* m_close;
};

// Opens the dialog over `context`; ends when it was closed.
QFuture<void> showTemporaryPasswordDialog(QWidget* context, const PageContext& page,
                                          QString password, const QString& fullName,
                                          const QString& email);

} // namespace velmora
