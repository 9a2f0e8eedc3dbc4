#!/bin/sh
# CTest's emulator for the Windows build: runs one Windows program under Wine.
#   wine-run.sh PREFIX PROGRAM [ARGUMENTS...]
# PREFIX is the build's own Wine prefix; it is created on first use.
set -eu
prefix=$(realpath -m "$1")
shift
wine=${QEX_WINE:-/usr/lib/wine/wine64}
wineserver=${QEX_WINESERVER:-$(dirname "$wine")/wineserver}
export WINEPREFIX="$prefix"
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and asking for them stalls a fresh prefix.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine turns the Unix command line and file names into Windows' wide texts by the locale's
# character set; under "C" it cannot turn anything outside ASCII. UTF-8 it is, whatever the
# caller's locale (the Windows programs themselves see no Unix locale).
export LC_ALL=C.UTF-8

# Tests start in parallel; one at a time prepares the prefix and the Wine session.
# Every Wine process started here gets 9>&-, or a lasting server would keep the lock.
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
if [ ! -f "$prefix/.qex-ready" ]; then
  # The registry reaches the disk when the server ends; ending it now (-k) is quicker than
  # waiting for it to end by itself, and no other program uses the new prefix yet.
  if "$wine" wineboot --init </dev/null >/dev/null 2>&1 9>&- && { "$wineserver" -k 9>&- || true; } &&
     [ -f "$prefix/system.reg" ]; then
    touch "$prefix/.qex-ready"
  else
    echo "wine-run.sh: could not create the Wine prefix $prefix" >&2
    exit 1
  fi
fi
# The server and the services that the first program of a session starts inherit that
# program's output and would hold CTest's pipe open for seconds after the test ends.
# So start them here, detached from any output; the server then stays up a few seconds
# between tests. Starting a server while one runs is refused (status 2) and harmless.
if "$wineserver" -p5 </dev/null >/dev/null 2>&1 9>&-; then
  "$wine" winepath -w . </dev/null >/dev/null 2>&1 9>&- || true
fi
flock -u 9
exec "$wine" "$@" 9>&-
