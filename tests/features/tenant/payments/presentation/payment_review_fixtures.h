#pragma once

#include "../../dues/data/dues_fixtures.h"
#include "recording_pdf_views.h"
#include "shared/widgets/app_modal.h"

#include <QLabel>
#include <QStringList>
#include <QWidget>

// What the tests of the declared-payment review share: the titles of the dialogs open over a
// window.
namespace velmora::testing {

// The titles of the open dialogs, in the order they were opened.
inline QStringList modalTitles(const QWidget& window)
{
    QStringList titles;
    for (const AppModal* modal : window.findChildren<AppModal*>()) {
        if (const auto* title = modal->findChild<QLabel*>(QStringLiteral("appModalTitle")))
            titles.append(title->text());
    }
    return titles;
}

// The open dialog titled `title`, or none.
inline AppModal* modalTitled(const QWidget& window, const QString& title)
{
    for (AppModal* modal : window.findChildren<AppModal*>()) {
        const auto* label = modal->findChild<QLabel*>(QStringLiteral("appModalTitle"));
        if (label && label->text() == title)
            return modal;
    }
    return nullptr;
}

// The text of the label `name` inside `parent`; empty when there is none.
inline QString labelText(const QWidget* parent, const QString& name)
{
    const auto* label = parent ? parent->findChild<QLabel*>(name) : nullptr;
    return label ? label->text() : QString();
}

} // namespace velmora::testing
