/*
 * Drives the portal gate, login, password reset and activation pages with real key strokes and
 * clicks against a scripted service. For each test init() builds the service, the app services
 * that talk to it and a traffic watcher; the test scripts its replies, hosts a page in a
 * ScreenStack, acts on widgets found by object name, and checks both the screen and the requests
 * that arrived. A reply has to be scripted before the step that sends its request. Effects that
 * need the event loop are awaited with the QTRY_ macros, while checks made inside the page are
 * compared at once.
 */
#include "await.h"
#include "client_traffic.h"
#include "core/network/api_client.h"
#include "features/auth/domain/auth_controller.h"
#include "features/auth/domain/login_portal_controller.h"
#include "features/auth/presentation/change_password_page.h"
#include "features/auth/presentation/error_panel.h"
#include "features/auth/presentation/forgot_password_page.h"
#include "features/auth/presentation/legal_choice.h"
#include "features/auth/presentation/login_page.h"
#include "features/auth/presentation/portal_badge.h"
#include "features/auth/presentation/portal_card.h"
#include "features/auth/presentation/portal_gate_page.h"
#include "markup_labels.h"
#include "scripted_service.h"
#include "shared/theme/app_fonts.h"
#include "shared/theme/brand_theme.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/screen_stack.h"
#include "shared/widgets/tappable_surface.h"
#include "shared/widgets/token_label.h"
#include "test_registry.h"
#include "test_services.h"

#include <QApplication>
#include <QCheckBox>
#include <QJsonArray>
#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

const QString kConnectionMessage =
    u"Giriş hizmetine ulaşılamadı. Bağlantınızı kontrol edip tekrar deneyin."_s;

// A service text that would show a local picture if a label read it as markup.
const QString kMarkup = u"<b>Kalın</b> <img src=\"file:///etc/hostname\">"_s;
// Handed to sweepLabels() to pick out the labels that show kMarkup, so it has to stay a part of
// that text.
const QString kMarker = u"<b>"_s;

// A complete answer that the activation page accepts. The privacy notice has to stay at index 1,
// where withPrivacyVersion() replaces it, and the two versions differ so that a swap of the two
// shows up in the submitted body.
QJsonObject documentsAnswer()
{
    return QJsonObject{
        {u"documents"_s,
         QJsonArray{QJsonObject{{u"document_type"_s, u"TERMS"_s},
                                {u"title"_s, u"Kullanım Koşulları"_s},
                                {u"version"_s, u"t-2026.1"_s},
                                {u"content"_s, u"Koşullar metni"_s},
                                {u"action_label"_s, u"Koşulları kabul ediyorum."_s}},
                    QJsonObject{{u"document_type"_s, u"PRIVACY_NOTICE"_s},
                                {u"title"_s, u"Aydınlatma Metni"_s},
                                {u"version"_s, u"p-2026.2"_s},
                                {u"content"_s, u"Aydınlatma metni"_s},
                                {u"action_label"_s, u"Aydınlatma metnini okudum."_s}}}},
        {u"marketing_consent_label"_s, u"Kampanyalardan haberdar olmak istiyorum."_s}};
}

// The documents answer with the privacy notice's version replaced (Undefined: removed).
QJsonObject withPrivacyVersion(const QJsonValue& version)
{
    QJsonObject answer = documentsAnswer();
    QJsonArray documents = answer.value(u"documents"_s).toArray();
    QJsonObject privacy = documents.at(1).toObject();
    // Removing the key and storing null are separate cases: only Undefined drops the version,
    // while a null value stays in the object under its key.
    if (version.isUndefined())
        privacy.remove(u"version"_s);
    else
        privacy.insert(u"version"_s, version);
    // The array and the object taken out above are copies, so the change has to be written back
    // from the inside out: privacy into the array, then the array into the answer.
    documents.replace(1, privacy);
    answer.insert(u"documents"_s, documents);
    return answer;
}

// A click on a tick box's indicator (its middle may lie beyond its label).
void tick(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// Sends single key strokes to the inner editor, so the field's input limits apply as they do for a
// user. The keys add to what is already there: typing 12345 and later 67 is one entry of seven
// keys.
void type(AppTextField* field, const QString& text)
{
    QTest::keyClicks(field->editor(), text);
}

} // namespace

// Holds one complete set of service, app services and window per test. Qt Test calls init() and
// cleanup() around each test function and each data row, so requests, stored preferences and the
// chosen portal start afresh every time.
class TestSignInPages : public QObject {
    Q_OBJECT

private:
    // The members are declared in order of dependence, so default destruction, which runs
    // backwards, would take them down in the same order as cleanup().
    std::unique_ptr<ScriptedService> m_service;
    std::unique_ptr<TestServices> m_app;
    std::unique_ptr<ClientTraffic> m_traffic;
    std::unique_ptr<ScreenStack> m_stack;

    AppServices& services() { return *m_app->services; }

    // Makes the page the base of a new stack, shows it at 1280 by 900 and hands the same pointer
    // back. A second call in one test replaces the earlier stack, so pointers into it must not be
    // used afterwards.
    template <typename Page> Page* host(Page* page)
    {
        m_stack = std::make_unique<ScreenStack>();
        m_stack->setBase(page);
        m_stack->resize(1280, 900);
        m_stack->show();
        return page;
    }

    // The portal is given to the page only; it does not select it in services().loginPortal(). A
    // test that checks the chosen portal has to call select() itself first.
    LoginPage* openLogin(LoginPortal portal = LoginPortal::Management)
    {
        return host(new LoginPage(services().auth(), services().authRepository(),
                                  services().loginPortal(), portal, false,
                                  services().apiClient().baseUrl()));
    }

    // Searches below the stack at any depth, and both name and type have to match. A miss gives
    // null, and the warning then names the widget that was wanted. The modal dialog and the snack
    // bar are looked up from the stack's window() instead.
    template <typename T> T* child(const QString& name) const
    {
        auto* found = m_stack->findChild<T*>(name);
        if (!found)
            qWarning("no child %s", qPrintable(name));
        return found;
    }

private slots:
    // Runs once before the tests. The fonts come from the directory named in the environment
    // variable, and if they do not register, Qt Test runs none of the test functions.
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }

    // The order matters: the app services need the address of a running service, and the traffic
    // watcher needs their API client.
    void init()
    {
        m_service = std::make_unique<ScriptedService>();
        m_app = std::make_unique<TestServices>(m_service->apiBaseUrl());
        m_traffic = std::make_unique<ClientTraffic>(services().apiClient());
        // Lets the authentication state reach its first value before a test acts, so that a later
        // isLoading() is due to the test's own login and not to start-up.
        QTRY_VERIFY(services().auth().hasValue());
    }
    // Takes things down in reverse: the pages hold references to the app services, the watcher
    // refers to their client, and the client talks to the service, so each goes before what it
    // uses.
    void cleanup()
    {
        m_stack.reset();
        m_traffic.reset();
        m_app.reset();
        m_service.reset();
    }

    // --- portal gate

    void gateCards_stackBelow720OfCardSpace_data()
    {
        QTest::addColumn<int>("cardSpace");
        QTest::addColumn<bool>("sideBySide");
        // With the padding of 24 on both sides the window becomes 767 wide here and 768 in the
        // next row, one pixel on either side of the switch.
        QTest::newRow("719: stacked") << 719 << false;
        QTest::newRow("720: side by side") << 720 << true;
        QTest::newRow("narrow window") << 400 << false;
    }

    void gateCards_stackBelow720OfCardSpace()
    {
        QFETCH(int, cardSpace);
        QFETCH(bool, sideBySide);
        auto* gate =
            host(new PortalGatePage(services().loginPortal(), services().apiClient().baseUrl()));
        // The card space is the window less the page padding of 24 on each side.
        m_stack->resize(cardSpace + 2 * PortalGatePage::kPadding, 900);
        QTRY_COMPARE(gate->cardsSideBySide(), sideBySide);
        auto* management = child<PortalCard>(u"portalCard_MANAGEMENT"_s);
        auto* resident = child<PortalCard>(u"portalCard_RESIDENT"_s);
        // Compares the tops of both cards in the gate's own coordinates, so the real layout has to
        // agree with the cardsSideBySide() flag: equal tops in a row, different tops when stacked.
        QTRY_COMPARE(management->mapTo(gate, QPoint()).y() == resident->mapTo(gate, QPoint()).y(),
                     sideBySide);
        if (sideBySide)
            QCOMPARE(management->height(), resident->height());
    }

    void gateCards_areCentredAndReadableInTheBrandTheme()
    {
        // The theme is set on the whole application and not on the page, so it stays in force
        // after this test's window is gone.
        applyBrandTheme(*qApp, buildBrandTheme(ThemeMode::Light));
        auto* gate =
            host(new PortalGatePage(services().loginPortal(), services().apiClient().baseUrl()));
        m_stack->resize(1280, 720);
        auto* management = child<PortalCard>(u"portalCard_MANAGEMENT"_s);
        auto* resident = child<PortalCard>(u"portalCard_RESIDENT"_s);
        // 940 wide at most, centred: equal room left and right.
        QTRY_COMPARE(resident->mapTo(gate, QPoint(resident->width(), 0)).x()
                         - management->mapTo(gate, QPoint()).x(),
                     PortalGatePage::kMaxWidth);
        // With the maximum of 940 the left card starts at (1280 - 940) / 2 = 170, and the check
        // above then puts the right edge of the other card at 1110.
        QCOMPARE(management->mapTo(gate, QPoint()).x(), (1280 - PortalGatePage::kMaxWidth) / 2);
        // Inside a card (a button) the texts keep the window text roles, dark on light glass.
        for (auto* label : management->findChildren<TokenLabel*>()) {
            QCOMPARE(label->foregroundRole(), QPalette::WindowText);
            // Lightness runs from 0 for black to 255 for white, so the limit of 200 shuts out
            // near-white text while leaving room for muted tones.
            QVERIFY(label->palette().color(QPalette::WindowText).lightness() < 200);
        }
    }

    void gateCard_clickStoresThePortal()
    {
        host(new PortalGatePage(services().loginPortal(), services().apiClient().baseUrl()));
        auto* card = child<PortalCard>(u"portalCard_RESIDENT"_s);
        QCOMPARE(card->surface()->cursor().shape(), Qt::PointingHandCursor);
        // The click below goes to the native window, which has to be on screen before it can take
        // mouse events.
        QVERIFY(QTest::qWaitForWindowExposed(m_stack.get()));
        // Clicking the window and not the card leaves it to Qt to find the widget under the
        // pointer, so a label or surface on top of the card that kept the click to itself would
        // make the test fail.
        QTest::mouseClick(m_stack->windowHandle(), Qt::LeftButton, {},
                          card->mapTo(m_stack.get(), card->rect().center()));
        QCOMPARE(services().loginPortal().portal(), std::optional(LoginPortal::Resident));
        // The choice has to reach the stored preferences as well as the controller, under this key
        // and with this spelling.
        QCOMPARE(m_app->preferences->values.value(u"parlune.login_portal"_s), u"RESIDENT"_s);
    }

    void gateCard_enterOnTheFocusedCardChoosesIt()
    {
        host(new PortalGatePage(services().loginPortal(), services().apiClient().baseUrl()));
        // Widgets report hasFocus() only in the active window, so without this the waits below
        // could run out.
        QApplication::setActiveWindow(m_stack.get());
        auto* card = child<PortalCard>(u"portalCard_MANAGEMENT"_s);
        // The management card takes the focus without a click. Tab then moves on to the resident
        // card, and Return has to choose that one, which shows that the focused card counts and
        // not the first.
        QTRY_VERIFY(card->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* resident = child<PortalCard>(u"portalCard_RESIDENT"_s);
        QTRY_VERIFY(resident->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(services().loginPortal().portal(), std::optional(LoginPortal::Resident));
    }

    // --- login

    void login_shortPassword_showsTheRuleAndSendsNothing()
    {
        openLogin();
        type(child<AppTextField>(u"emailField"_s), u"ali@x.com"_s);
        // Five characters, one short of the login minimum of six. Login checks only this length
        // here; the stricter rule for new passwords, eight characters with several classes, does
        // not apply.
        type(child<AppTextField>(u"passwordField"_s), u"12345"_s);
        QTest::mouseClick(child<QAbstractButton>(u"signInButton"_s), Qt::LeftButton);
        QCOMPARE(child<AppTextField>(u"passwordField"_s)->errorText(),
                 std::optional(u"Şifre en az 6 karakter olmalı."_s));
        // Outstanding traffic is given time to finish first, because an empty request list
        // directly after the click could also mean that a request was still on its way.
        QVERIFY(m_traffic->settle());
        QVERIFY(m_service->requestsTo("POST", u"/auth/login"_s).isEmpty());
    }

    void login_sendsNormalisedAddressAndPasswordAsTyped()
    {
        m_service->replyLater("POST", u"/auth/login"_s,
                              QJsonObject{{u"detail"_s, u"Incorrect email or password"_s}}, 401,
                              10);
        openLogin(LoginPortal::Resident);
        type(child<AppTextField>(u"emailField"_s), u" Ali@X.COM "_s);
        type(child<AppTextField>(u"passwordField"_s), u" a b c"_s);
        // Return in the password field submits the form just as the button does.
        QTest::keyClick(child<AppTextField>(u"passwordField"_s)->editor(), Qt::Key_Return);
        // Waiting for the count also guards constFirst() below, which needs a list that is not
        // empty.
        QTRY_COMPARE(m_service->requestsTo("POST", u"/auth/login"_s).size(), 1);
        const auto body =
            m_service->requestsTo("POST", u"/auth/login"_s).constFirst().json().toObject();
        QCOMPARE(body.value(u"email").toString(), u"ali@x.com"_s);
        QCOMPARE(body.value(u"password").toString(), u" a b c"_s);
        QCOMPARE(body.value(u"portal").toString(), u"RESIDENT"_s);
        QTRY_COMPARE(child<ErrorPanel>(u"errorPanel"_s)->message(),
                     u"E-posta adresi veya şifre hatalı. Bilgilerinizi kontrol edin."_s);
        // What was typed stays.
        QCOMPARE(child<AppTextField>(u"passwordField"_s)->text(), u" a b c"_s);
    }

    // Follows some of the message cases from TestSignInMessages through the whole path, from the
    // bytes of the answer to the text in the error panel.
    void login_failureMessages_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expected");
        QTest::newRow("near miss shown as it came")
            << QByteArray(R"({"detail":"Incorrect email or password."})") << u"application/json"_s
            << 401 << u"Incorrect email or password."_s;
        QTest::newRow("detail wins over message") << QByteArray(R"({"detail":"A","message":"B"})")
                                                  << u"application/json"_s << 400 << u"A"_s;
        QTest::newRow("neither") << QByteArray(R"({})") << u"application/json"_s << 400
                                 << u"Giriş yapılamadı."_s;
        QTest::newRow("plain-text 500")
            << QByteArray("Internal Server Error") << u"text/plain"_s << 500 << kConnectionMessage;
    }

    void login_failureMessages()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, contentType);
        QFETCH(int, status);
        QFETCH(QString, expected);
        // The raw form sends the bytes and content type as given, which the plain-text row needs
        // because its body is not a JSON object.
        m_service->replyRaw("POST", u"/auth/login"_s, body, status, contentType.toUtf8());
        openLogin();
        type(child<AppTextField>(u"emailField"_s), u"ali@x.com"_s);
        type(child<AppTextField>(u"passwordField"_s), u"secret1"_s);
        QTest::mouseClick(child<QAbstractButton>(u"signInButton"_s), Qt::LeftButton);
        QTRY_COMPARE(child<ErrorPanel>(u"errorPanel"_s)->message(), expected);
    }

    void login_serviceTextWithMarkup_showsAsPlainText()
    {
        m_service->reply("POST", u"/auth/login"_s, QJsonObject{{u"detail"_s, kMarkup}}, 401);
        openLogin();
        type(child<AppTextField>(u"emailField"_s), u"ali@x.com"_s);
        type(child<AppTextField>(u"passwordField"_s), u"secret1"_s);
        QTest::mouseClick(child<QAbstractButton>(u"signInButton"_s), Qt::LeftButton);
        QTRY_COMPARE(child<ErrorPanel>(u"errorPanel"_s)->message(), kMarkup);
        // The message check above shows that the text arrived unchanged; the sweep shows how the
        // labels treat it. The count of one matters, since a sweep that found no label would also
        // report none reading markup.
        const MarkupSweep sweep = sweepLabels(*m_stack->window(), kMarker);
        QCOMPARE(sweep.showing, 1);
        QCOMPARE(sweep.readingMarkup, QStringList());
    }

    void login_whileSigningIn_nothingElseActs()
    {
        // The login is left without an answer, which keeps the page in its signing-in state for
        // the rest of the test.
        m_service->hang("POST", u"/auth/login"_s);
        // A portal is chosen beforehand so that a switch that got through would be noticed as a
        // cleared choice.
        services().loginPortal().select(LoginPortal::Management);
        openLogin();
        type(child<AppTextField>(u"emailField"_s), u"ali@x.com"_s);
        type(child<AppTextField>(u"passwordField"_s), u"secret1"_s);
        auto* signIn = child<QAbstractButton>(u"signInButton"_s);
        QTest::mouseClick(signIn, Qt::LeftButton);
        // The request has to have arrived before the further clicks, otherwise they could fall
        // before the signing-in state.
        QTRY_COMPARE(m_service->requestsTo("POST", u"/auth/login"_s).size(), 1);
        QVERIFY(services().auth().isLoading());

        QTest::mouseClick(signIn, Qt::LeftButton);
        QTest::keyClick(child<AppTextField>(u"passwordField"_s)->editor(), Qt::Key_Return);
        QTest::mouseClick(child<QAbstractButton>(u"switchPortalButton"_s), Qt::LeftButton);
        QTest::mouseClick(child<QAbstractButton>(u"forgotPasswordButton"_s), Qt::LeftButton);
        QTest::mouseClick(child<PortalBadge>(u"portalBadge"_s), Qt::LeftButton);
        QVERIFY(m_traffic->deliveredTo(*m_service)); // the login is out and held
        // Each remaining check covers some of the attempts above: one request for the second click
        // and Return, the unchanged portal for the switch button and the badge, and depth 0 for
        // the forgotten password button.
        QCOMPARE(m_service->requestsTo("POST", u"/auth/login"_s).size(), 1);
        QCOMPARE(services().loginPortal().portal(), std::optional(LoginPortal::Management));
        QCOMPARE(m_stack->depth(), 0);
        QVERIFY(!child<PortalBadge>(u"portalBadge"_s)->isSwitchable());
    }

    void login_badgeAndSwitchButton_clearThePortal()
    {
        // There has to be a choice to clear. Afterwards both the controller's value and the stored
        // preference must be gone, the key removed and not just emptied.
        services().loginPortal().select(LoginPortal::Resident);
        openLogin(LoginPortal::Resident);
        QTest::mouseClick(child<QAbstractButton>(u"switchPortalButton"_s), Qt::LeftButton);
        QVERIFY(!services().loginPortal().portal());
        QVERIFY(!m_app->preferences->values.contains(u"parlune.login_portal"_s));
    }

    void login_firstFieldHasFocus()
    {
        openLogin();
        QApplication::setActiveWindow(m_stack.get());
        QTRY_VERIFY(child<AppTextField>(u"emailField"_s)->editor()->hasFocus());
    }

    // --- password reset

    void passwordReset_requestsTheCodeThenResetsAndCloses()
    {
        m_service->reply("POST", u"/auth/forgot-password"_s, QJsonObject{});
        m_service->reply("POST", u"/auth/reset-password"_s, QJsonObject{});
        openLogin();
        type(child<AppTextField>(u"emailField"_s), u" Ali@X.com"_s);
        QTest::mouseClick(child<QAbstractButton>(u"forgotPasswordButton"_s), Qt::LeftButton);
        // The depth counts the screens above the base page, so 0 is the login page alone and 1 is
        // the reset page on top of it.
        QCOMPARE(m_stack->depth(), 1);
        auto* page = qobject_cast<ForgotPasswordPage*>(m_stack->top());
        QVERIFY(page);
        // The code field exists from the start but stays hidden until the service has accepted the
        // request for a code.
        QVERIFY(!child<AppTextField>(u"resetCodeField"_s)->isVisible());

        // The same button serves both steps: it asks for the code first and, once codeSent() is
        // true, submits the new password.
        QTest::mouseClick(child<QAbstractButton>(u"resetSubmitButton"_s), Qt::LeftButton);
        QTRY_VERIFY(page->codeSent());
        QCOMPARE(m_service->requestsTo("POST", u"/auth/forgot-password"_s)
                     .constFirst()
                     .json()
                     .toObject(),
                 (QJsonObject{{u"email"_s, u"ali@x.com"_s}}));
        QVERIFY(child<AppTextField>(u"resetCodeField"_s)->isVisible());

        // Five digits are refused and nothing is sent.
        type(child<AppTextField>(u"resetCodeField"_s), u"12345"_s);
        // Meets the rule for new passwords with eleven characters, two capitals, a digit and the
        // full stop as symbol, so the short code is the only reason for a refusal.
        type(child<AppTextField>(u"resetPasswordField"_s), u"Yeni.Sifre1"_s);
        type(child<AppTextField>(u"resetRepeatField"_s), u"Yeni.Sifre1"_s);
        QTest::mouseClick(child<QAbstractButton>(u"resetSubmitButton"_s), Qt::LeftButton);
        QCOMPARE(child<AppTextField>(u"resetCodeField"_s)->errorText(),
                 std::optional(u"6 haneli kodu gir."_s));
        QVERIFY(m_service->requestsTo("POST", u"/auth/reset-password"_s).isEmpty());

        // A seventh digit cannot be typed.
        type(child<AppTextField>(u"resetCodeField"_s), u"67"_s);
        // Of the two keys the 6 completes the code and the 7 is dropped: 12345 becomes 123456.
        QCOMPARE(child<AppTextField>(u"resetCodeField"_s)->text(), u"123456"_s);
        QTest::mouseClick(child<QAbstractButton>(u"resetSubmitButton"_s), Qt::LeftButton);
        QTRY_COMPARE(m_service->requestsTo("POST", u"/auth/reset-password"_s).size(), 1);
        // The whole object is compared, so an extra key, such as the repeated password, would fail
        // the test too.
        QCOMPARE(
            m_service->requestsTo("POST", u"/auth/reset-password"_s).constFirst().json().toObject(),
            (QJsonObject{{u"email"_s, u"ali@x.com"_s},
                         {u"code"_s, u"123456"_s},
                         {u"new_password"_s, u"Yeni.Sifre1"_s}}));
        QTRY_COMPARE(m_stack->depth(), 0);
        // The snack bar is looked up from the window because it has to outlive the reset page,
        // which has just closed.
        auto* snack = m_stack->window()->findChild<QLabel*>(u"snackBarText"_s);
        QVERIFY(snack);
        QCOMPARE(snack->text(), u"Şifren değiştirildi. Yeni şifrenle giriş yapabilirsin."_s);
    }

    void passwordReset_escapeClosesTheScreen()
    {
        openLogin();
        QTest::mouseClick(child<QAbstractButton>(u"forgotPasswordButton"_s), Qt::LeftButton);
        QCOMPARE(m_stack->depth(), 1);
        QApplication::setActiveWindow(m_stack.get());
        // The focus is put inside a field on purpose: Escape has to close the screen even while
        // the user is typing.
        child<AppTextField>(u"resetEmailField"_s)->setFocusToEditor();
        QTest::keyClick(child<AppTextField>(u"resetEmailField"_s)->editor(), Qt::Key_Escape);
        QTRY_COMPARE(m_stack->depth(), 0);
    }

    // --- activation

    void activation_tickingBeforeOpening_opensTheDocumentAndLeavesTheBoxUnticked()
    {
        // The page asks for the documents by itself as it opens, so the answer has to be in place
        // before host() is called.
        m_service->reply("GET", u"/auth/onboarding-documents"_s, documentsAnswer());
        auto* page = host(new ChangePasswordPage(services().auth(), services().authRepository()));
        QTRY_VERIFY(!page->documentsLoading());
        auto* terms = child<LegalChoice>(u"termsChoice"_s);
        QVERIFY(terms);
        QCOMPARE(terms->box()->accessibleName(), u"Koşulları kabul ediyorum."_s);

        // A first tick opens the document and leaves the box unticked. Only once the dialog has
        // been closed and TERMS is among the opened documents does the box behave like a normal
        // one, as the two ticks at the end show.
        tick(terms->box());
        QVERIFY(!terms->isChecked());
        QTRY_VERIFY(m_stack->window()->findChild<QLabel*>(u"appModalTitle"_s));
        QCOMPARE(m_stack->window()->findChild<QLabel*>(u"appModalTitle"_s)->text(),
                 u"Kullanım Koşulları"_s);
        auto* closeButton =
            m_stack->window()->findChild<QAbstractButton*>(u"documentCloseButton"_s);
        // One full-width "Kapat" spans the dialog's footer (less its margins).
        QTRY_COMPARE(closeButton->width(), closeButton->parentWidget()->width() - 48);
        QTest::mouseClick(closeButton, Qt::LeftButton);
        QTRY_VERIFY(page->openedDocuments().contains(u"TERMS"_s));

        tick(terms->box());
        QVERIFY(terms->isChecked());
        tick(terms->box());
        QVERIFY(!terms->isChecked());
    }

    void activation_submitsVersionsConsentsAndThePortalOnlyWhenChosen_data()
    {
        QTest::addColumn<bool>("portalChosen");
        QTest::newRow("portal chosen") << true;
        QTest::newRow("no portal") << false;
    }

    void activation_submitsVersionsConsentsAndThePortalOnlyWhenChosen()
    {
        QFETCH(bool, portalChosen);
        // must_change_password marks an account that still has to be activated; this answer stands
        // for the user that the login below loads.
        const QJsonObject me{{u"id"_s, u"u-9"_s},
                             {u"email"_s, u"yeni@x.com"_s},
                             {u"full_name"_s, u"Can Öztürk"_s},
                             {u"must_change_password"_s, true},
                             {u"shells"_s, QJsonArray{u"TENANT"_s}}};
        m_service->reply("POST", u"/auth/login"_s,
                         QJsonObject{{u"access_token"_s, u"a"_s}, {u"refresh_token"_s, u"r"_s}});
        m_service->reply("GET", u"/users/me"_s, me);
        m_service->reply("GET", u"/auth/onboarding-documents"_s, documentsAnswer());
        m_service->reply("POST", u"/auth/change-password"_s,
                         QJsonObject{{u"access_token"_s, u"a2"_s}, {u"refresh_token"_s, u"r2"_s}});
        // Management is passed to login() in both rows, but that does not choose it in
        // loginPortal(). In the row without a portal the later body must therefore lack the key,
        // even though the login itself named one.
        QVERIFY(!await(
            services().auth().login(u"yeni@x.com"_s, u"Gecici1"_s, LoginPortal::Management)));
        if (portalChosen)
            services().loginPortal().select(LoginPortal::Management);

        auto* page = host(new ChangePasswordPage(services().auth(), services().authRepository()));
        QTRY_VERIFY(!page->documentsLoading());
        for (const auto& name : {u"termsChoice"_s, u"privacyChoice"_s}) {
            auto* choice = child<LegalChoice>(name);
            // Looked up inside the choice, because both choices have a button with this object
            // name.
            QTest::mouseClick(choice->findChild<QAbstractButton*>(u"openDocumentButton"_s),
                              Qt::LeftButton);
            QTRY_VERIFY(m_stack->window()->findChild<QAbstractButton*>(u"documentCloseButton"_s));
            QTest::mouseClick(
                m_stack->window()->findChild<QAbstractButton*>(u"documentCloseButton"_s),
                Qt::LeftButton);
            // The dialog has to be gone before the next round, or the search there could find the
            // old close button and click that instead.
            QTRY_VERIFY(!m_stack->window()->findChild<QAbstractButton*>(u"documentCloseButton"_s));
            tick(choice->box());
            QVERIFY(choice->isChecked());
        }
        tick(child<QCheckBox>(u"marketingBox"_s));
        type(child<AppTextField>(u"newPasswordField"_s), u"Yeni.Sifre1"_s);
        type(child<AppTextField>(u"repeatPasswordField"_s), u"Yeni.Sifre1"_s);
        QTest::mouseClick(child<QAbstractButton>(u"activateButton"_s), Qt::LeftButton);
        QTRY_COMPARE(m_service->requestsTo("POST", u"/auth/change-password"_s).size(), 1);
        const auto body = m_service->requestsTo("POST", u"/auth/change-password"_s)
                              .constFirst()
                              .json()
                              .toObject();
        // The versions sent back are the ones the service gave with each document, so the stored
        // consent refers to the text the user opened.
        QCOMPARE(body.value(u"new_password").toString(), u"Yeni.Sifre1"_s);
        QCOMPARE(body.value(u"terms_version").toString(), u"t-2026.1"_s);
        QCOMPARE(body.value(u"privacy_version").toString(), u"p-2026.2"_s);
        // Comparing with a JSON true also catches a missing key or a value of another type, such
        // as the text "true".
        QCOMPARE(body.value(u"terms_accepted"), QJsonValue(true));
        QCOMPARE(body.value(u"privacy_notice_acknowledged"), QJsonValue(true));
        QCOMPARE(body.value(u"marketing_consent"), QJsonValue(true));
        // Without a chosen portal the key has to be absent altogether, not present as null or an
        // empty text.
        QCOMPARE(body.contains(u"portal"), portalChosen);
    }

    void activation_serviceTextsWithMarkup_showAsPlainText()
    {
        QJsonObject answer = documentsAnswer();
        QJsonArray documents = answer.value(u"documents"_s).toArray();
        // Both documents get the markup in all three texts, which with the marketing label makes
        // seven places.
        for (qsizetype i = 0; i < documents.size(); ++i) {
            QJsonObject document = documents.at(i).toObject();
            for (const QString& key : {u"title"_s, u"content"_s, u"action_label"_s})
                document.insert(key, kMarkup);
            documents.replace(i, document);
        }
        answer.insert(u"documents"_s, documents);
        answer.insert(u"marketing_consent_label"_s, kMarkup);
        m_service->reply("GET", u"/auth/onboarding-documents"_s, answer);
        auto* page = host(new ChangePasswordPage(services().auth(), services().authRepository()));
        QTRY_VERIFY(!page->documentsLoading());
        QTest::mouseClick(child<LegalChoice>(u"termsChoice"_s)
                              ->findChild<QAbstractButton*>(u"openDocumentButton"_s),
                          Qt::LeftButton);
        QTRY_VERIFY(m_stack->window()->findChild<QLabel*>(u"appModalTitle"_s));
        // Two tick boxes, the marketing box, the document's title and its text.
        const MarkupSweep sweep = sweepLabels(*m_stack->window(), kMarker);
        // Seven texts were replaced, but only the terms are opened, so the title and content of
        // the privacy notice are not on screen, which leaves five.
        QCOMPARE(sweep.showing, 5);
        QCOMPARE(sweep.readingMarkup, QStringList());
    }

    void activation_withOnlyTheTerms_refusesAndSendsNothing()
    {
        m_service->reply("GET", u"/auth/onboarding-documents"_s, documentsAnswer());
        auto* page = host(new ChangePasswordPage(services().auth(), services().authRepository()));
        QTRY_VERIFY(!page->documentsLoading());
        // The passwords are valid and match, and no document has been opened or ticked, so the
        // refusal can only come from the missing choices.
        type(child<AppTextField>(u"newPasswordField"_s), u"Yeni.Sifre1"_s);
        type(child<AppTextField>(u"repeatPasswordField"_s), u"Yeni.Sifre1"_s);
        QTest::mouseClick(child<QAbstractButton>(u"activateButton"_s), Qt::LeftButton);
        QCOMPARE(child<QLabel>(u"activationError"_s)->text(),
                 u"Zorunlu iki metni açıp inceleyerek seçimleri tamamla."_s);
        QVERIFY(m_service->requestsTo("POST", u"/auth/change-password"_s).isEmpty());
    }

    void activation_failedDocumentLoad_showsItsText_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<int>("status");
        QTest::newRow("service error") << QJsonObject{{u"detail"_s, u"x"_s}} << 500;
        // Status 200 does not make a load succeed: this row and the ones below send a well-formed
        // object with a missing or wrongly typed part, and it has to be refused like the 500
        // above.
        QTest::newRow("no marketing label") << QJsonObject{{u"documents"_s, QJsonArray{}}} << 200;
        QTest::newRow("a document without a version")
            << withPrivacyVersion(QJsonValue::Undefined) << 200;
        QTest::newRow("a version that is null") << withPrivacyVersion(QJsonValue::Null) << 200;
        QTest::newRow("a version that is a number") << withPrivacyVersion(2026) << 200;
    }

    void activation_failedDocumentLoad_showsItsText()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(int, status);
        m_service->reply("GET", u"/auth/onboarding-documents"_s, answer, status);
        auto* page = host(new ChangePasswordPage(services().auth(), services().authRepository()));
        // Loading has to end after a failure too, or the page would wait for ever and show no
        // text.
        QTRY_VERIFY(!page->documentsLoading());
        QCOMPARE(child<QLabel>(u"activationError"_s)->text(),
                 u"Sözleşmeler yüklenemedi. Bağlantıyı kontrol edip yeniden dene."_s);
        // With no usable documents there are no versions to submit, so the button has to stay
        // disabled.
        QVERIFY(!child<QAbstractButton>(u"activateButton"_s)->isEnabled());
    }
};

VELMORA_TEST(TestSignInPages)
#include "tst_sign_in_pages.moc"
