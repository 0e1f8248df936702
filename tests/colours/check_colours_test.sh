#!/usr/bin/env bash
# The colour check passes on the tree as it is and on a copy with a literal planted where colours
# are written (shared/theme/, a data/ or domain/ folder), and fails, naming the file and line, on
# a copy with one planted anywhere else: in each form a colour is written, in code or a comment.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
check="$root/scripts/check_colours.sh"
bash "$check" "$root/src"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
plant() { # <pass|fail> <file below src> <line>
  rm -rf "$scratch/src"
  cp -r "$root/src" "$scratch/src"
  printf '%s\n' "$3" >>"$scratch/src/$2"
  local at
  at="$2:$(wc -l <"$scratch/src/$2")"
  if output=$(bash "$check" "$scratch/src" 2>&1); then
    [ "$1" = pass ] && return
    echo "FAIL: $3 in $2 passed the colour check" >&2
    exit 1
  fi
  [ "$1" = fail ] || { echo "FAIL: $3 in $2 failed the colour check: $output" >&2; exit 1; }
  grep -q "^$at: " <<<"$output" || { echo "FAIL: the report does not name $at: $output" >&2; exit 1; }
}
plant fail features/tenant/finance/presentation/monthly_trend_chart.cpp 'constexpr QRgb kPlanted = 0xFF123456;'
plant fail shared/widgets/snack_bar.cpp 'const QColor planted(0x12, 0x34, 0x56);'
plant fail shared/kit/tint_box.h 'const QColor planted(18, 52, 86);'
plant fail features/super_admin/tenants/presentation/record_payment_form.cpp 'const QString planted = u"#1A2B3C"_s;'
plant fail features/workspace/presentation/destination_workspace.cpp '// Drawn in #1a2b3cff.'
plant fail app/app_services.h 'const QColor planted = QColor::fromRgba(0x80123456);'
plant fail features/tenant/communication/presentation/send_message_tab.cpp 'const QColor planted(Qt::gray);'
plant pass shared/theme/hues.h '// A planted 0xFF123456.'
plant pass shared/widgets/glass_surface.cpp 'const QColor planted(Qt::transparent);'
plant pass features/tenant/personnel/domain/shift_rules.h '// Sent as "#123456".'
plant pass features/tenant/dues/data/dues_repository.cpp '// Sent as "#123456".'
