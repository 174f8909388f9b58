# Shared by the main job and the test harness: the cached Wine prefix, a
# virtual display and a warm wine server. Source it; it defines functions only.

zentrope_cache_dir() {
  echo "${ZENTROPE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/3d_zentrope}"
}

# Boots the prefix once into the cache; later runs only check a marker.
zentrope_ensure_prefix() {
  local cache prefix
  cache=$(zentrope_cache_dir)
  prefix=$cache/wineprefix
  [ -f "$prefix/.zentrope-ready" ] && return 0
  rm -rf "$prefix"
  mkdir -p "$cache/home"
  echo "Booting a Wine prefix in $prefix" >&2
  (
    export WINEPREFIX=$prefix WINEARCH=win32 HOME=$cache/home
    export WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
    unset DISPLAY
    wineboot -i </dev/null >/dev/null 2>&1
    # A crash must fail a test at once, not open a dialog.
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f </dev/null >/dev/null 2>&1
    # Without a window manager, unmanaged windows hide and close without a 2 s wait.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
    wineserver -w
  )
  touch "$prefix/.zentrope-ready"
}

# Copies the cached prefix to $1 so a run never changes the cache.
zentrope_copy_prefix() {
  zentrope_ensure_prefix
  rm -rf "$1"
  cp -a "$(zentrope_cache_dir)/wineprefix" "$1"
}

# Starts Xvfb on a free display; prints "PID DISPLAYNUMBER".
zentrope_start_xvfb() {
  local size=${1:-1024x768x24} fifo pid num
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset 3>"$fifo" </dev/null >/dev/null 2>&1 &
  pid=$!
  read -r -t 10 num <"$fifo" || num=
  rm -f "$fifo"
  if [ -z "$num" ]; then
    kill "$pid" 2>/dev/null
    echo "Xvfb did not start" >&2
    return 1
  fi
  echo "$pid $num"
}

# Starts a persistent wine server for $WINEPREFIX and launches Wine's
# background services with their output detached, so they never hold a pipe
# of ctest or make open.
zentrope_start_wineserver() {
  wineserver -p </dev/null >/dev/null 2>&1
  wine cmd /c exit </dev/null >/dev/null 2>&1
}
