/*
 * Maps a shell to its Turkish preview label; the tooltip and face texts put their own prefix
 * before that same label.
 */
#include "shared/navigation/shell_preview_labels.h"

using namespace Qt::StringLiterals;

namespace velmora {

QString shellPreviewLabel(UserShell shell)
{
    switch (shell) {
    case UserShell::SuperAdmin:
        return u"Velmora sistem yönetimi"_s;
    case UserShell::Tenant:
        return u"Yönetim şirketi paneli"_s;
    case UserShell::Resident:
        return u"Sakin paneli"_s;
    }
    // Reached only by a value outside the enum, since each case returns.
    Q_UNREACHABLE();
    return {};
}

QString shellPreviewTooltip(UserShell shell)
{
    return u"Panel önizleme: "_s + shellPreviewLabel(shell);
}

QString shellPreviewFaceText(UserShell shell)
{
    return u"Önizleme: "_s + shellPreviewLabel(shell);
}

} // namespace velmora
