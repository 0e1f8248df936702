#pragma once

#include <QDate>

namespace velmora {

// A range of whole days, both ends included.
struct DateRange {
    QDate start;
    QDate end;

    friend bool operator==(const DateRange&, const DateRange&) = default;
};

} // namespace velmora
