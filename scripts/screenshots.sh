#!/usr/bin/env bash
# Renders the gallery to PNG files for people to look at: every screen and sheet of the window
# at its default size (1180x760) and its smallest (960x560), light and dark (scenes "screen_*"),
# and the pages and components on their own, also at 2x. screenshots.sh [NAME_FILTER], e.g.
# screenshots.sh screen_ for the whole window only. Output: build-screenshots/screenshots/.
# Runs under Xvfb when there is no display and xvfb-run is installed, else offscreen; the
# fonts are embedded in the program, so the pictures look alike everywhere.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-screenshots"
out="$build/screenshots"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVANE_BUILD_TESTS=OFF \
    -DSORVANE_BUILD_BENCH=OFF >/dev/null
fi
# A header that gained Q_OBJECT since the last build needs automoc to look again.
find "$build" -path '*_autogen/timestamp' -delete 2>/dev/null || true
cmake --build "$build" --target sorvane_gallery --parallel "${JOBS:-4}" >/dev/null
rm -f "$out"/*.png 2>/dev/null || true
gallery=("$build/tools/gallery/sorvane_gallery" "$out" "$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1200x24" "${gallery[@]}"
else
  QT_QPA_PLATFORM=offscreen "${gallery[@]}"
fi
