#pragma once

#include "shared/navigation/workspace_destination.h"
#include "shared/workspace/destination_registry.h"

#include <QWidget>

namespace velmora {

// A console module still to come: its sentence, centred.
class ConsoleModulePlaceholder final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConsoleModulePlaceholder)

public:
    static constexpr QStringView kText = u"Bu modül sıradaki geliştirme aşamasında.";

    explicit ConsoleModulePlaceholder(QWidget* parent = nullptr);
};

// The destination of a module still to come, its page named `objectName`.
DestinationEntry consoleModuleDestination(WorkspaceDestination destination, QString objectName);

} // namespace velmora
