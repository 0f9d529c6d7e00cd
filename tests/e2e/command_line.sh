#!/usr/bin/env bash
# The command line: --help prints the usage and exits 0; an argument the program does not know
# is named on standard error and exits 2, without a window; the toolkit's own options are left
# to it and never taken for unknown. Where the toolkit has to start, it runs offscreen.
set -euo pipefail
sorvane=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"
fail() { echo "$*"; exit 1; }
# Each run should end at once; a window that opened instead is ended, and fails, after a while.
run() {
  set +e
  timeout 120 env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" "$@" > "$work/out" 2> "$work/err"
  status=$?
  set -e
}

# The usage, also with no display at all.
run env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$sorvane" --help
[ "$status" = 0 ] || fail "--help exited $status"
head -1 "$work/out" | grep -q '^Usage: sorvane' || { cat "$work/out"; fail "--help printed no usage"; }
grep -q -- '--report' "$work/out" || fail "the usage does not name --report"
[ ! -s "$work/err" ] || { cat "$work/err"; fail "--help wrote to standard error"; }

for options in "" "-platform offscreen" "--platform offscreen -style fusion"; do
  # shellcheck disable=SC2086 # the toolkit's options are separate words
  run env QT_QPA_PLATFORM=offscreen "$sorvane" $options --bogus
  [ "$status" = 2 ] || fail "--bogus after '$options' exited $status"
  grep -q "unknown argument '--bogus'" "$work/err" || { cat "$work/err"; fail "the error does not name --bogus"; }
  grep -q -e "-platform\|-style\|fusion\|offscreen" "$work/err" && fail "a toolkit option was taken for unknown"
  grep -q '^Usage: sorvane' "$work/err" || fail "no usage with the error"
  [ ! -s "$work/out" ] || fail "the error went to standard output"
done

# What the argument holds is shown, but never as a control character the terminal would obey.
run env QT_QPA_PLATFORM=offscreen "$sorvane" $'--x\e]0;title\a\nsorvane: ok'
[ "$status" = 2 ] || fail "a control-character argument exited $status"
grep -q "unknown argument '--x?\]0;title??sorvane: ok'" "$work/err" || { cat -v "$work/err"; fail "not shown safely"; }
if LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$work/err"; then fail "a control character reached the terminal"; fi

# No setting is written on the way out.
[ ! -e "$work/home/.config/sorvane" ] || fail "the command line wrote settings"
echo "command line: ok"
