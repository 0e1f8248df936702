/*
 * Supplies a page with one centred sentence and wraps it as a destination, so that a module can
 * have its place in the navigation before it has content.
 */
#include "features/super_admin/workspace/presentation/console_module_placeholder.h"

#include "shared/widgets/token_label.h"

#include <QBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

ConsoleModulePlaceholder::ConsoleModulePlaceholder(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* text = new TokenLabel(kText.toString(), TokenLabel::Role::Secondary, 15, QFont::DemiBold);
    text->setObjectName(u"consoleModuleText"_s);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text, 0, Qt::AlignCenter);
}

DestinationEntry consoleModuleDestination(WorkspaceDestination destination, QString objectName)
{
    // The name is captured by value because the page is made only when this function is called,
    // after the argument is gone. The context is ignored, and the second part of the result is a
    // function that does nothing.
    return {std::move(destination), [objectName](const PageContext&) {
                auto* page = new ConsoleModulePlaceholder;
                page->setObjectName(objectName);
                return DestinationPage{page, [] {}};
            }};
}

} // namespace velmora

#include "moc_console_module_placeholder.cpp"
