#!/usr/bin/env bash
# Checks that every #include in src/ points down the layers, never back up:
#   core  <-  shared  <-  features  <-  app, plugins  <-  main, embedding
# A feature uses only the features named for it below; inside a feature, data/ and domain/ never
# include presentation/. An area (features/<feature>/<area>, or a feature without areas) keeps its
# screens to itself: another area may read its data/ and domain/ but not include its presentation/,
# except as allowed below. Two areas' records and rules (data/ and domain/) never read each other:
# when one's data/ or domain/ includes the other's, the other's data/ and domain/ include nothing
# of it. Screens talk to the service only through
# repositories: presentation/ includes nothing of core/network/ but the headers named below, and
# it takes records from them, never JSON: no QJsonObject, QJsonArray, QJsonValue or QJsonDocument
# (nor their headers) in presentation/. The service's keys are read and written in data/ (and
# core/json/) only. Models that domain/ holds may still read themselves from JSON (User,
# UpdateArtifact), so domain/ is not held to that.
# Prints each include or use that breaks a rule and exits 1.
#   scripts/check_layers.sh [source root]   (default: the repository's src/)
set -euo pipefail
src=${1:-"$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/src"}

# What each feature may use besides itself. A feature missing here uses none.
feature_uses="notifications:auth
workspace:auth notifications
tenant:auth notifications workspace
resident:auth notifications workspace tenant
super_admin:auth notifications workspace
dashboard:auth notifications workspace tenant resident super_admin"

# Who may include another area's presentation/: the dashboard (it picks the shell), a workspace
# area (`workspace`, `<feature>/workspace`: its shell and registry build the pages of its
# feature's areas and draw them in the shared workspace), every area of a feature through its
# workspace's kit (`<feature>/workspace/presentation/kit/`), and the pages listed here that show
# another area's screens as part of their own (area: the areas whose presentation/ it may use).
#   property_hub: the hub and its unit sheet open the register's dialogs and the dues forms
#   finance: the finance centre shows the declared-payment review
#   personnel: the personnel page holds the staff calendar's planner
area_shows="tenant/property_hub:tenant/register tenant/dues
tenant/finance:tenant/payments
tenant/personnel:tenant/staff_calendar"

# What presentation/ may include of core/network/, by name: the company a page shows, which it
# builds its repositories from (a value: the shared client and the company's identity).
network_shown="core/network/company_scope.h"

# The floors of shared/, lowest first: a folder includes only folders on its floor or below. The
# records, rules and words the screens show (no widgets); the theme (tokens, palette, the colour
# maths); the widgets; the page kit built of them; the workspace frame that holds the pages.
shared_floors="errors:0
format:0
forms:0
documents:0
loading:0
navigation:0
locale:0
theme:1
widgets:2
kit:3
workspace:4"

# The folders an area of src/ that is not a feature may include from. An area missing here (the
# hosts and the Windows services: plain C++, checked by their own builds) is not checked.
area_uses="core:core
shared:core shared
app:core shared features app
plugins:core shared plugins
main:core shared features app plugins main
embedding:core app main embedding"

tops=$(find "$src" -mindepth 1 -maxdepth 1 -type d -printf '%f ')
{
  grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$src"
  # Every line of a feature that names Qt's JSON types, marked for the JSON rule.
  grep -rnE --include='*.h' --include='*.cpp' \
    'QJson(Object|Array|Value|Document)|#[[:space:]]*include[[:space:]]*<QJson' "$src/features" |
    sed 's/^/json /' || true
} |
  awk -v src="$src/" -v tops=" $tops" -v feature_uses="$feature_uses" -v area_uses="$area_uses" \
    -v area_shows="$area_shows" -v network_shown=" $network_shown " \
    -v shared_floors="$shared_floors" '
    function load(table, into,    n, rows, i, kv) {
      n = split(table, rows, "\n")
      for (i = 1; i <= n; i++) { split(rows[i], kv, ":"); into[kv[1]] = " " kv[2] " " }
    }
    # The layer folder of a path in a feature: features/<feature>[/<area>]/<layer>/...
    function layer(path,    parts, n, i) {
      n = split(path, parts, "/")
      for (i = 3; i < n; i++) if (parts[i] ~ /^(data|domain|presentation)$/) return parts[i]
      return ""
    }
    # The area of a path in a feature: <feature>/<area>, or <feature> when it has no areas.
    function area(path,    parts) {
      split(path, parts, "/")
      return parts[3] ~ /^(data|domain|presentation)$/ ? parts[2] : parts[2] "/" parts[3]
    }
    # Whether file may include target, the presentation/ of another area.
    function shows(file, target,    a, f, into) {
      a = area(file); f = area(target); split(f, into, "/")
      if (a == "dashboard" || a ~ /(^|\/)workspace$/) return 1
      if (index(a "/", into[1] "/") == 1 && index(target, "features/" into[1] "/workspace/presentation/kit/") == 1)
        return 1
      return index(shown[a], " " f " ") > 0
    }
    function report(why) { print file ":" line ": includes \"" target "\": " why; bad++ }
    BEGIN {
      load(feature_uses, uses); load(area_uses, areas); load(area_shows, shown)
      load(shared_floors, floors)
      for (f in floors) gsub(/ /, "", floors[f])
    }
    /^json / {
      file = substr($0, length("json " src) + 1)
      split(file, head, ":"); file = head[1]; line = head[2]
      if (layer(file) != "presentation") next
      name = $0; sub(/^[^:]*:[^:]*:/, "", name); match(name, /QJson[A-Za-z]*/)
      print file ":" line ": names " substr(name, RSTART, RLENGTH) ": presentation/ takes records" \
        " from its repositories, never JSON (the keys are read and written in data/)"
      bad++
      next
    }
    {
      file = substr($0, length(src) + 1)
      split(file, head, ":"); file = head[1]; line = head[2]
      target = $0; sub(/^[^"]*"/, "", target); sub(/".*$/, "", target)
      split(file, from, "/"); split(target, to, "/")
      if (index(tops, " " to[1] " ") == 0) next  # a system or generated header
      if (from[1] != "features") {
        if (!(from[1] in areas)) next
        if (index(areas[from[1]], " " to[1] " ") == 0)
          report(from[1] "/ may include only from:" areas[from[1]])
        else if (from[1] == "shared" && to[1] == "shared" && from[2] != to[2]) {
          if (!(from[2] in floors))
            report("shared/" from[2] "/ has no floor: name it in shared_floors")
          else if (!(to[2] in floors) || floors[to[2]] > floors[from[2]])
            report("shared/" from[2] "/ may not include shared/" to[2] "/, a floor above it")
        }
        next
      }
      if (index(target, "core/network/") == 1 && layer(file) == "presentation" \
          && index(network_shown, " " target " ") == 0) {
        report("presentation/ reaches the service through repositories, not core/network/")
        next
      }
      if (to[1] == "core" || to[1] == "shared") next
      if (to[1] != "features") { report("a feature may include core/, shared/ and features/ only"); next }
      if (to[2] != from[2] && index(uses[from[2]], " " to[2] " ") == 0) {
        report("features/" from[2] " uses only:" (from[2] in uses ? uses[from[2]] : " no other feature"))
      } else if (layer(target) == "presentation" && layer(file) != "presentation") {
        report(layer(file) "/ may not include presentation/")
      } else if (layer(target) == "presentation" && area(file) != area(target) && !shows(file, target)) {
        report("features/" area(file) " may not include the presentation/ of features/" area(target))
      } else if (layer(file) != "presentation" && layer(target) != "presentation" \
                 && area(file) != area(target)) {
        # Kept until the end, when both directions are known.
        edge = area(file) SUBSEP area(target)
        reads[edge] = reads[edge] file ":" line ": includes \"" target "\"\n"
      }
    }
    END {
      for (edge in reads) {
        split(edge, ends, SUBSEP)
        back = ends[2] SUBSEP ends[1]
        if (ends[1] > ends[2] || !(back in reads)) continue
        printf "%s%s", reads[edge], reads[back]
        print "  the data/ and domain/ of features/" ends[1] " and features/" ends[2] \
          " include each other: move what both read to the area that owns it or to a shared place"
        bad++
      }
      if (bad) {
        print bad " break(s) of the layers: an include up the layers, two areas whose records and" \
          " rules read each other, or JSON in a screen (see scripts/check_layers.sh for the rules)."
        exit 1
      }
    }' >&2
