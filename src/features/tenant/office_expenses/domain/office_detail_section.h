#pragma once

#include <optional>
#include <QList>
#include <QPair>
#include <QString>

namespace velmora {

// One block of a record's read-only detail: a title and its labelled values in order. An absent
// or blank value is not shown, label and all.
struct OfficeDetailSection {
    QString title;
    QList<QPair<QString, std::optional<QString>>> rows;

    friend bool operator==(const OfficeDetailSection&, const OfficeDetailSection&) = default;
};

} // namespace velmora
