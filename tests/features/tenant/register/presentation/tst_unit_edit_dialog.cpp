/*
 * Opens the unit edit dialog on a fixture unit and checks which edits are sent as a PATCH and
 * which are stopped in the form. The fixture's constructor sets a success answer and opens the
 * dialog, so a test mostly changes fields and then takes one of two ways: savedBody() saves and
 * returns what was sent, while saveAndExpectNothingSent() proves that the save was refused. Fields
 * left untouched must go back with the values they came with.
 */
#include "../../model_fixtures.h"
#include "features/tenant/register/presentation/unit_edit_dialog.h"
#include "register_dialog_fixture.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/switch_row.h"
#include "shared/widgets/text_button.h"
#include "test_registry.h"

#include <QJsonArray>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

const QString kUnitPath = u"/properties/directory/units/u-1"_s;

// `changes` is laid over the unit last, so it can also override the two areas. Tests that pass
// nothing count on 120 gross and 95.5 net.
UnitDirectoryModel unitWith(const QJsonObject& changes = {})
{
    QJsonObject json = fixtures::directoryUnit();
    json.insert(u"gross_area_m2"_s, 120);
    json.insert(u"net_area_m2"_s, 95.5);
    for (auto it = changes.begin(); it != changes.end(); ++it)
        json.insert(it.key(), it.value());
    return UnitDirectoryModel::fromJson(json);
}

struct UnitFixture : RegisterDialogFixture {
    QFuture<bool> result;

    // The answer is set before the dialog opens, so a test's first save finds it. A test that
    // needs a refusal sets another answer for the same path afterwards.
    explicit UnitFixture(const UnitDirectoryModel& unit = unitWith())
    {
        repo.answer("PATCH", u"/properties/directory/units/{id}"_s, QJsonObject{});
        result = showUnitEditDialog(&window, properties, unit);
    }
    UnitEditForm* form() const { return findNamed<UnitEditForm>(&window, u"unitEditForm"_s); }
    std::optional<QString> error() const
    {
        return findNamed<TenantErrorText>(&window, u"dialogErrorText"_s)->message();
    }
    // A stopped save must leave the form usable: message shown, nothing sent, button not loading
    // and result still open. A failing check returns from this helper only, not from the calling
    // test, so call it as the last step.
    void saveAndExpectNothingSent(const QString& message)
    {
        form()->save();
        QCOMPARE(error(), std::optional(message));
        QVERIFY(repo.settle());
        QVERIFY(requests("PATCH", kUnitPath).isEmpty());
        QVERIFY(!form()->saveButton()->isLoading());
        QVERIFY(!result.isFinished());
    }
    // Returns an empty object on a timeout, on a number of requests other than one, or when the
    // dialog ends with false, so the caller's comparison fails. The wait comes first because
    // result() on an unfinished future would block.
    QJsonObject savedBody()
    {
        form()->save();
        if (!QTest::qWaitFor([this] { return result.isFinished(); }, stretched(5000)))
            return {};
        const auto patches = requests("PATCH", kUnitPath);
        return patches.size() == 1 && result.result() ? bodyOf(patches.first()) : QJsonObject();
    }
};

} // namespace

class TestUnitEditDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyThemeForTest(); }

    // The area is shown with one decimal, 120.0, and goes back as the number 120, so opening and
    // saving alone changes nothing.
    void opens_withTheUnitAsItIs_andSendsItBackUnchanged()
    {
        UnitFixture f;
        QVERIFY(f.shows(u"Lale Sitesi · Bölüm 12"_s));
        QVERIFY(f.shows(u"A Blok · operasyon ve ilişki detayı"_s));
        QCOMPARE(f.field(u"grossAreaField"_s)->text(), u"120.0"_s);
        QCOMPARE(f.field(u"netAreaField"_s)->text(), u"95.5"_s);
        QCOMPARE(findNamed<AppDropdownFormField>(&f.window, u"unitTypeField"_s)->currentText(),
                 u"Dükkân"_s);
        QCOMPARE(findNamed<AppDropdownFormField>(&f.window, u"unitTypeField"_s)->count(), 7);
        QVERIFY(findNamed<SwitchRow>(&f.window, u"activeSwitch"_s)->isOn());
        QCOMPARE(f.window.findChildren<QWidget*>(u"activeRelation"_s).size(), 2);

        const QJsonObject body = f.savedBody();
        QCOMPARE(body, (QJsonObject{{u"unit_number"_s, u"12"_s},
                                    {u"unit_type"_s, u"SHOP"_s},
                                    {u"floor"_s, u"Zemin"_s},
                                    {u"gross_area_m2"_s, 120},
                                    {u"net_area_m2"_s, 95.5},
                                    {u"land_share_numerator"_s, 24},
                                    {u"land_share_denominator"_s, 1200},
                                    {u"is_active"_s, true}}));
        QCOMPARE(f.requests("PATCH", kUnitPath).first().query,
                 (QueryPairs{{u"tenant_id"_s, kRegisterCompany}}));
    }

    // Net 130 over gross 120 breaks the rule between the fields; the other rows break the rule for
    // a single one. In "zero" the net area is blank, which is allowed, so the message can only
    // come from the gross area.
    void areaRules_stopTheSaveWithTheirMessage_data()
    {
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("message");
        const QString positive = u"Alan için pozitif bir sayı girin; örneğin 120,50."_s;
        QTest::newRow("net above gross")
            << u"120"_s << u"130"_s << u"Net alan brüt alandan büyük olamaz."_s;
        QTest::newRow("zero") << u"0"_s << QString() << positive;
        QTest::newRow("negative") << u"120"_s << u"-5"_s << positive;
        QTest::newRow("not a number") << u"abc"_s << u"95"_s << positive;
    }

    void areaRules_stopTheSaveWithTheirMessage()
    {
        QFETCH(QString, gross);
        QFETCH(QString, net);
        QFETCH(QString, message);
        UnitFixture f;
        f.field(u"grossAreaField"_s)->setText(gross);
        f.field(u"netAreaField"_s)->setText(net);
        f.saveAndExpectNothingSent(message);
    }

    // Equal areas, 120 and 120, pass because only a larger net area is refused. In "net alone"
    // there is no gross area to compare with, so 130 passes although it would fail against 120.
    void areas_readACommaAndEqualAreasPass_blankOnesGoAsNull_data()
    {
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QJsonValue>("sentGross");
        QTest::addColumn<QJsonValue>("sentNet");
        QTest::newRow("comma") << u"120,50"_s << u"95"_s << QJsonValue(120.5) << QJsonValue(95);
        QTest::newRow("equal") << u"120"_s << u"120"_s << QJsonValue(120) << QJsonValue(120);
        QTest::newRow("net alone")
            << QString() << u"130"_s << QJsonValue(QJsonValue::Null) << QJsonValue(130);
    }

    void areas_readACommaAndEqualAreasPass_blankOnesGoAsNull()
    {
        QFETCH(QString, gross);
        QFETCH(QString, net);
        QFETCH(QJsonValue, sentGross);
        QFETCH(QJsonValue, sentNet);
        UnitFixture f;
        f.field(u"grossAreaField"_s)->setText(gross);
        f.field(u"netAreaField"_s)->setText(net);
        const QJsonObject body = f.savedBody();
        QCOMPARE(body.value(u"gross_area_m2"_s), sentGross);
        QCOMPARE(body.value(u"net_area_m2"_s), sentNet);
    }

    // The save stops in the form and no request leaves, even though the message shown is the
    // general one that mentions the connection.
    void aLandShareThatIsNotWhole_givesTheGeneralMessage_andSendsNothing()
    {
        UnitFixture f;
        f.field(u"landShareNumeratorField"_s)->setText(u"1.5"_s);
        f.saveAndExpectNothingSent(
            u"İşlem tamamlanamadı. Bağlantıyı kontrol edip tekrar deneyin."_s);
    }

    // Spaces alone count as empty, and the error appears at the field itself. The same form is
    // then corrected and saved, which shows that the refused attempt left it working.
    void unitNumber_isRequired_andSentTrimmed()
    {
        UnitFixture f;
        f.field(u"unitNumberField"_s)->setText(u"   "_s);
        f.form()->save();
        QCOMPARE(f.field(u"unitNumberField"_s)->errorText(), std::optional(u"Gerekli"_s));
        QVERIFY(f.repo.settle());
        QVERIFY(f.requests("PATCH", kUnitPath).isEmpty());

        f.field(u"unitNumberField"_s)->setText(u" 12A "_s);
        findNamed<SwitchRow>(&f.window, u"activeSwitch"_s)->toggle()->click();
        const QJsonObject body = f.savedBody();
        QCOMPARE(body.value(u"unit_number"_s), QJsonValue(u"12A"_s));
        QCOMPARE(body.value(u"is_active"_s), QJsonValue(false));
    }

    void aFailedSave_showsTheServiceText_andTheFormStaysUsable()
    {
        UnitFixture f;
        // Replaces the success answer from the constructor; the text in `detail` is what the
        // dialog must show word for word.
        f.repo.answer("PATCH", u"/properties/directory/units/{id}"_s,
                      QJsonObject{{u"detail"_s, u"Bu numara zaten kullanılıyor."_s}}, 422);
        f.form()->save();
        QTRY_COMPARE(f.error(), std::optional(u"Bu numara zaten kullanılıyor."_s));
        QVERIFY(!f.form()->saveButton()->isLoading());
        QVERIFY(f.form()->closeButton()->isEnabled());
        f.click(u"closeButton"_s);
        QTRY_VERIFY(f.result.isFinished());
        QCOMPARE(f.result.result(), false);
    }

    // Only active relations are listed, so a single ended owner counts as no relation at all and
    // the placeholder text appears.
    void subtitleAndRelations_followTheUnit()
    {
        QJsonObject ended = fixtures::relation(u"OWNER"_s);
        ended.insert(u"is_active"_s, false);
        UnitFixture f(unitWith({{u"property_type"_s, u"APARTMENT"_s},
                                {u"owners"_s, QJsonArray{ended}},
                                {u"occupants"_s, QJsonArray()}}));
        QVERIFY(f.shows(u"Ana yapı · operasyon ve ilişki detayı"_s));
        QVERIFY(f.shows(u"Henüz malik veya oturan atanmamış."_s));
        QVERIFY(f.window.findChildren<QWidget*>(u"activeRelation"_s).isEmpty());
    }
};

VELMORA_TEST(TestUnitEditDialog)
#include "tst_unit_edit_dialog.moc"
