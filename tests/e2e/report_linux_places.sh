#!/usr/bin/env bash
# The report of a developer's Linux home: caches in ~/.cache and ~/.config, the Android SDK in
# ~/Android/Sdk, application caches and thumbnails, each found once in its category; the pip
# cache (named by a developer-cache rule) is not offered again as an application cache, and
# Sorvane's own cache folder never is.
set -euo pipefail
sorvane=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
home=$work/home

# Real data, never sparse: sizes on disk are what the report shows.
put() { mkdir -p "$(dirname "$home/$1")"; head -c "$2" /dev/urandom > "$home/$1"; }

put .cache/yarn/v6/left-pad.tgz 2000000
put .cache/go-build/0a/object 1500000
put .config/Code/CachedData/1a2b/chrome.js 1200000
put .config/Code/User/settings.json 100
put .cache/pip/http/wheel 3000000
put Android/Sdk/ndk/26.1.10909125/toolchain 2000000
put Android/Sdk/system-images/android-34/system.img 3000000
put .cache/big-app/data 60000000
put .cache/fontconfig/cache-9 2000000
put .cache/mesa_shader_cache/index 2500000
put .cache/tiny/blob 1000000
put .cache/thumbnails/large/4f2a.png 1500000
put .cache/app.sorvane.Sorvane/space-map.json 6000000

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u TMPDIR HOME="$home" XDG_CACHE_HOME="$home/.cache" \
  XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" "$sorvane" --report > "$work/out"

expected=$(cat <<'TEXT'

== Developer Caches — 7.7 MB
  3 MB       Safe     pip / uv / Poetry caches
  2 MB       Safe     Yarn cache
  1.5 MB     Safe     Go build & module cache
  1.2 MB     Safe     VS Code / Cursor caches

== Project Junk — Zero KB

== Simulators & SDKs — 5 MB
  3 MB       Caution  Android emulator system images
  2 MB       Caution  Android NDK 26.1.10909125

== System Junk — 67 MB
  60 MB      Safe     big-app cache
  5.5 MB     Safe     Other app caches
  1.5 MB     Safe     Thumbnails

== Applications — Zero KB

== iCloud Downloads — Zero KB

== Duplicates — Zero KB

== Large & Old Files — Zero KB

Safe: 74.7 MB
Caution: 5 MB
Review: Zero KB
TEXT
)
if ! diff <(printf '%s\n' "$expected") <(tail -n +2 "$work/out"); then
  echo "report differs (expected on the left)"
  exit 1
fi
echo "report of Linux places: ok"
