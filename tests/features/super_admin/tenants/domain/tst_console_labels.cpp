/*
 * Checks the display texts console_labels gives for the console's enumerations, and how it prints
 * an interest rate. Two templates walk an enumeration's values() and collect one text per member;
 * the data slots put that list beside the expected one and the test slots compare the two whole.
 * The formula and rate tests take a single value per row, and the rate first goes through
 * InstallmentPlanModel::fromJson, so reading and printing are checked together. Qt Test runs a
 * slot once per row added by its namesake ending in _data, and both must agree on column names and
 * types.
 */
#include "features/super_admin/tenants/data/installment_plan_model.h"
#include "features/super_admin/tenants/domain/console_labels.h"
#include "test_registry.h"

#include <QJsonObject>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// Enum needs a static values() and a console_labels::label that accepts its members. The list
// keeps the order and length of values(), so a member added, removed or moved changes it and fails
// the row until the expected texts follow.
template <typename Enum> QStringList labelsOf()
{
    QStringList labels;
    for (const Enum member : Enum::values())
        labels.append(console_labels::label(member));
    return labels;
}

// Works like labelsOf, but compiles only for an enumeration that console_labels::emoji accepts.
template <typename Enum> QStringList emojisOf()
{
    QStringList emojis;
    for (const Enum member : Enum::values())
        emojis.append(console_labels::emoji(member));
    return emojis;
}

} // namespace

// The console's texts for its enumerations: every member has its own, in the order the forms
// offer them; a member without a row would read as its wire value.
class TestConsoleLabels : public QObject {
    Q_OBJECT

private slots:
    void label_ofEveryMember_readsItsText_data()
    {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("TenantType")
            << labelsOf<TenantType>()
            << QStringList{u"Profesyonel Yönetim Şirketi"_s, u"Bağımsız Yönetici / Site"_s,
                           u"Apartman Yönetim Kurulu"_s};
        QTest::newRow("ServiceType")
            << labelsOf<ServiceType>()
            << QStringList{u"Velmora Bulut SaaS"_s, u"Özel Marka & White-Label"_s};
        QTest::newRow("BillingCycle")
            << labelsOf<BillingCycle>()
            << QStringList{u"Aylık Ödeme"_s, u"Yıllık Peşin (İndirimli)"_s};
        QTest::newRow("SubscriptionPlan")
            << labelsOf<SubscriptionPlan>()
            << QStringList{u"Demo (Deneme)"_s, u"Aylık"_s, u"Yıllık"_s, u"Ömürlük"_s};
        QTest::newRow("TenantPaymentStatus")
            << labelsOf<TenantPaymentStatus>()
            << QStringList{u"Ödendi"_s, u"Bekliyor"_s, u"Gecikmede"_s};
        QTest::newRow("TenantAccessStatus") << labelsOf<TenantAccessStatus>()
                                            << QStringList{u"Ödeme bekleniyor"_s, u"Aktif"_s,
                                                           u"Ödeme gecikti"_s, u"Manuel askıda"_s};
        QTest::newRow("SaleCurrency")
            << labelsOf<SaleCurrency>() << QStringList{u"TRY (₺)"_s, u"USD ($)"_s, u"EUR (€)"_s};
        QTest::newRow("InterestMethod")
            << labelsOf<InterestMethod>()
            << QStringList{u"Faizsiz Taksitlendirme (Toplam = Ana Para)"_s,
                           u"Toplam Dönem Basit Faiz (Tüm Vade İçin Oran)"_s,
                           u"Aylık Basit Faiz (Aylık Oran × Taksit/Ay Sayısı)"_s,
                           u"Aylık Bileşik Faiz ((1 + Aylık Oran)^Ay Sayısı)"_s};
        QTest::newRow("InstallmentInterval")
            << labelsOf<InstallmentInterval>()
            << QStringList{u"Aylık (Her Ay Aynı Gün)"_s, u"15 Günde Bir"_s, u"30 Günde Bir"_s,
                           u"Özel Gün Aralığı"_s};
        // Texts may repeat across enumerations: "Ödendi" is also expected for a
        // TenantPaymentStatus, so a label cannot be turned back into a member without knowing its
        // enumeration.
        QTest::newRow("InstallmentStatus")
            << labelsOf<InstallmentStatus>()
            << QStringList{u"Ödenmedi"_s, u"Kısmen Ödendi"_s, u"Ödendi"_s, u"İptal"_s};
        QTest::newRow("WhiteLabelMediaCategory")
            << labelsOf<WhiteLabelMediaCategory>()
            << QStringList{
                   u"Logo"_s,      u"Favicon"_s, u"Uygulama Simgesi"_s,  u"Banner"_s,
                   u"Arka Plan"_s, u"Font"_s,    u"Özel Stil Dosyası"_s, u"Kurulum Belgesi"_s};
    }
    void label_ofEveryMember_readsItsText()
    {
        QFETCH(QStringList, labels);
        QFETCH(QStringList, expected);
        // Comparing the lists covers length, order and text at once.
        QCOMPARE(labels, expected);
    }

    void emoji_ofEveryMember_readsItsSign_data()
    {
        QTest::addColumn<QStringList>("emojis");
        QTest::addColumn<QStringList>("expected");
        // Signs need not be unique: the first and third tenant types share one, so a sign alone
        // does not identify the type.
        QTest::newRow("TenantType")
            << emojisOf<TenantType>() << QStringList{u"🏢"_s, u"👤"_s, u"🏢"_s};
        QTest::newRow("ServiceType") << emojisOf<ServiceType>() << QStringList{u"🌐"_s, u"🎨"_s};
        // QString compares code units, so an invisible variation selector after a sign is part of
        // the expected text. Retyping the sign without it can fail the row although both look
        // alike.
        QTest::newRow("WhiteLabelMediaCategory")
            << emojisOf<WhiteLabelMediaCategory>()
            << QStringList{u"🖼️"_s, u"🔖"_s, u"📱"_s, u"🏳️"_s,
                           u"🌄"_s,       u"🔤"_s, u"🎨"_s, u"📄"_s};
    }
    void emoji_ofEveryMember_readsItsSign()
    {
        QFETCH(QStringList, emojis);
        QFETCH(QStringList, expected);
        QCOMPARE(emojis, expected);
    }

    void formula_ofEveryMethod_statesItsTotal_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("formula");
        // The row gets its method from the wire name, so it also depends on
        // InterestMethod::fromString knowing that name. The method travels as an int and is cast
        // back through InterestMethod::Value in the test.
        QTest::newRow("INTEREST_FREE")
            << int(InterestMethod::fromString(u"INTEREST_FREE"_s).value())
            << u"Faiz uygulanmaz; toplam geri ödeme ana paraya eşittir."_s;
        QTest::newRow("TOTAL_PERIOD_SIMPLE")
            << int(InterestMethod::fromString(u"TOTAL_PERIOD_SIMPLE"_s).value())
            << u"Toplam Geri Ödeme = Ana Para × (1 + Toplam Dönem Faiz Oranı)"_s;
        QTest::newRow("MONTHLY_SIMPLE")
            << int(InterestMethod::fromString(u"MONTHLY_SIMPLE"_s).value())
            << u"Toplam Geri Ödeme = Ana Para × (1 + Aylık Faiz Oranı × Ay Sayısı)"_s;
        QTest::newRow("MONTHLY_COMPOUND")
            << int(InterestMethod::fromString(u"MONTHLY_COMPOUND"_s).value())
            << u"Toplam Geri Ödeme = Ana Para × (1 + Aylık Faiz Oranı)^Ay Sayısı"_s;
    }
    void formula_ofEveryMethod_statesItsTotal()
    {
        QFETCH(int, method);
        QFETCH(QString, formula);
        QCOMPARE(console_labels::formula(InterestMethod(InterestMethod::Value(method))), formula);
    }

    // The rate as a plan from the service gives it: a rate past any real one keeps the card's
    // title short.
    void interestRate_ofAPlanFromTheService_isCappedWithAPlus_data()
    {
        QTest::addColumn<QJsonValue>("rate");
        QTest::addColumn<QString>("text");
        // The percent sign comes first and two decimals are kept, so 3.5 reads %3.50.
        QTest::newRow("number") << QJsonValue(3.5) << u"%3.50"_s;
        QTest::newRow("text") << QJsonValue(u"12.25"_s) << u"%12.25"_s;
        // A default QJsonValue is null, which makes the test leave the key out altogether; the
        // absent rate then reads as 0.
        QTest::newRow("missing") << QJsonValue() << u"%0.00"_s;
        // 9999.9 still prints as itself. At 10000 the text stays at %9999.90 and the plus tells
        // that the rate is higher.
        QTest::newRow("at the cap") << QJsonValue(9999.9) << u"%9999.90"_s;
        QTest::newRow("past the cap") << QJsonValue(10000) << u"%9999.90+"_s;
        // Written out in fixed notation this number would take more than 300 digits.
        QTest::newRow("1e308") << QJsonValue(1e308) << u"%9999.90+"_s;
        QTest::newRow("1e308 as text") << QJsonValue(u"1e308"_s) << u"%9999.90+"_s;
        // 9e18 fits a qint64, but 9e18 × 100 does not, so scaling to hundredths before applying
        // the cap would overflow.
        QTest::newRow("9e18") << QJsonValue(9e18) << u"%9999.90+"_s;
    }
    void interestRate_ofAPlanFromTheService_isCappedWithAPlus()
    {
        QFETCH(QJsonValue, rate);
        QFETCH(QString, text);
        QJsonObject json{{u"id"_s, u"plan-1"_s}};
        if (!rate.isNull())
            json.insert(u"interest_rate_percent"_s, rate);
        // The moment is fixed, so the row does not depend on the day it runs.
        const InstallmentPlanModel plan =
            InstallmentPlanModel::fromJson(json, QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
        QCOMPARE(console_labels::interestRate(plan.interestRatePercent), text);
    }
};

VELMORA_TEST(TestConsoleLabels)
#include "tst_console_labels.moc"
