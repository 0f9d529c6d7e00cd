#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop reads there: the program, the
# desktop entry (validated by desktop-file-validate, and started by `gio launch` where gio is
# installed), the icons and the AppStream metadata (validated by appstreamcli). The prefix holds
# a blank, quotes, a dollar sign and a backtick, as a home folder's name may.
# Exits 77 (skipped) when a validator is missing.
set -euo pipefail
build=$1
id=$2
source=$3
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
prefix="$base/Jane Doe's \"q\" \$d \`t\`"
cmake --install "$build" --prefix "$prefix" > /dev/null

fail() { echo "$*"; exit 1; }
entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
for file in bin/sorvane share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
            share/icons/hicolor/256x256/apps/$id.png; do
  [ -s "$prefix/$file" ] || fail "missing from the installed tree: $file"
done
[ -x "$prefix/bin/sorvane" ] || fail "the program is not executable"

desktop-file-validate "$entry"
# Hints and pedantic remarks are printed; warnings and errors fail.
appstreamcli validate --no-net "$metainfo"

# The entry starts the installed program and shows the installed icon. Exec quotes the path as
# one argument ("\"", "`", "$" and "\\" escaped, "%" doubled), then escapes its backslashes as
# every string value does.
exec_line='Exec="'"$base"'/Jane Doe'"'"'s \\"q\\" \\$d \\`t\\`/bin/sorvane"'
grep -qxF "$exec_line" "$entry" || fail "Exec does not name the installed program: $(grep '^Exec=' "$entry")"
grep -qxF "TryExec=$prefix/bin/sorvane" "$entry" || fail "TryExec does not name the installed program"
if command -v gio >/dev/null; then
  # A stand-in program that records how it was started; gio reads Exec as the desktop does.
  printf '#!/bin/sh\nprintf "%%s" "$0" > "$(dirname "$0")/../started"\n' > "$prefix/bin/sorvane"
  gio launch "$entry"
  for _ in $(seq 50); do [ -e "$prefix/started" ] && break; sleep 0.1; done
  [ "$(cat "$prefix/started" 2>/dev/null)" = "$prefix/bin/sorvane" ] || fail "gio launch did not start the installed program"
fi
# A percent sign and a backslash, checked on the entry alone: gio looks for the program under
# its path with "%%" still doubled, so it cannot start one whose path holds "%".
odd=$base/odd.desktop
cmake -DSORVANE_BUNDLE_ID="$id" -DSORVANE_INSTALLED_PROGRAM='/opt/100% \ done/bin/sorvane' \
      -DSORVANE_ENTRY_TEMPLATE="$source/desktop/sorvane.desktop.in" -DSORVANE_ENTRY="$odd" \
      -P "$source/desktop/ConfigureEntry.cmake"
desktop-file-validate "$odd"
grep -qxF 'Exec="/opt/100%% \\\\ done/bin/sorvane"' "$odd" || fail "Exec of a path with % and \\: $(grep '^Exec=' "$odd")"
grep -qxF 'TryExec=/opt/100% \\ done/bin/sorvane' "$odd" || fail "TryExec of a path with % and \\"
grep -qx "Icon=$id" "$entry" || fail "Icon does not name the installed icon"
grep -qx "Categories=System;Utility;Filesystem;" "$entry" || fail "unexpected categories"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo names another entry"
# The PNGs are the sizes their folders say.
for size in 16 48 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
  [ "$dims" = "${size}x${size}" ] || fail "$png is $dims"
done
grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"
echo "desktop entry: ok"
