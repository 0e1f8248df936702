#pragma once

#include "shared/kit/tenant_page_header.h"

namespace velmora {

// The header of every resident page is the management pages' own: a 430-wide title block with
// the subtitle, the optional action button (an AppButton) and the refresh button "Yenile", in a
// row that wraps on a narrow window.
using ResidentHeader = TenantPageHeader;
using ResidentHeaderConfig = TenantPageHeaderConfig;

} // namespace velmora
