#pragma once

#include <optional>
#include <QFuture>
#include <QString>

class QWidget;

namespace velmora {

// "Raporu arşivle": asks for the reason of archiving; the reason as typed on "Arşivle", nothing
// when the dialog was left.
QFuture<std::optional<QString>> showReportArchiveDialog(QWidget* context);

} // namespace velmora
