#pragma once

#include "dialog_probe.h"

// The register's dialogs opened over a window of their own, against the scripted service.
#include "core/network/http_error.h"
#include "core/time/clock.h"
#include "features/tenant/register/data/property_repository.h"
#include "repository_fixture.h"
#include "request_body.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/modal_barrier.h"
#include "themed_application.h"

#include <QAbstractButton>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace velmora::testing {

inline const QString kRegisterCompany = QStringLiteral("t-marmara");

struct RegisterDialogFixture {
    RepositoryFixture repo;
    QWidget window;
    PropertyRepository properties{CompanyScope{&repo.client(), kRegisterCompany}};
    // The opener's "now" the dialogs are handed (15:30 in the tests' zone, three hours ahead).
    QDateTime now = QDateTime(QDate(2026, 5, 14), QTime(12, 30), Qt::UTC);

    Clock clock()
    {
        return [this] { return now; };
    }

    RegisterDialogFixture()
    {
        repo.activeTenant().set(kRegisterCompany);
        window.setObjectName(QStringLiteral("opener"));
        window.resize(1100, 800);
        window.show();
    }

    AppTextField* field(const QString& name) const
    {
        return findNamed<AppTextField>(&window, name);
    }
    // The dialog on top, if any.
    ModalBarrier* topBarrier() const { return testing::topBarrier(window); }
    int openDialogs() const { return testing::openDialogs(window); }
    // Whether a visible label reads `text`: a dialog's title, a message.
    bool shows(const QString& text) const
    {
        for (QLabel* label : window.findChildren<QLabel*>()) {
            // A subtitle is marked up; its accessible name is the plain text.
            if (label->isVisible() && (label->text() == text || label->accessibleName() == text))
                return true;
        }
        return false;
    }
    void click(const QString& name, QWidget* within = nullptr) const
    {
        testing::pressButton(within ? within : topBarrier(), name);
    }
    // Types into a field as a user does: the text replaced, the formatters and `changed` on the
    // way; an empty text clears it.
    static void type(AppTextField* field, const QString& text)
    {
        auto* line = qobject_cast<QLineEdit*>(field->editor());
        QVERIFY(line);
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClicks(line, text);
    }
    void pressEscape() const { QTest::keyClick(topBarrier(), Qt::Key_Escape); }
    // A click on the dimmed window beside the dialog.
    void tapOutside() const { QTest::mouseClick(topBarrier(), Qt::LeftButton, {}, QPoint(4, 4)); }
    QList<devservice::RecordedRequest> requests(const QByteArray& method, const QString& path)
    {
        return repo.service().requestsTo(method, path);
    }
};

} // namespace velmora::testing
