# Shared by the run command, the benchmark and the test harness: the cached
# Wine prefix, a virtual display and a warm wine server. Source it; it defines
# functions only.

zentrope_cache_dir() {
  echo "${ZENTROPE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/3d_zentrope}"
}

zentrope_cached_prefix() {
  echo "$(zentrope_cache_dir)/wineprefix"
}

# What every Wine process here runs with: no Mono or Gecko prompts at boot,
# no debug output.
zentrope_export_wine_settings() {
  export WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
}

# wine.inf of the installed Wine, whose time Wine compares with a prefix's
# .update-timestamp to decide whether the prefix must be updated.
zentrope_wine_inf() {
  local bin
  bin=$(readlink -f "$(command -v wine)") || return 1
  echo "$(dirname "$bin")/../share/wine/wine.inf"
}

# True while the cached prefix is as the installed Wine leaves it (Wine
# rewrites a prefix's modules when its .update-timestamp, "SECONDS\r\n",
# differs from the time of wine.inf).
zentrope_prefix_is_current() {
  local inf stamp
  inf=$(zentrope_wine_inf) && [ -f "$inf" ] || return 1
  stamp=$(tr -d '\r\n' <"$(zentrope_cached_prefix)/.update-timestamp" 2>/dev/null) || return 1
  [ "$stamp" = "$(stat -c %Y "$inf")" ]
}

# The version of the set-up below, kept in the prefix's marker: raise it when
# a step is added, and a prefix cached by an older set-up gets the new steps.
ZENTROPE_PREFIX_VERSION=2

# Boots the prefix once into the cache and sets it up; later runs only check
# the marker's version.
zentrope_ensure_prefix() {
  local cache prefix marker
  cache=$(zentrope_cache_dir)
  prefix=$(zentrope_cached_prefix)
  marker=$prefix/.zentrope-ready
  [ -f "$marker" ] && [ "$(cat "$marker")" = "$ZENTROPE_PREFIX_VERSION" ] && return 0
  # A marker of any version means the prefix booted; the steps after it are
  # safe to run again.
  if [ ! -f "$marker" ]; then
    rm -rf "$prefix"
    mkdir -p "$cache/home"
    echo "Booting a Wine prefix in $prefix" >&2
    (
      export WINEPREFIX=$prefix WINEARCH=win32 HOME=$cache/home
      zentrope_export_wine_settings
      unset DISPLAY
      wineboot -i </dev/null >/dev/null 2>&1
      # A crash must fail a test at once, not open a dialog.
      wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f </dev/null >/dev/null 2>&1
      # Without a window manager, unmanaged windows hide and close without a 2 s wait.
      wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
      wineserver -w
    )
  fi
  zentrope_install_fonts "$prefix" || return 1
  echo "$ZENTROPE_PREFIX_VERSION" >"$marker"
}

# Tahoma, the face of the English settings dialog and of Wine's own dialogs,
# which a fresh prefix lacks: Wine's copy from Debian's fonts-wine, where
# Wine finds it (at the next start of a wine server).
zentrope_install_fonts() {
  local from=/usr/share/wine/fonts name
  for name in tahoma.ttf tahomabd.ttf; do
    if [ ! -f "$from/$name" ]; then
      echo "$from/$name is missing: install fonts-wine (scripts/ensure-deps.sh)" >&2
      return 1
    fi
    cp "$from/$name" "$1/drive_c/windows/Fonts/$name"
  done
}

# Files of a prefix that Wine only reads: its modules, drivers and tables.
ZENTROPE_READ_ONLY_FILES='.*\.\(dll\|exe\|drv\|sys\|vxd\|ocx\|cpl\|acm\|ax\|ds\|tlb\|nls\|msstyles\)'

# Copies the cached prefix to $1 so a run never changes the cache. The files
# Wine only reads are hard links into the cache (copying all 590 MB costs
# about 0.4 s of CPU, every test session); the registry and everything else
# a program may write in place are copies. Plain copies when the cache is not
# current, since Wine would then rewrite its modules.
zentrope_copy_prefix() {
  local cache
  zentrope_ensure_prefix
  cache=$(zentrope_cached_prefix)
  rm -rf "$1"
  # Hard links also need one file system; elsewhere everything is copied.
  if zentrope_prefix_is_current && mkdir -p "$1" && cp -al "$cache/." "$1/" 2>/dev/null; then
    (cd "$cache" && find . -type f ! -regex "$ZENTROPE_READ_ONLY_FILES" -print0 |
       xargs -0 cp -a --parents --remove-destination -t "$1")
    return
  fi
  rm -rf "$1"
  cp -a "$cache" "$1"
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

# Builds the stand-in 32-bit libXinerama.so.1 into folder $1: Wine learns
# the monitors from Xinerama, and Xvfb shows one head per screen.
zentrope_build_xinerama_stand_in() {
  local source
  source=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tests/harness" && pwd)/xinerama_stand_in.c
  mkdir -p "$1"
  gcc -m32 -shared -fPIC -nostdlib -fno-builtin -O2 -o "$1/libXinerama.so.1" "$source" \
    /usr/lib/i386-linux-gnu/libc.so.6
}

# Starts a session in folder $1: a virtual display of size $3 (default
# 1024x768x24) and a warm wine server, on a private copy of the cached prefix
# with a HOME of its own in $1 ($2 = private), or on the cached prefix itself
# with the caller's HOME ($2 = cached). Exports the session's variables and
# writes them to $1/env for later processes to source. With ZENTROPE_MONITORS
# set (heads as WIDTHxHEIGHT+X+Y,... on the display, the first the primary;
# see tests/harness/xinerama_stand_in.c) the session's Wine sees those
# monitors.
zentrope_start_session() {
  local dir=$1 prefix=$2 size=${3:-1024x768x24} pid num name names
  zentrope_stop_session "$dir"
  mkdir -p "$dir"
  case $prefix in
    private)
      zentrope_copy_prefix "$dir/prefix"
      mkdir -p "$dir/home"
      export WINEPREFIX=$dir/prefix HOME=$dir/home
      ;;
    cached)
      zentrope_ensure_prefix
      export WINEPREFIX
      WINEPREFIX=$(zentrope_cached_prefix)
      ;;
    *)
      echo "zentrope_start_session: prefix is private or cached, not '$prefix'" >&2
      return 2
      ;;
  esac
  read -r pid num < <(zentrope_start_xvfb "$size") || return 1
  echo "$pid" >"$dir/xvfb.pid"
  export DISPLAY=:$num
  zentrope_export_wine_settings
  names="DISPLAY WINEPREFIX HOME WINEDLLOVERRIDES WINEDEBUG"
  if [ -n "${ZENTROPE_MONITORS:-}" ]; then
    # Before the wine server starts: Wine's desktop process reads the heads.
    zentrope_build_xinerama_stand_in "$dir/xinerama" || return 1
    export ZENTROPE_MONITORS LD_LIBRARY_PATH=$dir/xinerama${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}
    names="$names ZENTROPE_MONITORS LD_LIBRARY_PATH"
  fi
  for name in $names; do
    echo "export $name=\"${!name}\""
  done >"$dir/env"
  zentrope_start_wineserver
}

# Ends the session in folder $1 (its wine server, then its display); safe for
# a session that never started or has already ended.
zentrope_stop_session() {
  local dir=$1 pid
  if [ -f "$dir/env" ]; then
    # shellcheck disable=SC1091
    (. "$dir/env" && wineserver -k 2>/dev/null) || true
  fi
  if [ -f "$dir/xvfb.pid" ]; then
    pid=$(cat "$dir/xvfb.pid")
    # Only our Xvfb: after a crash the number may belong to another process.
    if [[ $(tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline") == Xvfb* ]]; then
      kill "$pid" 2>/dev/null || true
    fi
  fi
  rm -f "$dir/env" "$dir/xvfb.pid"
}
