/*
 * Drives announcements through OperationsRepository against the demo service, with no page in
 * between. init() builds a new fixture and signs in before each test, and cleanup() destroys it
 * afterwards. One test follows an end date from create through update to the listing. The other
 * signs in with a second account and expects its create, delete and restore to be refused.
 */
#include "await.h"
#include "core/network/http_error.h"
#include "demo_service_fixture.h"
#include "features/tenant/site_operations/data/operations_repository.h"
#include "repository_fixture.h"
#include "shared/errors/tenant_api_message.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// Callers vary only the end, and std::nullopt means there is none. The start is local midnight of
// the current day.
AnnouncementDraft announcementDemoDraft(std::optional<QDateTime> end)
{
    const QDate today = QDate::currentDate();
    return {.propertyId = u"p-lale"_s,
            .title = u"Bahçe ilaçlaması"_s,
            .body = u"Cumartesi sabahı bahçe ilaçlanacak."_s,
            .category = u"MAINTENANCE"_s,
            .isPinned = false,
            .publishedAt = QDateTime(today, QTime(0, 0)),
            .expiresAt = std::move(end)};
}

} // namespace

// The stand-in's announcements through the client's own repository, as the announcements page
// uses them.
class TestAnnouncementDemoService : public QObject {
    Q_OBJECT

private:
    std::optional<DemoServiceFixture> m_demo;

    // Uses the client inside m_demo, so it may be called only between init() and cleanup().
    OperationsRepository operations()
    {
        return OperationsRepository({&m_demo->client(), u"t-marmara"_s});
    }

private slots:
    void init()
    {
        m_demo.emplace();
        m_demo->signIn(u"yonetim@velmora.test"_s);
    }
    void cleanup() { m_demo.reset(); }

    void change_withoutAnEnd_leavesNoEnd()
    {
        // This is the day's last millisecond. The service has to return that exact instant, so a
        // round trip that dropped milliseconds would fail here.
        const QDateTime end(QDate::currentDate().addDays(10), QTime(23, 59, 59, 999));
        const AnnouncementModel created =
            await(operations().createAnnouncement(announcementDemoDraft(end)));
        QCOMPARE(created.expiresAt, std::optional(end));
        QCOMPARE(created.propertyName, std::optional(u"Lale Bahçesi Sitesi"_s));

        // The update sends a draft without an end, which has to clear the stored one and not leave
        // it as it was.
        const AnnouncementModel changed =
            await(operations().updateAnnouncement(created.id, announcementDemoDraft(std::nullopt)));
        QCOMPARE(changed.expiresAt, std::nullopt);
        // Without this flag the loop would also pass if the announcement were absent from the
        // list.
        bool listed = false;
        for (const AnnouncementModel& announcement : await(operations().listAnnouncements(false))) {
            if (announcement.id == created.id) {
                listed = true;
                QCOMPARE(announcement.expiresAt, std::nullopt);
            }
        }
        QVERIFY(listed);
    }

    void changes_withoutTheRight_areRefused()
    {
        m_demo->signInActivated(u"yeni@velmora.test"_s, u"Gecici.2026"_s);
        // Takes futures of different types and checks both the status and the Turkish text
        // tenantApiMessage makes of the failure.
        const auto refusal = [](const auto& future) {
            const HttpError failure = awaitFailure<HttpError>(future);
            QCOMPARE(failure.status(), 403);
            QCOMPARE(tenantApiMessage(std::make_exception_ptr(failure)),
                     u"Bu işlem için yetkiniz yok."_s);
        };
        refusal(settled(operations().createAnnouncement(announcementDemoDraft(std::nullopt))));
        refusal(operations().deleteAnnouncement(u"an-101"_s));
        refusal(settled(operations().restoreAnnouncement(u"an-101"_s)));
    }
};

VELMORA_GUILESS_TEST(TestAnnouncementDemoService)
#include "tst_announcement_demo_service.moc"
