/*
 * Checks the rules that turn a request's status, priority and category strings into Turkish labels
 * and tones, a filter value into a list query, and a status into the actions on offer. Most tests
 * come in pairs: the slot ending in _data fills a table, and Qt Test runs the slot without that
 * suffix once per row, where QFETCH reads the columns by name and type. The functions under test
 * are called directly with plain strings, so no page or service takes part. Rows with made-up
 * values pin down what happens to a value the tables do not know.
 */
#include "features/tenant/service_requests/domain/request_actions.h"
#include "features/tenant/service_requests/domain/request_filter.h"
#include "features/tenant/service_requests/domain/request_labels.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

// Q_OBJECT in a .cpp file needs the moc output included at the end of that file; without it the
// class has no meta-object and does not link. Qt Test finds the tests through the private slots,
// so a new test must go in that section.
class TestRequestRules : public QObject {
    Q_OBJECT

private slots:
    void status_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("label");
        QTest::addColumn<StatusTone>("tone");
        QTest::newRow("open") << u"OPEN"_s << u"Açık"_s << StatusTone::warning;
        QTest::newRow("in progress") << u"IN_PROGRESS"_s << u"İşlemde"_s << StatusTone::neutral;
        QTest::newRow("resolved") << u"RESOLVED"_s << u"Çözüldü"_s << StatusTone::positive;
        QTest::newRow("closed") << u"CLOSED"_s << u"Kapatıldı"_s << StatusTone::positive;
        QTest::newRow("rejected") << u"REJECTED"_s << u"Reddedildi"_s << StatusTone::danger;
        // An unknown status is shown exactly as it came, in the neutral tone, instead of giving an
        // empty label or an error.
        QTest::newRow("unknown as it came") << u"WAITING"_s << u"WAITING"_s << StatusTone::neutral;
        // Matching is case-sensitive: "open" is treated as unknown and keeps its own text, not
        // "Açık".
        QTest::newRow("lower case is another value")
            << u"open"_s << u"open"_s << StatusTone::neutral;
    }
    void status()
    {
        QFETCH(QString, status);
        QFETCH(QString, label);
        QFETCH(StatusTone, tone);
        QCOMPARE(request_labels::requestStatusLabel(status), label);
        QCOMPARE(request_labels::requestTone(status), tone);
    }

    void priority_data()
    {
        QTest::addColumn<QString>("priority");
        QTest::addColumn<QString>("label");
        QTest::addColumn<StatusTone>("tone");
        QTest::newRow("low") << u"LOW"_s << u"Düşük"_s << StatusTone::neutral;
        QTest::newRow("normal") << u"NORMAL"_s << u"Normal"_s << StatusTone::neutral;
        QTest::newRow("high") << u"HIGH"_s << u"Yüksek"_s << StatusTone::warning;
        QTest::newRow("urgent") << u"URGENT"_s << u"Acil"_s << StatusTone::danger;
        // Priorities fall back like statuses: the raw text becomes the label and the tone is
        // neutral, however serious the word sounds.
        QTest::newRow("unknown") << u"CRITICAL"_s << u"CRITICAL"_s << StatusTone::neutral;
    }
    void priority()
    {
        QFETCH(QString, priority);
        QFETCH(QString, label);
        QFETCH(StatusTone, tone);
        QCOMPARE(request_labels::requestPriorityLabel(priority), label);
        QCOMPARE(request_labels::requestPriorityTone(priority), tone);
    }

    void category_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("label");
        QTest::newRow("fault") << u"FAULT"_s << u"Arıza"_s;
        QTest::newRow("cleaning") << u"CLEANING"_s << u"Temizlik"_s;
        QTest::newRow("security") << u"SECURITY"_s << u"Güvenlik"_s;
        QTest::newRow("noise") << u"NOISE"_s << u"Gürültü"_s;
        QTest::newRow("billing") << u"BILLING"_s << u"Aidat / fatura"_s;
        QTest::newRow("suggestion") << u"SUGGESTION"_s << u"Öneri"_s;
        QTest::newRow("other") << u"OTHER"_s << u"Diğer"_s;
        // A category has no tone, so the fallback is only the raw text.
        QTest::newRow("unknown") << u"ELEVATOR"_s << u"ELEVATOR"_s;
    }
    void category()
    {
        QFETCH(QString, category);
        QFETCH(QString, label);
        QCOMPARE(request_labels::requestCategoryLabel(category), label);
    }

    void filter_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("label");
        // An optional keeps "no status asked for" apart from a status that happens to be an empty
        // string.
        QTest::addColumn<std::optional<QString>>("status");
        QTest::addColumn<bool>("onlyOpen");
        const std::optional<QString> none;
        // This choice and the next both leave the status unset; only the onlyOpen flag tells them
        // apart.
        QTest::newRow("open ones") << u"OPEN_ONLY"_s << u"Açık talepler"_s << none << true;
        QTest::newRow("all") << u"ALL"_s << u"Tümü"_s << none << false;
        // Choosing one status sets that status and leaves onlyOpen false, so "CLOSED" is not asked
        // for together with open requests only.
        for (const auto& [status, label] :
             QList<std::pair<QString, QString>>{{u"OPEN"_s, u"Açık"_s},
                                                {u"IN_PROGRESS"_s, u"İşlemde"_s},
                                                {u"RESOLVED"_s, u"Çözüldü"_s},
                                                {u"CLOSED"_s, u"Kapatıldı"_s},
                                                {u"REJECTED"_s, u"Reddedildi"_s}})
            QTest::addRow("%s", qPrintable(status))
                << status << label << std::optional<QString>(status) << false;
    }
    void filter()
    {
        QFETCH(QString, value);
        QFETCH(QString, label);
        QFETCH(std::optional<QString>, status);
        QFETCH(bool, onlyOpen);
        const RequestListFilter filter = request_filter::listFilter(value);
        QCOMPARE(filter.status, status);
        QCOMPARE(filter.onlyOpen, onlyOpen);
        // No filter value in the table narrows the list to a unit.
        QVERIFY(!filter.unitId);
        // The same value must also appear among the offered entries with the expected label, which
        // ties the dropdown's content to the query it produces.
        const auto& entries = request_filter::entries();
        const auto entry = std::find_if(entries.cbegin(), entries.cend(),
                                        [&](const auto& e) { return e.value == value; });
        // Must come before the next line, because dereferencing the end iterator is undefined; a
        // failed QVERIFY leaves the slot.
        QVERIFY(entry != entries.cend());
        QCOMPARE(entry->label, label);
    }

    void filter_hasSevenEntries_startingWithTheOpenOnes()
    {
        // Seven is the two general choices plus the five known statuses, so a new status changes
        // this count and needs a row above.
        QCOMPARE(request_filter::entries().size(), 7);
        QCOMPARE(request_filter::entries().first().value, request_filter::kOpenOnly);
    }

    void offered_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("busy");
        // reply, reject, start, close, note editable
        QTest::addColumn<QList<bool>>("expected");
        using Row = QList<bool>;
        QTest::newRow("OPEN") << u"OPEN"_s << false << Row{true, true, true, true, true};
        QTest::newRow("IN_PROGRESS")
            << u"IN_PROGRESS"_s << false << Row{true, true, false, true, true};
        // A resolved request can still be closed and its note edited, but it can no longer be
        // rejected or started.
        QTest::newRow("RESOLVED") << u"RESOLVED"_s << false << Row{true, false, false, true, true};
        QTest::newRow("CLOSED") << u"CLOSED"_s << false << Row{true, false, false, false, false};
        QTest::newRow("REJECTED") << u"REJECTED"_s << false
                                  << Row{true, false, false, false, false};
        // An unknown status keeps reply, close and the note available, while reject and start are
        // withheld.
        QTest::newRow("XYZ") << u"XYZ"_s << false << Row{true, false, false, true, true};
        // While busy, the four actions go away but the note stays editable, as the status alone
        // decides that: OPEN gives true with or without busy.
        QTest::newRow("OPEN while busy")
            << u"OPEN"_s << true << Row{false, false, false, false, true};
        QTest::newRow("XYZ while busy")
            << u"XYZ"_s << true << Row{false, false, false, false, true};
    }
    void offered()
    {
        QFETCH(QString, status);
        QFETCH(bool, busy);
        QFETCH(QList<bool>, expected);
        const auto offered = request_actions::offered(status, busy);
        // The order here must match the column's order of reply, reject, start, close, note. The
        // extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QList<bool>{offered.reply, offered.reject, offered.start, offered.close,
                              offered.noteEditable}),
                 expected);
    }

    void doneText_namesTheChange()
    {
        QCOMPARE(request_actions::doneText(u"IN_PROGRESS"_s), u"Talep işleme alındı."_s);
        QCOMPARE(request_actions::doneText(u"REJECTED"_s), u"Talep reddedildi."_s);
        QCOMPARE(request_actions::doneText(u"CLOSED"_s), u"Talep kapatıldı."_s);
    }
};

VELMORA_APPLESS_TEST(TestRequestRules)
#include "tst_request_rules.moc"
