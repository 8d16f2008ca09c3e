# Sourced, with the build folder as argument: the environment every Wine
# program of the cross build runs in. The prefix lives in the build folder;
# the Japanese locale gives Wine the ANSI code page 932. That locale is
# compiled into the build folder too (LOCPATH), since a fresh system has none:
# without it Wine silently falls back to code page 1252. A run that needs a set
# of fonts of its own names a prefix of its own in SORVANE_WINE_PREFIX: Wine
# keeps the fonts that fontconfig listed when the prefix was made.
sorvane_build_dir=$1
export WINEPREFIX="${SORVANE_WINE_PREFIX:-$sorvane_build_dir/wineprefix}"
export WINEDEBUG=-all
export WINEARCH=win64
# No Mono or Gecko installer dialogs while the prefix is created.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset LC_ALL LC_CTYPE LC_MESSAGES LANGUAGE
export LOCPATH="$sorvane_build_dir/locale"
export LANG=ja_JP.UTF-8

# Creates the locale and the prefix unless they exist; several tests starting
# at once create them only once. localedef's warnings give a non-zero status,
# so the compiled locale itself is the test of success. Windows are left
# unmanaged: with no window manager on the display, Wine would otherwise wait
# two seconds for one at every window that closes.
sorvane_wine_prefix() {
  (
    flock 9
    if [ ! -f "$LOCPATH/$LANG/LC_CTYPE" ]; then
      mkdir -p "$LOCPATH"
      LC_ALL=C localedef -i ja_JP -f UTF-8 "$LOCPATH/$LANG" || [ -f "$LOCPATH/$LANG/LC_CTYPE" ]
    fi
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      wineboot -i >/dev/null 2>&1
      wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
      # Debian's Wine does not look in its own font folder; the symbols of the
      # windows' caption buttons come from Marlett, found in the prefix's.
      cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
      wineserver -w
    fi
  ) 9>"$sorvane_build_dir/wineprefix.lock"
}
