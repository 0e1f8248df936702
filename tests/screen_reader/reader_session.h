#pragma once

#include <atomic>
#include <functional>
#include <QString>
#include <QStringList>
#include <QThread>

namespace velmora::testing {

class AtSpiClient;
struct AtSpiNode;

// A demo account, the portal gate's card it signs in through, and the workspace's navigation
// labels in the order they are switched (the sidebar's, starting after the page that opens first).
struct ReaderAccount {
    QString email;
    QString portalCard;
    QStringList navigation;

    static ReaderAccount named(const QString& name);
};

// Whether the stand-in service fails a route now, as a service that goes down does.
struct ServiceFaults {
    std::atomic_bool tenants{false};
    std::atomic_bool health{false};
};

// A screen reader's session with the client, on a thread of its own: signs in through the
// portal gate as a person would (picking the first company when asked for one), switches through
// every navigation item through its accessible action, and at once after each switch reads the
// whole tree as a reader does (each shown node's name, description and role, its children counted
// and then asked for one by one). With `failingRefresh` (the console) it then makes the service
// fail the overview's and the health page's reads and presses their refresh buttons, reading the
// tree at once after each press.
class ReaderSession final : public QThread {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReaderSession)

public:
    struct Options {
        ReaderAccount account;
        QString password;
        int rounds = 1;
        int refreshRounds = 0;
    };

    ReaderSession(Options options, ServiceFaults& faults, std::function<bool()> clientRunning,
                  QObject* parent = nullptr);

    // Switches made; valid once the thread has finished.
    int switches() const { return m_switches; }
    // Why the run could not be made, if it could not (the client's crash is not such a reason).
    QString failure() const { return m_failure; }

protected:
    void run() override;

private:
    bool signIn(AtSpiClient& reader, const AtSpiNode& app);
    bool pickFirstCompany(AtSpiClient& reader, const AtSpiNode& app);
    void switchPages(AtSpiClient& reader, const AtSpiNode& app);
    void refreshWhileFailing(AtSpiClient& reader, const AtSpiNode& app);
    bool press(AtSpiClient& reader, const AtSpiNode& app, const QString& name);
    void readAtOnce(AtSpiClient& reader, const AtSpiNode& app, const QString& what);

    Options m_options;
    ServiceFaults& m_faults;
    std::function<bool()> m_clientRunning;
    int m_switches = 0;
    QString m_failure;
};

} // namespace velmora::testing
