#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop reads there: the program, the
# desktop entry (validated by desktop-file-validate), the icons and the AppStream metadata
# (validated by appstreamcli). Exits 77 (skipped) when a validator is missing.
set -euo pipefail
build=$1
id=$2
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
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

# The entry starts the installed program and shows the installed icon.
grep -qx "Exec=$prefix/bin/sorvane" "$entry" || fail "Exec does not name the installed program"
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
