/*
 * Checks how personnel_rules::filteredEmployees narrows a staff list by category and search text.
 * Three employees are parsed from JSON, and each data row gives a category, a search and the ids
 * expected back. The ids are compared as an ordered list, so matches must also keep the staff's
 * order.
 */
#include "../../company_operations/company_operations_fixtures.h"
#include "features/tenant/personnel/domain/personnel_rules.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

EmployeeModel personnelRulesEmployee(const QString& id, const QString& name,
                                     const QJsonValue& category, const QString& phone)
{
    QJsonObject json = company_operations_fixtures::employee(id);
    json.insert(u"full_name"_s, name);
    json.insert(u"category_id"_s, category);
    json.insert(u"phone_e164"_s, phone);
    // The address comes from the id, so "e-3@ORNEK" can match e-3 by nothing but its e-mail.
    json.insert(u"email"_s, QString(id + u"@ornek.com"_s));
    return EmployeeModel::fromJson(json);
}

QList<EmployeeModel> personnelRulesStaff()
{
    return {personnelRulesEmployee(u"e-1"_s, u"İSMAİL YILDIZ"_s, u"cat-1"_s, u"+905321112233"_s),
            personnelRulesEmployee(u"e-2"_s, u"Ayşe IŞIK"_s, QJsonValue::Null, u"+905449998877"_s),
            personnelRulesEmployee(u"e-3"_s, u"ayşe Demir"_s, u"cat-2"_s, u"+905051234567"_s)};
}

} // namespace

class TestPersonnelRules : public QObject {
    Q_OBJECT

private slots:
    void filter_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("everyone") << u"all"_s << u""_s << QStringList{u"e-1"_s, u"e-2"_s, u"e-3"_s};
        QTest::newRow("dotted capital") << u"all"_s << u"ismail"_s << QStringList{u"e-1"_s};
        // Turkish lowers "I" to "ı", so "IŞIK" has to match "ışık"; ordinary lowering gives "i"
        // and would miss it.
        QTest::newRow("dotless capital") << u"all"_s << u"ışık"_s << QStringList{u"e-2"_s};
        QTest::newRow("by phone") << u"all"_s << u"+90532"_s << QStringList{u"e-1"_s};
        QTest::newRow("spaces around")
            << u"all"_s << u" ayşe "_s << QStringList{u"e-2"_s, u"e-3"_s};
        QTest::newRow("by e-mail") << u"all"_s << u"e-3@ORNEK"_s << QStringList{u"e-3"_s};
        // "none" selects the employee whose category is null, here e-2.
        QTest::newRow("uncategorised") << u"none"_s << u""_s << QStringList{u"e-2"_s};
        QTest::newRow("one category") << u"cat-2"_s << u""_s << QStringList{u"e-3"_s};
        // e-2 matches the search but has no category, and e-3 is in cat-2 but does not match, so
        // nobody is left.
        QTest::newRow("category before search") << u"cat-2"_s << u"ışık"_s << QStringList();
    }
    void filter()
    {
        QFETCH(QString, category);
        QFETCH(QString, search);
        QFETCH(QStringList, ids);
        QStringList shown;
        for (const EmployeeModel& employee :
             personnel_rules::filteredEmployees(personnelRulesStaff(), category, search))
            shown.append(employee.id);
        QCOMPARE(shown, ids);
    }
};

VELMORA_GUILESS_TEST(TestPersonnelRules)
#include "tst_personnel_rules.moc"
