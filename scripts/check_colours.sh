#!/usr/bin/env bash
# Checks that src/ writes a colour as a literal in two places only: shared/theme/ (the themes'
# tokens and hues.h, the one list of the fixed hues every workspace reads) and the data/ and
# domain/ folders (a colour that is the service's data, such as a default sent as text). Anywhere
# else a colour is read from there. A hex colour (0xFFrrggbb, "#rrggbb", "#aarrggbb",
# QColor(0x…), QColor(r, g, b)) or one of Qt's named colours (Qt::gray) in a C++ file elsewhere,
# in code or in a comment, is printed as file:line and the script exits 1.
#   scripts/check_colours.sh [source root]   (default: the repository's src/)
set -euo pipefail
src=${1:-"$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/src"}

literal='0x[Ff][Ff][0-9A-Fa-f]{6}\b|#[0-9A-Fa-f]{6}([0-9A-Fa-f]{2})?\b'
literal+='|QColor( +[A-Za-z_][A-Za-z0-9_]*|::fromRgba?)? *[({] *(0x|[0-9]+, *[0-9]+, *[0-9]+)'
# Qt's own named colours are literals too (Qt::transparent is no colour).
literal+='|Qt::(white|black|red|green|blue|cyan|magenta|yellow|gray|darkGray|lightGray|darkRed|darkGreen|darkBlue|darkCyan|darkMagenta|darkYellow|color0|color1)\b'
found=$(cd "$src" && grep -rnE --include='*.h' --include='*.cpp' "$literal" . |
  sed 's|^\./||' | grep -vE '^(shared/theme/|([^:]*/)?(data|domain)/)' || true)
if [ -n "$found" ]; then
  {
    sed -E 's/^([^:]*:[0-9]+):[[:space:]]*(.*)$/\1: a colour literal: \2/' <<<"$found"
    echo "$(wc -l <<<"$found") colour literal(s) outside shared/theme/: name the hue in" \
      "shared/theme/hues.h and read it from there (see scripts/check_colours.sh)."
  } >&2
  exit 1
fi
