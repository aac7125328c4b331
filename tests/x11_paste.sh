#!/usr/bin/env bash
# Pasting into the fields on a real X server (Xvfb, no window manager),
# where the clipboard belongs to another program or to none: on a fresh
# server nothing was ever copied, and a program that copied and ended
# leaves no owner. Ctrl+V, Shift+Insert and the middle button (the X
# selection) go to the Title and the Text field; the entry is then added
# and the program ends, and vl.dat shows what the fields took. Without an
# owner they take nothing; with xclip holding "hi" each way pastes it.
# Run by CTest; exits 77 (skipped) where xvfb-run, xclip or xdotool is
# missing.
#   tests/x11_paste.sh VELMORA-BINARY
set -euo pipefail
for tool in xvfb-run xauth xclip xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
binary="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat >"$work/run.sh" <<'SH'
#!/usr/bin/env bash
set -uo pipefail
binary="$1"; work="$2"
export QT_QPA_PLATFORM=xcb XDG_DATA_HOME="$work/data"
# The X libraries keep their allocations to the end; leaks are the
# offscreen tests' business.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
failed=0

# The field's middle, from the dialog's template (dialog units of 320x194).
spot() {
  local X=0 Y=0 WIDTH=0 HEIGHT=0 WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$main")"; echo $((X + 131 * WIDTH / 320)) $((Y + $1 * HEIGHT / 194))
}
paste_three_ways() {
  xdotool key --delay 50 ctrl+v shift+Insert
  xdotool mousemove $(spot "$1") click 2
}
gone() { for _ in $(seq 100); do xdotool search --onlyvisible --name "$1" >/dev/null || return 0; sleep 0.1; done; return 1; }

# One run: a date from the date dialog, the pastes into Title and then
# Text with a letter typed after them, Add, Escape (the program saves and
# ends).
run() {
  local name="$1" title="$2" text="$3"
  local dir="$work/$name"
  mkdir -p "$dir"
  printf 'CREATOR=VL 1.0\r\n' >"$dir/vl.dat"
  (cd "$dir" && exec "$binary" 2>"$dir/stderr") &
  local pid=$!
  main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velmora$' | head -1)
  timeout 20 xdotool windowfocus --sync "$main"
  xdotool key Tab space
  local dates
  dates=$(timeout 30 xdotool search --sync --onlyvisible --name '^Date Selection$' | head -1)
  timeout 20 xdotool windowfocus --sync "$dates" key Return
  gone '^Date Selection$'
  timeout 20 xdotool windowfocus --sync "$main" key Tab
  paste_three_ways 26
  xdotool type T
  xdotool key Tab
  paste_three_ways 60
  xdotool type Z
  xdotool key --delay 50 Tab Tab space Escape
  # The end may tell something in a box: OK to each.
  local status=1
  for _ in $(seq 300); do
    if ! kill -0 "$pid" 2>/dev/null; then
      status=0
      wait "$pid" || status=$?
      break
    fi
    local box
    box=$(xdotool search --onlyvisible --name '^Velmora$' | head -1)
    [ -n "$box" ] && xdotool windowfocus "$box" key Return 2>/dev/null
    sleep 0.1
  done
  local got
  got=$(grep -a -E '^(TITLE|TEXT)=' "$dir/vl.dat" | tr -d '\r' | tr '\n' ' ')
  if [ "$status" = 0 ] && [ "$got" = "TITLE=$title TEXT=$text " ]; then
    echo "PASS $name: $got"
  else
    echo "FAIL $name: the program ended with $status, vl.dat has \"$got\" (expected TITLE=$title TEXT=$text)"
    sed 's/^/  /' "$dir/stderr"
    failed=1
  fi
}

# First, while nothing was ever copied on this server.
run "nothing copied" T Z

# Puts "hi" on a selection, held by an xclip that runs on in the background
# ($! is it); returns once the text can be read.
hold() {
  printf hi | xclip -quiet "${@:2}" -selection "$1" >/dev/null 2>&1 &
  for _ in $(seq 100); do
    [ "$(xclip -selection "$1" -o 2>/dev/null)" = hi ] && return 0
    sleep 0.1
  done
  return 1
}

# Copied by a program that has ended: xclip serves one request, then ends.
for selection in clipboard primary; do
  hold "$selection" -loops 1
  wait $!
done
run "owner ended" T Z

# The owner still there: each way pastes.
owners=()
for selection in clipboard primary; do
  hold "$selection"
  owners+=($!)
done
run "owner running" hihihiT hihihiZ
kill "${owners[@]}"
exit $failed
SH
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/run.sh" "$binary" "$work"
