#pragma once

// The shared vocabulary of the management-company pages and the resident portal: the error
// sentence, money and date formats, balance and property-type labels and colours, the status
// pill and the page building blocks.
#include "features/tenant/domain/property_labels.h"
#include "features/tenant/domain/status_tone.h"
#include "features/tenant/domain/tenant_api_message.h"
#include "features/tenant/domain/tenant_formats.h"
#include "features/tenant/presentation/kit/balance_text.h"
#include "features/tenant/presentation/kit/property_type_icon.h"
#include "features/tenant/presentation/kit/status_chip.h"
#include "features/tenant/presentation/kit/status_tone_color.h"
#include "features/tenant/presentation/kit/tenant_empty_state.h"
#include "features/tenant/presentation/kit/tenant_error_text.h"
#include "features/tenant/presentation/kit/tenant_metric_card.h"
#include "features/tenant/presentation/kit/tenant_page_header.h"
#include "features/tenant/presentation/kit/tenant_section.h"
#include "features/tenant/presentation/kit/tenant_table.h"
