#!/usr/bin/env bash
# The layer check passes on the tree as it is and fails, naming the file, on a copy with one
# include planted in each direction that points back up, into another area's screens, from a
# screen into the HTTP client, or from one area's data/ or domain/ into another's that reads it,
# and on a copy with JSON planted in a screen.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
check="$root/scripts/check_layers.sh"
bash "$check" "$root/src"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
plant_line() { # <file below src> <line>
  rm -rf "$scratch/src"
  cp -r "$root/src" "$scratch/src"
  printf '%s\n' "$2" >>"$scratch/src/$1"
  if output=$(bash "$check" "$scratch/src" 2>&1); then
    echo "FAIL: \"$2\" in $1 passed the layer check" >&2
    exit 1
  fi
  grep -q "^$1:" <<<"$output" || { echo "FAIL: the report does not name $1: $output" >&2; exit 1; }
}
plant() { # <file below src> <include>
  plant_line "$1" "#include \"$2\""
}
plant core/money/money.cpp shared/theme/velmora_tokens.h
plant shared/kit/status_chip.cpp features/tenant/register/domain/property_labels.h
plant features/auth/domain/user.cpp features/dashboard/presentation/dashboard_page.h
plant features/tenant/dues/data/dues_repository.cpp features/tenant/finance/presentation/finance_page.h
plant features/workspace/presentation/destination_workspace.cpp app/app_services.h
plant features/tenant/finance/presentation/finance_page.cpp features/tenant/dues/presentation/dues_page.h
plant features/resident/portal/presentation/resident_payment_page.cpp features/tenant/bank_accounts/presentation/bank_account_card.h
plant features/super_admin/health/presentation/system_health_page.cpp features/super_admin/tenants/presentation/tenant_card.h
plant features/tenant/personnel/presentation/personnel_page.cpp core/network/api_client.h
plant features/tenant/office_expenses/presentation/office_expenses_page.h core/network/response_decoding.h
# Two areas' data/ reading each other: the payments' records are read by the dues' repository.
plant features/tenant/payments/data/payment_review_detail_model.cpp features/tenant/dues/data/unit_balance_model.h
# The same through domain/: the declared payments' rules would read the dues' inputs.
plant features/tenant/payments/domain/declared_payment_rules.cpp features/tenant/dues/data/dues_inputs.h
# A screen reading JSON: Qt's JSON header, and one of its types without the header.
plant_line features/auth/presentation/change_password_page.cpp "#include <QJsonObject>"
plant_line features/tenant/dues/presentation/charge_run_details_dialog.h \
  "inline int shownLines(const QJsonArray& lines) { return int(lines.size()); }"
# The floors of shared/: a widget reading the page kit, the theme reading a widget.
plant shared/widgets/token_label.cpp shared/kit/status_chip.h
plant shared/theme/brand_theme.cpp shared/widgets/app_button.h
plant shared/format/date_formats.cpp shared/theme/velmora_tokens.h
