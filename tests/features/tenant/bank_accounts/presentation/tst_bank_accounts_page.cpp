/*
 * Drives the bank accounts page in a window against scripted answers: what it loads and draws,
 * what its dialog refuses, sends and shows after a failure, and how copying and removal behave.
 * Each test builds a fresh BankAccountsFixture, whose constructor scripts both reads before the
 * page opens. The test then acts through setters or simulated input and looks at the widgets or at
 * the requests the service recorded. GETs on the accounts path stand for page loads, so a reload
 * shows as loads() going from 1 to 2.
 */
#include "await.h"
#include "dialog_probe.h"
#include "features/tenant/bank_accounts/presentation/bank_account_card.h"
#include "features/tenant/bank_accounts/presentation/bank_account_dialog.h"
#include "features/tenant/bank_accounts/presentation/bank_accounts_page.h"
#include "laid_out_sizes.h"
#include "long_lists.h"
#include "page_fixture.h"
#include "repository_fixture.h"
#include "request_body.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/card_grid.h"
#include "shared/widgets/modal_barrier.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/switch_row.h"
#include "shared/widgets/text_button.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

const QString kBankAccountsPageCompany = u"t-marmara"_s;
const QString kAccounts = u"/operations/bank-accounts"_s;

// The property name follows from the id: a null id gives a null name, while whatever other id is
// passed gets "Lale Sitesi", so a test about another property has to overwrite the name. The order
// is fixed at 3, which tells an edited account from a new one, sent with 0.
QJsonObject account(const QString& id, const QString& bank, bool active = true,
                    const QJsonValue& propertyId = QJsonValue::Null,
                    const QJsonValue& description = QJsonValue::Null)
{
    return {{u"id"_s, id},
            {u"property_id"_s, propertyId},
            {u"property_name"_s, propertyId.isNull() ? QJsonValue() : QJsonValue(u"Lale Sitesi"_s)},
            {u"bank_name"_s, bank},
            {u"account_holder"_s, u"Lale Sitesi Yönetimi"_s},
            {u"iban"_s, u"TR330006100519786457841326"_s},
            {u"description"_s, description},
            {u"display_order"_s, 3},
            {u"is_active"_s, active}};
}

QJsonObject siteRecord(const QString& id, const QString& name)
{
    return {{u"id"_s, id},
            {u"name"_s, name},
            {u"property_type"_s, u"SITE"_s},
            {u"total_units"_s, 24},
            {u"blocks"_s, QJsonArray()}};
}

using velmora::testing::bodyOf;

// The page on its own window against the scripted service.
struct BankAccountsFixture : PageFixture<BankAccountsPage> {

    // The tenant and both answers must stand before open(), because opening starts the first load.
    // That load is over when the constructor returns: tests read cards and request counts straight
    // after it. Left out, the argument gives one account, so a test of an empty list has to pass
    // QJsonArray{} itself.
    explicit BankAccountsFixture(QJsonArray accounts = {account(u"b-1"_s, u"Ziraat Bankası"_s)})
    {
        repo.activeTenant().set(kBankAccountsPageCompany);
        repo.answer("GET", kAccounts, accounts);
        repo.answer("GET", u"/properties"_s, QJsonArray{siteRecord(u"p-1"_s, u"Lale Sitesi"_s)});
        window.resize(1100, 800);
        open({&repo.client(), kBankAccountsPageCompany});
    }

    // Counts requests sent, whether they succeeded or not. The cast is there because QCOMPARE
    // wants the same type on both sides and the tests compare with int.
    int loads() { return int(repo.service().requestsTo("GET", kAccounts).size()); }
    QList<BankAccountCard*> cards() const { return page->findChildren<BankAccountCard*>(); }
    BankAccountCard* card(const QString& id) const
    {
        return page->findChild<BankAccountCard*>(u"bankAccountCard-"_s + id);
    }
    // Searched from the window, not the page, and null while no dialog is open; tests wait for the
    // dialog to close with QTRY_VERIFY(!f.form()).
    BankAccountForm* form() const { return window.findChild<BankAccountForm*>(); }
    // Needs an open dialog, since form() is dereferenced unchecked.
    AppTextField* field(const QString& name) const
    {
        return form()->findChild<AppTextField*>(name);
    }
    // A missing label reads as an empty string, so a comparison with real text fails instead of
    // crashing. To prove that a label is absent, the tests look for the widget itself.
    QString labelOf(QWidget* parent, const QString& name) const
    {
        auto* label = parent->findChild<QLabel*>(name);
        return label ? label->text() : QString();
    }
    void click(QWidget* parent, const QString& name) const { testing::pressButton(parent, name); }
    // The qualification is needed: the member hides the free function of the same name, and an
    // unqualified call would end up in itself.
    static void clickAtCentre(QWidget* widget) { testing::clickAtCentre(widget); }
    // Characters a keyboard layout types without a key of their own (a Persian layout gives the
    // zero-width non-joiner on Shift+Space), one key press each.
    static void typeKeys(QWidget* editor, const QString& text)
    {
        // The character travels only as the event's text, with Key_unknown as its key. The loop
        // steps by UTF-16 unit, which fits the characters used here; one outside the basic plane
        // would be split in two.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c), {});
    }
    TenantErrorText* errorLine() const
    {
        return form()->findChild<TenantErrorText*>(u"dialogErrorText"_s);
    }
};

} // namespace

class TestBankAccountsPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyThemeForTest(); }

    void load_readsAccountsAndPropertiesTogether_andShowsACardEach()
    {
        // The two accounts are opposites: the first is active with neither property nor
        // description, the second inactive with both, so each optional part of a card is seen
        // present and absent.
        BankAccountsFixture f(
            {account(u"b-1"_s, u"Ziraat Bankası"_s),
             account(u"b-2"_s, u"Vakıfbank"_s, false, u"p-1"_s, u"Blok A aidatları"_s)});
        const auto accounts = f.repo.service().requestsTo("GET", kAccounts);
        QCOMPARE(accounts.size(), 1);
        QCOMPARE(accounts.first().query, (QueryPairs{{u"tenant_id"_s, kBankAccountsPageCompany}}));
        QCOMPARE(f.repo.service().requestsTo("GET", u"/properties"_s).size(), 1);

        QCOMPARE(f.cards().size(), 2);
        BankAccountCard* all = f.card(u"b-1"_s);
        QCOMPARE(f.labelOf(all, u"iban"_s), u"TR33 0006 1005 1978 6457 8413 26"_s);
        QCOMPARE(f.labelOf(all, u"propertyName"_s), u"Tüm yapılar için geçerli"_s);
        // The label must not exist at all; one with empty text would fail here.
        QVERIFY(!all->findChild<QLabel*>(u"description"_s));
        QVERIFY(!all->findChild<QWidget*>(u"inactiveChip"_s));
        BankAccountCard* inactive = f.card(u"b-2"_s);
        QVERIFY(inactive->findChild<QWidget*>(u"inactiveChip"_s));
        QCOMPARE(f.labelOf(inactive, u"propertyName"_s), u"Lale Sitesi"_s);
        QCOMPARE(f.labelOf(inactive, u"description"_s), u"Blok A aidatları"_s);
        QVERIFY(f.page->frame()->emptyState()->isHidden());
        QVERIFY(!f.page->frame()->isLoadingLineShown());
    }

    // Thousands of accounts with and without a description, active and not: cards 380 wide only
    // for those in and near sight, each at least as high as it asks and as its row, and a card far
    // down the list copies its own IBAN.
    void longList_buildsCardsOnlyInSight_eachForItsOwnAccount()
    {
        QJsonArray list;
        for (int i = 0; i < 2'000; ++i) {
            // The divisors 3, 7 and 2 share no factor, so long names, inactive accounts and
            // descriptions meet in every combination within 42 records in a row.
            QJsonObject record =
                account(u"b-%1"_s.arg(i),
                        i % 3 == 0 ? u"Türkiye Cumhuriyeti Ziraat Bankası A.Ş. "
                                     u"Kadıköy Şubesi"_s
                                   : u"Vakıfbank"_s,
                        i % 7 != 0, QJsonValue::Null,
                        i % 2 == 0 ? QJsonValue(u"Blok A aidatları"_s) : QJsonValue::Null);
            // Replaces the shared IBAN with one per record, still 26 characters long: record 7
            // ends in 0007. Without this the clipboard check at the end could not tell one card's
            // IBAN from another's.
            record.insert(u"iban"_s, u"TR33000610051978645784%1"_s.arg(i, 4, 10, QChar(u'0')));
            list.append(record);
        }
        BankAccountsFixture f(list);
        CardGrid* cards = f.page->cards();
        QTRY_VERIFY(cards->builtItems().size() >= 4);
        // Bounded on both sides: at least 4 cards show that the grid was filled, at most 40 of
        // 2'000 show that it did not build the whole list.
        QVERIFY2(cards->builtItems().size() <= 40,
                 qPrintable(QString::number(cards->builtItems().size())));
        // Cards found under the page may outnumber those the grid lists by 4 at most, so cards
        // that went out of sight cannot pile up.
        QTRY_VERIFY(f.cards().size() <= cards->builtItems().size() + 4);
        QCOMPARE(cards->columns(),
                 CardGrid::columnsFor(cards->width(), CardGrid::FixedColumnWidth{380}, 14));
        QCOMPARE(itemsNotAtTheirHeight(cards), QStringList());
        for (QWidget* card : cards->builtItems())
            QCOMPARE(card->width(), BankAccountCard::kWidth);

        scrollListTo(cards, 0.5);
        const auto shownHalfWay = [cards] {
            const QList<QWidget*> seen = itemsWhollyInSight(cards);
            // The ids are "b-" and the list index, so mid(2) of "b-1234" gives 1234. Half way down
            // is about record 1000; asking for more than 500 leaves room for the exact place where
            // scrolling ends.
            return !seen.isEmpty()
                   && static_cast<BankAccountCard*>(seen.last())->account().id.mid(2).toInt() > 500;
        };
        // Waited for, because the cards at the new place need not be built as soon as the list has
        // scrolled.
        QTRY_VERIFY(shownHalfWay());
        QCOMPARE(itemsNotAtTheirHeight(cards), QStringList());
        QCOMPARE(sizesContradictingTheirLayout(&f.window), QStringList());
        // Fetched again after the wait and taken from the cards wholly in sight, since the click
        // below needs the card's button to be inside the visible area.
        auto* card = static_cast<BankAccountCard*>(itemsWhollyInSight(cards).last());
        const int index = card->account().id.mid(2).toInt();
        QVERIFY(index > 500);
        // The index read from the card's own id picks the source record, so a card that kept the
        // content of an earlier account would fail here or at the clipboard.
        QCOMPARE(f.labelOf(card, u"bankName"_s), list.at(index)[u"bank_name"_s].toString());
        auto* copy = card->findChild<QAbstractButton*>(u"copyIban"_s);
        // Sent to the window at the button's mapped position, not to the button, so that the event
        // takes the ordinary path and a widget lying on top would get it instead.
        QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {},
                          copy->mapTo(&f.window, copy->rect().center()));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), list.at(index)[u"iban"_s].toString());
    }

    void noAccounts_showsTheEmptyState_butAFailureShowsOnlyTheErrorLine()
    {
        BankAccountsFixture f(QJsonArray{});
        QVERIFY(!f.page->frame()->emptyState()->isHidden());
        QCOMPARE(f.page->frame()->emptyState()->title(), u"Henüz IBAN eklenmedi"_s);

        // Replaces the answer for requests from now on; the load made by the constructor has
        // already had its empty list.
        f.repo.answer("GET", kAccounts, QJsonObject{{u"detail"_s, u"Servis bakımda."_s}}, 503);
        f.page->reload();
        QVERIFY(f.loadSettled());
        QCOMPARE(f.page->frame()->errorText()->message(), std::optional(u"Servis bakımda."_s));
        // Hidden again although no account is known: a failed load does not prove that there are
        // none, so only the error line may speak.
        QVERIFY(f.page->frame()->emptyState()->isHidden());
    }

    void failedReload_keepsTheCardsShownBefore()
    {
        BankAccountsFixture f;
        // Only the properties fail; the accounts still answer as before. One failed half counts as
        // a failed load, and the card from the first load stays.
        f.repo.answer("GET", u"/properties"_s, QJsonObject{{u"detail"_s, u"Yetkiniz yok."_s}}, 403);
        f.page->reload();
        QVERIFY(f.loadSettled());
        QCOMPARE(f.page->frame()->errorText()->message(), std::optional(u"Yetkiniz yok."_s));
        QCOMPARE(f.cards().size(), 1);
    }

    void newAccount_isCheckedThenSentInItsStoredForm_andThePageReloads()
    {
        BankAccountsFixture f(QJsonArray{});
        f.repo.answer("POST", kAccounts, account(u"b-9"_s, u"Garanti BBVA"_s));
        f.page->frame()->header()->actionButton()->click();
        QVERIFY(f.form());

        // One letter is below the minimum of two, while the holder and the IBAN are valid, so the
        // bank name alone holds the save back.
        f.field(u"bankNameField"_s)->setText(u"G"_s);
        f.field(u"holderField"_s)->setText(u"Lale Sitesi Yönetimi"_s);
        f.field(u"ibanField"_s)->setText(u"tr33 0006 1005 1978 6457 8413 26"_s);
        f.form()->save();
        QCOMPARE(f.field(u"bankNameField"_s)->errorText(), std::optional(u"Banka adı girin."_s));
        QVERIFY(f.repo.service().requestsTo("POST", kAccounts).isEmpty());

        // Only the refused field is changed; the holder and IBAN typed before the refusal must
        // still be in the dialog for this second save to go out.
        f.field(u"bankNameField"_s)->setText(u"Garanti BBVA"_s);
        f.form()->save();
        QTRY_VERIFY(!f.form());
        const auto posts = f.repo.service().requestsTo("POST", kAccounts);
        QCOMPARE(posts.size(), 1);
        const QJsonObject body = bodyOf(posts.first());
        // Typed in lower case and in groups, sent in capitals without blanks.
        QCOMPARE(body.value(u"iban"_s).toString(), u"TR330006100519786457841326"_s);
        QCOMPARE(body.value(u"bank_name"_s).toString(), u"Garanti BBVA"_s);
        // QJsonValue::isNull() is false for a key that is absent, so this and the next check ask
        // for the keys to be sent with an explicit null.
        QVERIFY(body.value(u"property_id"_s).isNull());
        QVERIFY(body.value(u"description"_s).isNull());
        QCOMPARE(body.value(u"display_order"_s), QJsonValue(0));
        // A new account leaves its active state out; only the edit test below finds the key in its
        // body.
        QVERIFY(!body.contains(u"is_active"_s));
        QTRY_COMPARE(f.loads(), 2);
    }

    void wrongCheckDigits_areRefusedBeforeSending()
    {
        BankAccountsFixture f(QJsonArray{});
        f.page->frame()->header()->actionButton()->click();
        f.field(u"bankNameField"_s)->setText(u"Garanti BBVA"_s);
        f.field(u"holderField"_s)->setText(u"Lale Sitesi Yönetimi"_s);
        // The right length and country with 34 in place of 33, and valid names beside it, so
        // nothing but the check digits can stop the save.
        f.field(u"ibanField"_s)->setText(u"TR34 0006 1005 1978 6457 8413 26"_s);
        f.form()->save();
        QCOMPARE(f.field(u"ibanField"_s)->errorText(),
                 std::optional(u"IBAN kontrol basamakları geçersiz"_s));
        QVERIFY(f.repo.service().requestsTo("POST", kAccounts).isEmpty());
    }

    void editing_prefillsTheAccount_andSendsItsOrderAndTheSwitch()
    {
        BankAccountsFixture f({account(u"b-1"_s, u"Ziraat Bankası"_s, true, u"p-1"_s)});
        // The "{id}" pattern answers for the account being edited, whereas the recorded request is
        // looked up further down by its real path ending in "/b-1".
        f.repo.answer("PATCH", kAccounts + u"/{id}"_s, account(u"b-1"_s, u"Ziraat Bankası"_s));
        f.click(f.card(u"b-1"_s), u"editAccount"_s);
        QVERIFY(f.form());
        // Prefilled in groups of four, yet the body must carry the IBAN without blanks: the form
        // normalizes an untouched field as well.
        QCOMPARE(f.field(u"ibanField"_s)->text(), u"TR33 0006 1005 1978 6457 8413 26"_s);
        auto* property = f.form()->findChild<AppDropdownFormField*>(u"propertyField"_s);
        QCOMPARE(property->currentText(), u"Lale Sitesi"_s);
        // A switch, not a check box.
        QVERIFY(!f.form()->findChild<QCheckBox*>());
        auto* active = f.form()->findChild<SwitchRow*>(u"activeField"_s);
        QVERIFY(active);
        QVERIFY(active->isOn());
        active->toggle()->click();
        QVERIFY(!active->isOn());
        property->setCurrentIndex(0); // "Tüm yapılar"
        f.form()->save();
        QTRY_VERIFY(!f.form());

        const auto patches = f.repo.service().requestsTo("PATCH", kAccounts + u"/b-1"_s);
        QCOMPARE(patches.size(), 1);
        const QJsonObject body = bodyOf(patches.first());
        QCOMPARE(body.value(u"is_active"_s), QJsonValue(false));
        // The dialog is never told an order here, so the 3 must come from the account being
        // edited; falling back to the 0 of a new account would move it in the list.
        QCOMPARE(body.value(u"display_order"_s), QJsonValue(3));
        QCOMPARE(body.value(u"iban"_s).toString(), u"TR330006100519786457841326"_s);
        QVERIFY(body.value(u"property_id"_s).isNull());
    }

    void editing_anAccountOfAnUnlistedProperty_keepsItUnlessAnotherIsChosen_data()
    {
        QTest::addColumn<int>("choice"); // -1 keeps what the dialog shows
        QTest::addColumn<QJsonValue>("sentProperty");
        QTest::newRow("other fields changed") << -1 << QJsonValue(u"p-gone"_s);
        QTest::newRow("every property chosen") << 0 << QJsonValue(QJsonValue::Null);
        // The entries are, in order, every property at 0, the listed p-1 at 1 and the stored
        // p-gone at 2.
        QTest::newRow("a listed property chosen") << 1 << QJsonValue(u"p-1"_s);
    }
    void editing_anAccountOfAnUnlistedProperty_keepsItUnlessAnotherIsChosen()
    {
        QFETCH(int, choice);
        QFETCH(QJsonValue, sentProperty);
        // The properties answer lists only p-1, so p-gone is known from the account alone. Its
        // name has to be overwritten, as account() would give it the name of the listed property.
        QJsonObject gone = account(u"b-1"_s, u"Ziraat Bankası"_s, true, u"p-gone"_s);
        gone.insert(u"property_name"_s, u"Menekşe Apartmanı"_s);
        BankAccountsFixture f({gone});
        f.repo.answer("PATCH", kAccounts + u"/{id}"_s, account(u"b-1"_s, u"Ziraat Bankası"_s));
        f.click(f.card(u"b-1"_s), u"editAccount"_s);
        auto* property = f.form()->findChild<AppDropdownFormField*>(u"propertyField"_s);
        QCOMPARE(property->currentText(), u"Menekşe Apartmanı (listede yok)"_s);
        QCOMPARE(property->count(), 3); // every property, the listed one, the stored one
        if (choice >= 0)
            property->setCurrentIndex(choice);
        // Some other field changes in every row, so the request shows that editing the name does
        // not drop or swap the property.
        f.field(u"bankNameField"_s)->setText(u"Vakıfbank"_s);
        f.form()->save();
        QTRY_VERIFY(!f.form());

        const auto patches = f.repo.service().requestsTo("PATCH", kAccounts + u"/b-1"_s);
        QCOMPARE(patches.size(), 1);
        const QJsonObject body = bodyOf(patches.first());
        QCOMPARE(body.value(u"bank_name"_s).toString(), u"Vakıfbank"_s);
        QCOMPARE(body.value(u"property_id"_s), sentProperty);
    }

    void failedSave_staysInTheDialogWithItsMessage()
    {
        BankAccountsFixture f;
        // Replaces nothing the constructor scripted: the list is read normally and only the save
        // is refused.
        f.repo.answer("PATCH", kAccounts + u"/{id}"_s,
                      QJsonObject{{u"detail"_s, u"Bu IBAN zaten kayıtlı."_s}}, 409);
        f.click(f.card(u"b-1"_s), u"editAccount"_s);
        f.form()->save();
        auto* error = f.form()->findChild<TenantErrorText*>(u"dialogErrorText"_s);
        QTRY_COMPARE(error->message(), std::optional(u"Bu IBAN zaten kayıtlı."_s));
        // The dialog must be usable again after the refusal, both to retry and to leave.
        QVERIFY(!f.form()->saveButton()->isLoading());
        QVERIFY(f.form()->cancelButton()->isEnabled());
        QCOMPARE(f.loads(), 1); // no reload
    }

    void newAccount_typedAsInvisibleCharacters_isRefusedLikeAnEmptyName()
    {
        BankAccountsFixture f(QJsonArray{});
        // Scripted from the start though two refusals come first: a request let through by mistake
        // would be recorded, and the last attempt needs the answer.
        f.repo.answer("POST", kAccounts, account(u"b-9"_s, u"Garanti BBVA"_s));
        f.clickAtCentre(f.page->frame()->header()->actionButton());
        QVERIFY(f.form());

        QWidget* bankName = f.field(u"bankNameField"_s)->editor();
        f.typeKeys(bankName, u"\u200C\u200C\u2060"_s);
        // Makes sure the three characters really reached the field; otherwise the refusal below
        // would only prove that an empty name is refused.
        QCOMPARE(f.field(u"bankNameField"_s)->text(), u"\u200C\u200C\u2060"_s);
        // QTest::keyClicks() turns each character into an 8-bit code first, which serves plain
        // text like this but cannot type U+200C; hence typeKeys() above.
        QTest::keyClicks(f.field(u"holderField"_s)->editor(), u"Lale Sitesi Yonetimi"_s);
        QTest::keyClicks(f.field(u"ibanField"_s)->editor(), u"TR330006100519786457841326"_s);
        f.clickAtCentre(f.form()->saveButton());
        QCOMPARE(f.field(u"bankNameField"_s)->errorText(), std::optional(u"Banka adı girin."_s));
        // Lets pending work finish before the requests are counted, so one sent late could not
        // slip past the check.
        QVERIFY(f.repo.settle());
        QVERIFY(f.repo.service().requestsTo("POST", kAccounts).isEmpty());

        // A letter among them is still one character.
        QTest::keyClicks(bankName, u"G"_s);
        // The field now holds four characters of which one is visible, which is still short of
        // two.
        f.clickAtCentre(f.form()->saveButton());
        QCOMPARE(f.field(u"bankNameField"_s)->errorText(), std::optional(u"Banka adı girin."_s));
        QVERIFY(f.repo.service().requestsTo("POST", kAccounts).isEmpty());

        // The person selects what is there and types the name over it.
        QTest::keyClick(bankName, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(bankName, u"Garanti BBVA"_s);
        f.clickAtCentre(f.form()->saveButton());
        QTRY_VERIFY(!f.form());
        const auto posts = f.repo.service().requestsTo("POST", kAccounts);
        QCOMPARE(posts.size(), 1);
        QCOMPARE(bodyOf(posts.first()).value(u"bank_name"_s).toString(), u"Garanti BBVA"_s);
        QCOMPARE(bodyOf(posts.first()).value(u"account_holder"_s).toString(),
                 u"Lale Sitesi Yonetimi"_s);
    }

    // A save whose answer was lost made the account at the service; the next press meets it as a
    // duplicate. However the dialog is left then, the page reads the list again and shows it.
    void leavingAfterAFailedSave_readsTheListAgain_data()
    {
        // How often save is pressed before leaving. Every row with at least one press expects a
        // second load, and every row with none expects the first load to remain the only one.
        QTest::addColumn<int>("presses");
        QTest::addColumn<bool>("escape"); // else "Vazgeç"
        QTest::addColumn<int>("loads");
        QTest::newRow("Vazgeç after a lost answer and the duplicate") << 2 << false << 2;
        QTest::newRow("Esc after a lost answer and the duplicate") << 2 << true << 2;
        QTest::newRow("Vazgeç after a lost answer") << 1 << false << 2;
        QTest::newRow("Vazgeç before any save") << 0 << false << 1;
        QTest::newRow("Esc before any save") << 0 << true << 1;
    }
    void leavingAfterAFailedSave_readsTheListAgain()
    {
        QFETCH(int, presses);
        QFETCH(bool, escape);
        QFETCH(int, loads);
        BankAccountsFixture f(QJsonArray{});
        // The connection breaks without an answer, so the client cannot know whether the account
        // was made.
        f.repo.service().resetConnection("POST", kAccounts);
        f.clickAtCentre(f.page->frame()->header()->actionButton());
        QVERIFY(f.form());
        f.field(u"bankNameField"_s)->setText(u"Garanti BBVA"_s);
        f.field(u"holderField"_s)->setText(u"Lale Sitesi Yönetimi"_s);
        f.field(u"ibanField"_s)->setText(u"TR33 0006 1005 1978 6457 8413 26"_s);
        if (presses >= 1) {
            f.clickAtCentre(f.form()->saveButton());
            // The line is looked up on each try and its message is empty until the save has
            // failed, so both parts are needed.
            QTRY_VERIFY(f.errorLine() && f.errorLine()->message());
            QVERIFY(f.form()->cancelButton()->isEnabled());
        }
        if (presses >= 2) {
            // From here on the service answers instead of breaking the connection, so the second
            // press gets the duplicate message in place of the connection error.
            f.repo.answer("POST", kAccounts,
                          QJsonObject{{u"detail"_s, u"Bu IBAN zaten kayıtlı."_s}}, 422);
            f.clickAtCentre(f.form()->saveButton());
            QTRY_COMPARE(f.errorLine()->message(), std::optional(u"Bu IBAN zaten kayıtlı."_s));
        }
        // One request per press: a save with a lost answer is not repeated on its own, and the
        // failures alone do not reload the page.
        QCOMPARE(f.repo.service().requestsTo("POST", kAccounts).size(), presses);
        QCOMPARE(f.loads(), 1);

        // Set in every row, including those without a save, so the new card can only appear if the
        // page really reads the list again.
        f.repo.answer("GET", kAccounts, QJsonArray{account(u"b-9"_s, u"Garanti BBVA"_s)});
        if (escape) {
            auto* barrier = f.window.findChild<ModalBarrier*>();
            QVERIFY(barrier);
            // Escape is sent to the barrier, not to the form or one of its fields.
            QTest::keyClick(barrier, Qt::Key_Escape);
        } else {
            f.clickAtCentre(f.form()->cancelButton());
        }
        QTRY_VERIFY(!f.form());
        // Where one load is expected this passes at once and proves little; the same comparison
        // after settle() is the one that catches a reload arriving late.
        QTRY_COMPARE(f.loads(), loads);
        QVERIFY(f.repo.settle());
        QCOMPARE(f.loads(), loads);
        QCOMPARE(f.card(u"b-9"_s) != nullptr, loads == 2);
    }

    void copy_putsTheStoredIbanOnTheClipboard()
    {
        BankAccountsFixture f;
        f.click(f.card(u"b-1"_s), u"copyIban"_s);
        // As stored, not as grouped on the card.
        QCOMPARE(QGuiApplication::clipboard()->text(), u"TR330006100519786457841326"_s);
        QCOMPARE(f.snacks.last(), u"IBAN kopyalandı."_s);
    }

    void removal_asksFirst_thenDeactivatesAndReloads_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("deletes");
        QTest::addColumn<int>("loads");
        // Confirming costs one DELETE and a second load; cancelling sends nothing and leaves the
        // count at 1.
        QTest::newRow("Kaldır") << u"confirmRemoval"_s << 1 << 2;
        QTest::newRow("Vazgeç") << u"cancelRemoval"_s << 0 << 1;
    }

    void removal_asksFirst_thenDeactivatesAndReloads()
    {
        QFETCH(QString, answer);
        QFETCH(int, deletes);
        QFETCH(int, loads);
        BankAccountsFixture f;
        f.repo.answer("DELETE", kAccounts + u"/{id}"_s, QJsonObject{});
        f.click(f.card(u"b-1"_s), u"removeAccount"_s);
        auto* question = f.window.findChild<QLabel*>(u"removalText"_s);
        QVERIFY(question);
        // The question names the bank and the IBAN as grouped on the card, and says that the
        // record is deactivated, not deleted.
        QCOMPARE(question->text(), u"Ziraat Bankası · TR33 0006 1005 1978 6457 8413 26 sakin "
                                   u"panelinden kaldırılacak. Kayıt silinmez, pasife alınır."_s);
        // Searched from the window, as the question was; the column holds the object name of the
        // button to press.
        f.click(&f.window, answer);
        QTRY_COMPARE(f.loads(), loads);
        QVERIFY(f.repo.settle()); // nothing more is sent
        QCOMPARE(f.repo.service().requestsTo("DELETE", kAccounts + u"/b-1"_s).size(), deletes);
        QCOMPARE(f.loads(), loads);
    }

    void failedRemoval_showsItsMessageInASnackBar_andDoesNotReload()
    {
        BankAccountsFixture f;
        f.repo.answer("DELETE", kAccounts + u"/{id}"_s,
                      QJsonObject{{u"detail"_s, u"Hesap bulunamadı."_s}}, 404);
        f.click(f.card(u"b-1"_s), u"removeAccount"_s);
        f.click(&f.window, u"confirmRemoval"_s);
        // The snack bar comes only with the answer to the DELETE, so it has to be waited for
        // before its text is read.
        QTRY_VERIFY(f.window.findChild<SnackBar*>());
        QCOMPARE(f.window.findChild<SnackBar*>()->text(), u"Hesap bulunamadı."_s);
        QCOMPARE(f.loads(), 1);
    }

    void anotherCompany_loadsForIt()
    {
        BankAccountsFixture f;
        // Only the page's argument changes; the active tenant set by the fixture stays t-marmara.
        // The query below must therefore follow the argument.
        f.page->setArguments({&f.repo.client(), u"t-bogazici"_s});
        QVERIFY(f.loadSettled());
        QCOMPARE(f.repo.service().requestsTo("GET", kAccounts).last().query,
                 (QueryPairs{{u"tenant_id"_s, u"t-bogazici"_s}}));
        f.page->setArguments({&f.repo.client(), u"t-bogazici"_s}); // the same: no new load
        // One load for each company; the repeated arguments add none.
        QCOMPARE(f.loads(), 2);
    }
};

VELMORA_TEST(TestBankAccountsPage)
#include "tst_bank_accounts_page.moc"
