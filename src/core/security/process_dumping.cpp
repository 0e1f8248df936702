/*
 * On Linux a forbidden choice clears the process's dumpable flag through prctl; otherwise nothing
 * changes and the result is true.
 */
#include "core/security/process_dumping.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace velmora {

bool applyProcessDumping(ProcessDumping dumping)
{
    if (dumping == ProcessDumping::Allowed)
        return true;
#ifdef Q_OS_LINUX
    return prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
#else
    return true;
#endif
}

} // namespace velmora
