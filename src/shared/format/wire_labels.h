#pragma once

#include <iterator>
#include <optional>
#include <QString>
#include <QStringView>

namespace velmora {

// A value as the service writes it and the text one screen shows for it. The texts belong to
// their screens (the same value reads differently on different screens), so each screen keeps
// its own table; these functions are the one way to look a value up in any of them.
struct WireLabel {
    QStringView wire;
    QStringView label;
};

namespace wire_labels {

// The entry of `table` for `wire`, or none. Values compare exactly (the service writes them in
// upper case). A table is any range of entries with `wire` and `label`, so a screen may keep more
// beside each label (an icon, a tone).
template <typename Table>
auto entryFor(const Table& table, QStringView wire) -> decltype(&*std::begin(table))
{
    for (const auto& entry : table) {
        if (entry.wire == wire)
            return &entry;
    }
    return nullptr;
}

template <typename Table> std::optional<QString> find(const Table& table, QStringView wire)
{
    if (const auto* entry = entryFor(table, wire))
        return entry->label.toString();
    return std::nullopt;
}

// The label, or the value as it came when the table does not hold it: a value added by the
// service later still reads as something.
template <typename Table> QString labelOrValue(const Table& table, QStringView wire)
{
    return find(table, wire).value_or(wire.toString());
}

} // namespace wire_labels

} // namespace velmora
