/*
 * Drives the property form, the delete confirmation and the trash list over a window, with
 * scripted replies, and checks both what is shown and what is sent. Each opener returns a
 * QFuture<bool>: true after a change went through, false when the dialog was left without one. A
 * failed save stays in the form as a message, whereas a failed delete or trash read reaches the
 * caller as an HttpError. Replies are scripted before the step that triggers the request, and
 * results are awaited because they arrive later through the event loop.
 */
#include "features/tenant/register/presentation/block_draft_row.h"
#include "features/tenant/register/presentation/compact_form_panel.h"
#include "features/tenant/register/presentation/property_form.h"
#include "features/tenant/register/presentation/property_trash_dialogs.h"
#include "register_dialog_fixture.h"
#include "shared/kit/status_chip.h"
#include "test_registry.h"

#include <QJsonArray>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

const QString kPropertyDialogsCountMessage = u"1 veya daha büyük bir sayı girin."_s;

// The service's reply to a creation. The warning key is left out rather than sent as false, so the
// ordinary cases also cover a reply without it.
QJsonObject createdProperty(bool quotaExceeded)
{
    QJsonObject property{{u"id"_s, u"p-9"_s},
                         {u"name"_s, u"Lale Sitesi"_s},
                         {u"property_type"_s, u"SITE"_s},
                         {u"total_units"_s, 25},
                         {u"blocks"_s, QJsonArray()}};
    if (quotaExceeded)
        property.insert(u"quota_exceeded_warning"_s, true);
    return property;
}

// A stored property with a full address, used for editing and deleting. Its id, p-1, is the one
// expected in the request paths.
ManagedPropertyModel residence()
{
    return ManagedPropertyModel::fromJson({{u"id"_s, u"p-1"_s},
                                           {u"name"_s, u"Boğaz Rezidans"_s},
                                           {u"property_type"_s, u"RESIDENCE"_s},
                                           {u"address_line"_s, u"Sahil yolu 4"_s},
                                           {u"district"_s, u"Sarıyer"_s},
                                           {u"city"_s, u"İstanbul"_s},
                                           {u"total_units"_s, 40},
                                           {u"blocks"_s, QJsonArray()}});
}

// Opens the form on construction: empty for a new property, filled when one is passed in. The base
// part is built first, so the window and the repository exist before the form needs them.
struct FormFixture : RegisterDialogFixture {
    // Finishes when the form is done; the value tells whether a property was saved.
    QFuture<bool> result;

    explicit FormFixture(std::optional<ManagedPropertyModel> property = std::nullopt)
    {
        result = showPropertyForm(&window, properties, std::move(property));
    }
    PropertyForm* form() const { return findNamed<PropertyForm>(&window, u"propertyForm"_s); }
    // Searches inside the blocks panel only, so a badge of the same name elsewhere in the window
    // cannot be picked up.
    QString badge() const
    {
        return findNamed(&window, u"blocksPanel"_s)
            ->findChild<StatusChip*>(u"panelBadge"_s)
            ->label();
    }
    // Waits for the form to finish, then compares its result. On a timeout it returns false before
    // touching result(), which would block on an unfinished future.
    bool settledWith(bool value)
    {
        if (!QTest::qWaitFor([this] { return result.isFinished(); }, stretched(5000)))
            return false;
        return result.result() == value;
    }
};

} // namespace

class TestPropertyDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyThemeForTest(); }

    // The badge follows the counts as they are typed, while saving demands that every block has a
    // valid one. The third block is left blank first to show both: it adds nothing to the total,
    // yet it stops the save.
    void newSite_badgeAddsTheBlocks_andAnEmptyCountIsRefused()
    {
        FormFixture f;
        f.repo.answer("POST", u"/properties"_s, createdProperty(false));
        f.field(u"propertyNameField"_s)->setText(u"Lale Sitesi"_s);
        // Choosing a site swaps the single unit count for the blocks panel, which opens with one
        // block.
        testing::clickAtCentre(findNamed(&f.window, u"propertyType-SITE"_s));
        QCOMPARE(f.form()->type(), u"SITE"_s);
        QVERIFY(findNamed(&f.window, u"blocksPanel"_s)->isVisible());
        QVERIFY(!f.field(u"unitCountField"_s)->isVisible());
        // One block: it cannot be removed.
        QVERIFY(!f.form()->blockRows().first()->findChild<QWidget*>(u"removeBlock"_s)->isVisible());
        f.click(u"addBlock"_s);
        f.click(u"addBlock"_s);
        const QList<BlockDraftRow*> rows = f.form()->blockRows();
        QCOMPARE(rows.size(), 3);
        // With three blocks, removing one still leaves some, so the first row now offers it too.
        QVERIFY(rows.first()->findChild<QWidget*>(u"removeBlock"_s)->isVisible());
        const QStringList counts{u"12"_s, u"8"_s, QString()};
        for (int i = 0; i < 3; ++i) {
            // Gives "A Blok", "B Blok" and "C Blok", the names expected in the request below.
            rows.at(i)->nameField()->setText(QString(QChar(u'A' + i)) + u" Blok"_s);
            FormFixture::type(rows.at(i)->countField(), counts.at(i));
        }
        // 12 + 8, with the blank third count taken as 0.
        QCOMPARE(f.badge(), u"20 bölüm"_s);

        f.form()->save();
        // No wait is needed: the fields are checked within save(), before anything is sent.
        QCOMPARE(rows.at(2)->countField()->errorText(),
                 std::optional(kPropertyDialogsCountMessage));
        QVERIFY(f.requests("POST", u"/properties"_s).isEmpty());
        QVERIFY(!f.result.isFinished());

        FormFixture::type(rows.at(2)->countField(), u"5"_s);
        // The total moves from 20 to 25 once the third block holds 5.
        QCOMPARE(f.badge(), u"25 bölüm"_s);
        f.form()->save();
        QVERIFY(f.settledWith(true));
        const auto posts = f.requests("POST", u"/properties"_s);
        QCOMPARE(posts.size(), 1);
        const QJsonObject body = bodyOf(posts.first());
        QCOMPARE(body.value(u"property_type"_s), QJsonValue(u"SITE"_s));
        // A site sends no total of its own; the units are counted in its blocks.
        QVERIFY(!body.contains(u"unit_count"_s));
        // Blocks go in the order of the rows, and their counts go as JSON numbers, not as the
        // typed texts.
        QCOMPARE(
            body.value(u"blocks"_s),
            QJsonValue(QJsonArray{QJsonObject{{u"name"_s, u"A Blok"_s}, {u"unit_count"_s, 12}},
                                  QJsonObject{{u"name"_s, u"B Blok"_s}, {u"unit_count"_s, 8}},
                                  QJsonObject{{u"name"_s, u"C Blok"_s}, {u"unit_count"_s, 5}}}));
    }

    void countFields_takeDigitsOnly_atMostFour()
    {
        FormFixture f;
        AppTextField* count = f.field(u"unitCountField"_s);
        // The letter and the dash are dropped, leaving 12345; the limit of four then drops the 5.
        FormFixture::type(count, u"1a2-345"_s);
        QCOMPARE(count->text(), u"1234"_s);
    }

    void newApartment_sendsItsUnitCount_trimmedNameAndNoBlocks()
    {
        FormFixture f;
        f.repo.answer("POST", u"/properties"_s, createdProperty(false));
        // One letter is below the two a name needs, so the save stops at the field.
        f.field(u"propertyNameField"_s)->setText(u"A"_s);
        f.form()->save();
        QCOMPARE(f.field(u"propertyNameField"_s)->errorText(),
                 std::optional(u"Yapı adını girin."_s));
        QVERIFY(f.requests("POST", u"/properties"_s).isEmpty());

        f.field(u"propertyNameField"_s)->setText(u"  Ak  "_s);
        FormFixture::type(f.field(u"unitCountField"_s), u"24"_s);
        f.form()->save();
        QVERIFY(f.settledWith(true));
        const auto posts = f.requests("POST", u"/properties"_s);
        QCOMPARE(posts.size(), 1);
        // The whole body is compared, so an extra key such as `blocks` would fail too. Blank
        // address parts go as null, not as empty texts, and APARTMENT is the type a new form
        // starts with, since none was chosen here.
        QCOMPARE(bodyOf(posts.first()), (QJsonObject{{u"tenant_id"_s, kRegisterCompany},
                                                     {u"name"_s, u"Ak"_s},
                                                     {u"property_type"_s, u"APARTMENT"_s},
                                                     {u"address_line"_s, QJsonValue::Null},
                                                     {u"district"_s, QJsonValue::Null},
                                                     {u"city"_s, QJsonValue::Null},
                                                     {u"unit_count"_s, 24}}));
    }

    void quotaFlag_showsTheNoticeBeforeTheFormReportsSuccess()
    {
        FormFixture f;
        f.repo.answer("POST", u"/properties"_s, createdProperty(true));
        // Only the name is set: the other fields pass as the form opens them.
        f.field(u"propertyNameField"_s)->setText(u"Lale Apartmanı"_s);
        f.form()->save();
        QTRY_VERIFY(f.shows(u"Kota Uyarısı"_s));
        QVERIFY(f.shows(u"Bağımsız bölüm sınırınızı aştınız. Müşteri temsilciniz bilgilendirildi. "
                        u"Ek faturalandırma yapılacaktır."_s));
        // Neither the notice nor the form goes away but through "Anladım".
        f.pressEscape();
        // Like Escape above, this acts on the topmost dialog, which is the notice.
        f.tapOutside();
        QVERIFY(f.repo.settle());
        // Two dialogs: the form is still open underneath the notice.
        QCOMPARE(f.openDialogs(), 2);
        // The property is already created at this point, but the opener hears of it only after the
        // notice is confirmed.
        QVERIFY(!f.result.isFinished());
        f.click(u"quotaNoticeConfirm"_s);
        QVERIFY(f.settledWith(true));
        // Polled, because the dialogs may still be closing when the future finishes.
        QTRY_COMPARE(f.openDialogs(), 0);
    }

    void noQuotaFlag_closesAtOnce()
    {
        FormFixture f;
        f.repo.answer("POST", u"/properties"_s, createdProperty(false));
        f.field(u"propertyNameField"_s)->setText(u"Lale Apartmanı"_s);
        f.form()->save();
        QVERIFY(f.settledWith(true));
        // Looked for only after the form has finished; an earlier look could miss a notice still
        // to come.
        QVERIFY(!f.shows(u"Kota Uyarısı"_s));
    }

    void whileSaving_EscAndATapOutsideKeepTheForm_andAFailureShowsItsMessage()
    {
        FormFixture f;
        // The delayed reply leaves a span in which the form is still saving, so the attempts to
        // dismiss it fall inside it.
        f.repo.service().replyLater("POST", u"/properties"_s,
                                    QJsonObject{{u"detail"_s, u"Bu isimde bir yapı zaten var."_s}},
                                    422, 300);
        f.field(u"propertyNameField"_s)->setText(u"Lale Apartmanı"_s);
        f.form()->save();
        // save() sets this state before it returns, without waiting for the service.
        QVERIFY(f.form()->isSaving());
        QVERIFY(!findNamed(&f.window, u"appModalClose"_s)->isVisible());
        f.pressEscape();
        f.tapOutside();
        QVERIFY(f.repo.settle());
        // Escape and the click outside were both ignored, so the form is there to receive the
        // failure.
        QCOMPARE(f.openDialogs(), 1);

        auto* error = findNamed<TenantErrorText>(&f.window, u"dialogErrorText"_s);
        // The service's `detail` text is shown unchanged, and the form stays open for another try.
        QTRY_COMPARE(error->message(), std::optional(u"Bu isimde bir yapı zaten var."_s));
        QVERIFY(!f.form()->isSaving());
        QVERIFY(findNamed(&f.window, u"appModalClose"_s)->isVisible());
        // Dismissible again, with no change to report.
        f.pressEscape();
        // A failed save counts as no change, so leaving the form now gives false.
        QVERIFY(f.settledWith(false));
    }

    void editing_showsNoTypeOrBlocks_andSendsNameAndAddressOnly()
    {
        FormFixture f(residence());
        f.repo.answer("PATCH", u"/properties/{id}"_s, QJsonObject{});
        // These parts must not exist at all when editing, so findChild is expected to return null;
        // being hidden would not be enough.
        QVERIFY(!f.window.findChild<QWidget*>(u"propertyTypeSelector"_s));
        QVERIFY(!f.window.findChild<QWidget*>(u"blocksPanel"_s));
        QVERIFY(!f.window.findChild<AppTextField*>(u"unitCountField"_s));
        QCOMPARE(f.field(u"cityField"_s)->text(), u"İstanbul"_s);
        // The stored property has an address, and the panel is open so that it can be seen.
        QVERIFY(findNamed<CompactFormPanel>(&f.window, u"addressPanel"_s)->isExpanded());
        f.field(u"propertyNameField"_s)->setText(u"Boğaz Rezidansı"_s);
        // Blanks clear the stored district: it goes as null in the request below.
        f.field(u"districtField"_s)->setText(u"  "_s);
        f.form()->save();
        QVERIFY(f.settledWith(true));
        const auto patches = f.requests("PATCH", u"/properties/p-1"_s);
        QCOMPARE(patches.size(), 1);
        // An edit names the tenant in the query, whereas a creation carries it in the body.
        QCOMPARE(patches.first().query, (QueryPairs{{u"tenant_id"_s, kRegisterCompany}}));
        // Untouched address parts are sent again with their stored values; type and unit count are
        // absent.
        QCOMPARE(bodyOf(patches.first()), (QJsonObject{{u"name"_s, u"Boğaz Rezidansı"_s},
                                                       {u"address_line"_s, u"Sahil yolu 4"_s},
                                                       {u"district"_s, QJsonValue::Null},
                                                       {u"city"_s, u"İstanbul"_s}}));
    }

    void deletion_aShortReasonSendsNothing_aLongerOneGoesTrimmed()
    {
        RegisterDialogFixture f;
        f.repo.answer("DELETE", u"/properties/{id}"_s, QJsonObject{});
        QFuture<bool> deleted = showPropertyDelete(&f.window, f.properties, residence());
        QVERIFY(f.shows(u"Boğaz Rezidans ve alt hiyerarşisi soft-delete edilecek; geri "
                        u"yüklenebilir."_s));
        // Four characters are typed, but only two remain after trimming, below the three a reason
        // needs.
        f.field(u"reasonField"_s)->setText(u" ab "_s);
        f.click(u"confirmButton"_s);
        QVERIFY(f.repo.settle());
        // The dialog stays open, so the reason can be corrected and confirmed again, as happens
        // next.
        QCOMPARE(f.openDialogs(), 1);
        QVERIFY(f.requests("DELETE", u"/properties/p-1"_s).isEmpty());

        f.field(u"reasonField"_s)->setText(u"  abc "_s);
        f.click(u"confirmButton"_s);
        QTRY_VERIFY(deleted.isFinished());
        QVERIFY(deleted.result());
        const auto deletes = f.requests("DELETE", u"/properties/p-1"_s);
        QCOMPARE(deletes.size(), 1);
        // The reason travels in the body of the DELETE, trimmed from "  abc " to "abc".
        QCOMPARE(bodyOf(deletes.first()), (QJsonObject{{u"reason"_s, u"abc"_s}}));
    }

    void deletion_leftOrFailed_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("status");
        // The status plays no part in this row, because leaving the dialog sends no request.
        QTest::newRow("Vazgeç: false, no request") << false << 200;
        QTest::newRow("a failure reaches the opener") << true << 404;
    }

    void deletion_leftOrFailed()
    {
        QFETCH(bool, confirm);
        QFETCH(int, status);
        RegisterDialogFixture f;
        f.repo.answer("DELETE", u"/properties/{id}"_s,
                      QJsonObject{{u"detail"_s, u"Yapı bulunamadı."_s}}, status);
        QFuture<bool> deleted = showPropertyDelete(&f.window, f.properties, residence());
        f.field(u"reasonField"_s)->setText(u"Yanlış kayıt"_s);
        f.click(confirm ? u"confirmButton"_s : u"cancelButton"_s);
        QTRY_VERIFY(deleted.isFinished());
        if (confirm) {
            // result() rethrows the exception kept in the future. Unlike the form, this dialog
            // ends on a failure and leaves the message to its opener.
            QVERIFY_THROWS_EXCEPTION(HttpError, deleted.result());
        } else {
            QCOMPARE(deleted.result(), false);
            QVERIFY(f.requests("DELETE", u"/properties/p-1"_s).isEmpty());
        }
    }

    void trash_listsWhatWasRemoved_andRestoresTheChosenOne()
    {
        RegisterDialogFixture f;
        // The second entry has no `deletion_reason`, so its row has to show the fallback text.
        f.repo.answer("GET", u"/properties/trash"_s,
                      QJsonArray{QJsonObject{{u"id"_s, u"p-1"_s},
                                             {u"name"_s, u"Eski Blok"_s},
                                             {u"property_type"_s, u"APARTMENT"_s},
                                             {u"deleted_at"_s, u"2026-03-01T09:00:00Z"_s},
                                             {u"deletion_reason"_s, u"Yanlış kayıt"_s}},
                                 QJsonObject{{u"id"_s, u"p-2"_s},
                                             {u"name"_s, u"Papatya Sitesi"_s},
                                             {u"property_type"_s, u"SITE"_s},
                                             {u"deleted_at"_s, u"2026-03-02T09:00:00Z"_s}}});
        f.repo.answer("POST", u"/properties/{id}/restore"_s, QJsonObject{});
        QFuture<bool> restored = showPropertyTrash(&f.window, f.properties);
        // The list appears only after the read is answered, so its rows cannot be looked up
        // sooner.
        QTRY_VERIFY(f.window.findChild<QWidget*>(u"propertyTrashList"_s));
        QCOMPARE(
            findNamed(&f.window, u"trashRow-p-1"_s)->findChild<QLabel*>(u"trashReason"_s)->text(),
            u"Yanlış kayıt"_s);
        QWidget* second = findNamed(&f.window, u"trashRow-p-2"_s);
        QCOMPARE(second->findChild<QLabel*>(u"trashReason"_s)->text(), u"Neden belirtilmedi"_s);
        // Each row has a restore button of the same name, so the search is limited to the second
        // row. Searching the whole dialog could restore p-1 instead.
        f.click(u"restoreProperty"_s, second);
        QTRY_VERIFY(restored.isFinished());
        QVERIFY(restored.result());
        const auto posts = f.requests("POST", u"/properties/p-2/restore"_s);
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.first().query, (QueryPairs{{u"tenant_id"_s, kRegisterCompany}}));
        // Only the chosen property is restored; the other one stays in the trash.
        QVERIFY(f.requests("POST", u"/properties/p-1/restore"_s).isEmpty());
    }

    void trash_empty_showsSo_andClosingChangesNothing()
    {
        RegisterDialogFixture f;
        f.repo.answer("GET", u"/properties/trash"_s, QJsonArray());
        QFuture<bool> restored = showPropertyTrash(&f.window, f.properties);
        QTRY_VERIFY(f.shows(u"Çöp kutusu boş"_s));
        QVERIFY(f.shows(u"Kaldırılmış yapı bulunmuyor."_s));
        f.click(u"closeTrash"_s);
        QTRY_VERIFY(restored.isFinished());
        // Closing is an ordinary way out: it gives false, not an error, and the opener has nothing
        // to reload.
        QCOMPARE(restored.result(), false);
    }

    void trash_aFailedReadOpensNoDialog_andReachesTheOpener()
    {
        RegisterDialogFixture f;
        // The refusal comes while the list is being read, before there is a dialog that could show
        // it.
        f.repo.answer("GET", u"/properties/trash"_s, QJsonObject{{u"detail"_s, u"Yetkiniz yok."_s}},
                      403);
        QFuture<bool> restored = showPropertyTrash(&f.window, f.properties);
        QTRY_VERIFY(restored.isFinished());
        QVERIFY_THROWS_EXCEPTION(HttpError, restored.result());
        // Checked once the future has ended, so no dialog is left behind by the failed read.
        QCOMPARE(f.openDialogs(), 0);
    }
};

// These cases open widgets, so they register with this macro and not with the guiless one used for
// the rules.
VELMORA_TEST(TestPropertyDialogs)
#include "tst_property_dialogs.moc"
