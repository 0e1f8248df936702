#pragma once

// The shared vocabulary of the management-company pages and the resident portal: the error
// sentence, money and date formats, balance and property-type labels and colours, the status
// pill and the page building blocks.
#include "features/tenant/domain/property_labels.h"
#include "features/tenant/presentation/property_type_icon.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/format/balance_label.h"
#include "shared/format/date_formats.h"
#include "shared/format/status_tone.h"
#include "shared/kit/balance_text.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/status_tone_color.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_metric_card.h"
#include "shared/kit/tenant_page_header.h"
#include "shared/kit/tenant_section.h"
#include "shared/kit/tenant_table.h"
