/*
 * Acts as a screen reader against the running client: run() waits for the application on the
 * accessibility bus, signs in, switches pages and, if asked, makes two pages fail and recover.
 * Each step looks its control up afresh by name and role through find(), which repeats walk()
 * until the node shows or a time limit passes. Steps record a problem in m_failure, and the page
 * loops end without one when m_clientRunning() turns false. The fault flags are atomics shared
 * with the service's handlers, so setting one changes the answer to the next request.
 */
#include "reader_session.h"

#include "atspi_client.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace velmora::testing {

namespace {

// Limits in milliseconds. This one bounds the wait for the client's application node after its
// process has started.
constexpr int kAppearTimeoutMs = 60000;
constexpr int kFindTimeoutMs = 15000;
// Spans the sign-in request and the opening of the workspace, so it is longer than the limit for a
// single control.
constexpr int kWorkspaceTimeoutMs = 40000;
// Bounds the recursion of walk(): levels 0 to 60 are visited, anything deeper is skipped without
// ending the walk.
constexpr int kMaxDepth = 60;

const QString kButton = u"push button"_s;
// X key symbols.
constexpr int kKeyDown = 0xff54;
constexpr int kKeyReturn = 0xff0d;

// Qt::endl flushes, so each progress line is out before the next step starts.
void say(const QString& line)
{
    QTextStream(stdout) << line << Qt::endl;
}

// Walks the shown nodes below `node` depth first, as a reader does: the count first, then each
// child by its index, a child's whole subtree read before the next index is asked for. Returns
// false from `visit` to stop.
bool walk(AtSpiClient& reader, const AtSpiNode& node, int depth,
          const std::function<bool(const AtSpiNode&)>& visit)
{
    // Skipping a null, hidden or too deep node returns true, so its siblings are still read. The
    // starting node is visited without asking whether it is showing.
    if (node.isNull() || depth > kMaxDepth || (depth > 0 && !reader.isShowing(node)))
        return true;
    if (!visit(node))
        return false;
    // Counted once, although the page may change during the loop. A child that comes back null is
    // skipped by the check at the top.
    const int count = reader.childCount(node);
    for (int i = 0; i < count; ++i) {
        // A false from any depth is handed up through each level, which ends the whole walk and
        // not just this subtree.
        if (!walk(reader, reader.childAt(node, i), depth + 1, visit))
            return false;
    }
    return true;
}

// The first shown node of that name (or whose name starts with it) and role, waiting for it.
AtSpiNode find(AtSpiClient& reader, const AtSpiNode& app, const QString& name, const QString& role,
               int timeoutMs, bool prefix = false)
{
    QDeadlineTimer deadline(timeoutMs);
    // The deadline is tested only after a full walk, so the tree is searched at least once and a
    // slow walk can carry the wait past timeoutMs.
    while (true) {
        AtSpiNode found;
        walk(reader, app, 0, [&](const AtSpiNode& node) {
            const QString got = reader.name(node);
            // An empty name with `prefix` set fits every node, which is how pickFirstCompany()
            // searches by role alone. The role is requested only once the name fits, saving a bus
            // call for the other nodes.
            if ((prefix ? got.startsWith(name) : got == name)
                && (role.isEmpty() || reader.roleName(node) == role)) {
                found = node;
                return false;
            }
            return true;
        });
        if (!found.isNull() || deadline.hasExpired())
            return found;
        // Blocks only the session's own thread; the service and the process handling run in the
        // main thread's event loop.
        QThread::msleep(250);
    }
}

} // namespace

// An unknown name gives an account with an empty email, which main() treats as a bad argument. The
// labels must equal the buttons' accessible names, and the last one must be visible as soon as the
// workspace opens, because signIn() waits for it.
ReaderAccount ReaderAccount::named(const QString& name)
{
    if (name == u"resident")
        return {u"sakin@velmora.test"_s,
                u"Ev Sahibi / Sakin Girişi"_s,
                {u"Hesap özetim"_s, u"Ödeme bildir"_s, u"Duyurular"_s, u"Taleplerim"_s,
                 u"Bina bilgileri"_s, u"Genel bakış"_s}};
    if (name == u"console")
        return {u"admin@velmora.test"_s,
                u"Yönetim Girişi"_s,
                {u"Yönetim şirketleri"_s, u"Kurucu ekip"_s, u"Markalı kurulumlar"_s,
                 u"Sistem sağlığı"_s, u"Denetim kayıtları"_s, u"Genel bakış"_s}};
    if (name == u"management")
        return {u"yonetim@velmora.test"_s,
                u"Yönetim Girişi"_s,
                {u"Yönetilen yapılar"_s, u"Güvenlik hizmetleri"_s, u"Temizlik hizmetleri"_s,
                 u"Personel & özlük"_s, u"Ofis giderleri"_s, u"İletişim & otomasyon"_s,
                 u"Duyurular"_s, u"Talepler"_s, u"Tahsilat hesapları"_s, u"Rapor merkezi"_s,
                 u"Kayıt merkezi"_s, u"Finans"_s, u"Rol & yetkiler"_s, u"Ekip & hesaplar"_s,
                 u"Genel bakış"_s}};
    return {};
}

// `faults` is kept by reference and must outlive the thread. `clientRunning` is called from the
// session's thread, so it has to be callable from there; main() passes a read of an atomic.
ReaderSession::ReaderSession(Options options, ServiceFaults& faults,
                             std::function<bool()> clientRunning, QObject* parent)
    : QThread(parent)
    , m_options(std::move(options))
    , m_faults(faults)
    , m_clientRunning(std::move(clientRunning))
{
}

void ReaderSession::run()
{
    // Created here rather than in the constructor, so that the bus connection is made and used on
    // the session's thread.
    AtSpiClient reader(u"velmoraScreenReader"_s);
    if (!reader.isConnected()) {
        m_failure = u"no accessibility bus"_s;
        return;
    }
    AtSpiNode app;
    QDeadlineTimer appears(kAppearTimeoutMs);
    while (app.isNull() && m_clientRunning() && !appears.hasExpired()) {
        app = reader.application(u"Velmora"_s);
        if (app.isNull())
            QThread::msleep(250);
    }
    if (app.isNull()) {
        m_failure = u"the client did not appear on the accessibility bus"_s;
        return;
    }
    if (!signIn(reader, app))
        return;
    say(u"signed in as %1; %2 rounds over %3 pages"_s.arg(m_options.account.email)
            .arg(m_options.rounds)
            .arg(m_options.account.navigation.size()));
    switchPages(reader, app);
    // switchPages() returns nothing, so m_failure and the client's state tell whether it got
    // through.
    if (m_options.refreshRounds > 0 && m_failure.isEmpty() && m_clientRunning())
        refreshWhileFailing(reader, app);
}

bool ReaderSession::signIn(AtSpiClient& reader, const AtSpiNode& app)
{
    const ReaderAccount& account = m_options.account;
    // Matched by prefix, as the card's accessible name may go on after its title.
    const AtSpiNode card = find(reader, app, account.portalCard, kButton, 30000, true);
    if (card.isNull() || !reader.doAction(card, u"Press"_s)) {
        m_failure = u"no '%1' on the portal gate"_s.arg(account.portalCard);
        return false;
    }
    const AtSpiNode email = find(reader, app, u"E-posta"_s, {}, kFindTimeoutMs);
    const AtSpiNode password = find(reader, app, u"Şifre"_s, {}, kFindTimeoutMs);
    const AtSpiNode submit = find(reader, app, u"Giriş Yap"_s, kButton, kFindTimeoutMs);
    // The order matters: all three controls must be found before anything is typed, and the button
    // is pressed only after both texts were accepted.
    if (email.isNull() || password.isNull() || submit.isNull()
        || !reader.setText(email, account.email) || !reader.setText(password, m_options.password)
        || !reader.doAction(submit, u"Press"_s)) {
        m_failure = u"could not fill and send the sign-in form"_s;
        return false;
    }
    if (find(reader, app, account.navigation.constLast(), kButton, kWorkspaceTimeoutMs).isNull()) {
        m_failure = u"the workspace did not open"_s;
        return false;
    }
    return pickFirstCompany(reader, app);
}

// Returns true when there is nothing to pick: no switcher within 3 seconds, an empty list, or a
// switcher that already names one of its entries.
bool ReaderSession::pickFirstCompany(AtSpiClient& reader, const AtSpiNode& app)
{
    // A user of several companies is asked to pick one; the switcher then names none of them
    // (its entries are the children of its list, its first child).
    const AtSpiNode switcher = find(reader, app, {}, u"combo box"_s, 3000, true);
    if (switcher.isNull())
        return true;
    const AtSpiNode entries = reader.childAt(switcher, 0);
    QStringList companies;
    for (int i = 0, count = reader.childCount(entries); i < count; ++i)
        companies.append(reader.name(reader.childAt(entries, i)));
    if (companies.isEmpty() || companies.contains(reader.name(switcher)))
        return true;
    // Its menu is chosen from with the keys, as a reader's user does.
    reader.doAction(switcher, u"Press"_s);
    // The name is remembered before the keys are sent, so that the switcher can afterwards be
    // checked for bearing it.
    const AtSpiNode first = find(reader, app, {}, u"list item"_s, kFindTimeoutMs, true);
    const QString company = first.isNull() ? QString() : reader.name(first);
    if (company.isEmpty() || !reader.pressKey(kKeyDown) || !reader.pressKey(kKeyReturn)
        || find(reader, app, company, u"combo box"_s, kFindTimeoutMs).isNull()) {
        m_failure = u"could not pick the first company"_s;
        return false;
    }
    say(u"picked the company %1"_s.arg(company));
    return true;
}

// A missing button is a failure only while the client runs; otherwise the client's end is the
// cause and main() reports that.
bool ReaderSession::press(AtSpiClient& reader, const AtSpiNode& app, const QString& name)
{
    const AtSpiNode button = find(reader, app, name, kButton, kFindTimeoutMs);
    if (button.isNull() || !reader.doAction(button, u"Press"_s)) {
        if (m_clientRunning())
            m_failure = u"no button '%1' to press"_s.arg(name);
        return false;
    }
    return true;
}

// The answers are dropped, because making the requests while the page is still changing is the
// purpose. The visitor never stops the walk, so the count covers each node visited.
void ReaderSession::readAtOnce(AtSpiClient& reader, const AtSpiNode& app, const QString& what)
{
    QElapsedTimer timer;
    timer.start();
    int nodes = 0;
    walk(reader, app, 0, [&](const AtSpiNode& node) {
        reader.name(node);
        reader.description(node);
        reader.roleName(node);
        ++nodes;
        return true;
    });
    say(u"%1: %2 nodes read in %3 ms"_s.arg(what).arg(nodes).arg(timer.elapsed()));
}

void ReaderSession::switchPages(AtSpiClient& reader, const AtSpiNode& app)
{
    for (int round = 1; round <= m_options.rounds; ++round) {
        for (const QString& label : std::as_const(m_options.account.navigation)) {
            if (!m_clientRunning() || !press(reader, app, label))
                return;
            // Counted before the tree is read, so a crash during the reading includes the switch
            // that led to it. Two rounds over six labels give 12.
            ++m_switches;
            readAtOnce(reader, app,
                       u"switch %1 (round %2) to %3"_s.arg(m_switches).arg(round).arg(label));
        }
    }
}

void ReaderSession::refreshWhileFailing(AtSpiClient& reader, const AtSpiNode& app)
{
    struct Failing {
        QString page;
        std::atomic_bool& fault;
        QString refresh;
        QString retry;
    };
    const Failing pages[] = {
        {u"Genel bakış"_s, m_faults.tenants, u"Verileri yenile"_s, u"Tekrar dene"_s},
        {u"Sistem sağlığı"_s, m_faults.health, u"Yenile"_s, u"Tekrar dene"_s},
    };
    for (const Failing& page : pages) {
        if (!m_clientRunning() || !press(reader, app, page.page))
            return;
        for (int round = 1; round <= m_options.refreshRounds && m_clientRunning(); ++round) {
            // The loaded page's refresh fails: the page turns into its error panel (which ends
            // the failing answer's way), then its retry loads the page again.
            const AtSpiNode refresh = find(reader, app, page.refresh, kButton, kFindTimeoutMs);
            // Set before the press, so the request that the press causes already gets the 503.
            page.fault = true;
            if (refresh.isNull() || !reader.doAction(refresh, u"Press"_s))
                break;
            readAtOnce(reader, app, u"%1 refreshed while failing (%2)"_s.arg(page.page).arg(round));
            const AtSpiNode retry = find(reader, app, page.retry, kButton, kFindTimeoutMs);
            // Cleared only once the retry button shows, when the failing answer has arrived, and
            // before it is pressed, so that the retry is answered normally.
            page.fault = false;
            if (retry.isNull() || !reader.doAction(retry, u"Press"_s))
                break;
            readAtOnce(reader, app, u"%1 retried (%2)"_s.arg(page.page).arg(round));
        }
        // Leaving the loop early can leave the fault set; it must not last beyond this page.
        page.fault = false;
        // The refresh button's return is the sign that the page has loaded. It also decides the
        // outcome after an early break, which records no failure itself.
        if (m_clientRunning()
            && find(reader, app, page.refresh, kButton, kFindTimeoutMs).isNull()) {
            m_failure = u"%1 did not load again after its failing refreshes"_s.arg(page.page);
            return;
        }
    }
}

} // namespace velmora::testing

#include "moc_reader_session.cpp"
