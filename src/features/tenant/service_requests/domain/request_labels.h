#pragma once

#include "shared/format/status_tone.h"

#include <QString>
#include <QStringList>

// How a service request's status, priority and category read, wherever a request is shown (the
// requests page, a unit's sheet, the resident portal).
namespace velmora::request_labels {

// The status's tone: warning while open, positive once resolved or closed, danger when rejected,
// neutral for anything else.
StatusTone requestTone(const QString& status);
// The status in Turkish, or the value as it came.
QString requestStatusLabel(const QString& status);
QString requestPriorityLabel(const QString& priority);
// "HIGH" warns, "URGENT" alarms, every other priority is neutral.
StatusTone requestPriorityTone(const QString& priority);
QString requestCategoryLabel(const QString& category);

// The wire values in the order a new request's drop-downs offer them.
QStringList requestCategories();
QStringList requestPriorities();

} // namespace velmora::request_labels
