#pragma once

#include <memory>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

namespace velmora {

class AppServices;

// The application's entry: prepares the services once and makes the root view. A release build
// first keeps the process out of core dumps (see process_dumping.h). The command-line arguments
// are kept for diagnostics only; the application does not act on them.
class ApplicationEntry final {
public:
    // Before the QApplication is made: starts on workers what the first screen will wait for
    // and needs no application yet.
    static void startEarlyWork();

    ApplicationEntry(QString dataPath, QStringList arguments);
    ~ApplicationEntry();

    const QStringList& arguments() const { return m_arguments; }
    AppServices& services() { return *m_services; }
    QWidget* createRootView();

private:
    QString m_dataPath;
    QStringList m_arguments;
    // The window the keyring's prompts belong to, once there is one; the services ask for it.
    QPointer<QWidget> m_rootView;
    std::unique_ptr<AppServices> m_services;
};

} // namespace velmora
