#!/usr/bin/env bash
# install_test.sh CHECK BUILD_DIR VERSION APP_ID WITH_CLI WITH_MAN_PAGE
# Installs the build into a scratch DESTDIR with prefix /usr, as a distribution would, and runs
# one check on the result: files, validators, package, manual or starts.
set -euo pipefail

check=$1 build=$2 version=$3 app_id=$4 with_cli=$5 with_man=$6

work=$(mktemp -d)
pids=()
cleanup() {
  [ ${#pids[@]} -eq 0 ] || kill "${pids[@]}" 2>/dev/null || true
  wait
  rm -rf "$work"
}
trap cleanup EXIT
root=$work/root

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" || {
  cat "$work/install.log"
  fail "cmake --install"
}

sizes=(16 32 48 64 128 256)
expected_files() {
  echo usr/bin/marvesto
  [ "$with_cli" = 1 ] && echo usr/bin/marvesto-cli
  echo usr/share/applications/marvesto.desktop
  echo usr/share/doc/marvesto/copyright
  for s in "${sizes[@]}"; do echo "usr/share/icons/hicolor/${s}x$s/apps/marvesto.png"; done
  echo usr/share/icons/hicolor/scalable/apps/marvesto.svg
  echo usr/share/man/man1/marvesto.1.gz
  [ "$with_man" = 1 ] && echo usr/share/man/man1/marvesto-cli.1.gz
  echo "usr/share/metainfo/$app_id.metainfo.xml"
}

# Exactly these files: a test or benchmark program that gets installed is a fault too.
same_list() { # what, actual-list-file
  expected_files | LC_ALL=C sort >"$work/expected"
  if ! diff -u "$work/expected" "$2"; then fail "$1 differs from the expected files (- expected, + found)"; fi
}

check_files() {
  (cd "$root" && find . -type f -o -type l) | sed 's|^\./||' | LC_ALL=C sort >"$work/found"
  same_list "the installed tree" "$work/found"

  for s in "${sizes[@]}"; do
    local png=$root/usr/share/icons/hicolor/${s}x$s/apps/marvesto.png
    file -b "$png" | grep -q "^PNG image data, $s x $s," || fail "$png: $(file -b "$png")"
  done
  file -b "$root/usr/share/icons/hicolor/scalable/apps/marvesto.svg" | grep -q SVG || fail "the scalable icon is no SVG"

  local bin
  for bin in marvesto $([ "$with_cli" = 1 ] && echo marvesto-cli); do
    [ -x "$root/usr/bin/$bin" ] || fail "usr/bin/$bin is not executable"
    # An installed program takes the system's libraries, never ones from the build folder.
    if readelf -d "$root/usr/bin/$bin" | grep -E 'R(UN)?PATH'; then
      fail "usr/bin/$bin keeps a library search path of its own"
    fi
  done
  local man
  for man in "$root"/usr/share/man/man1/*.1.gz; do
    gzip -t "$man" || fail "$man is no valid gzip file"
    zcat "$man" | grep -q '^\.TH ' || fail "$man holds no .TH header"
  done
  echo "installed files as expected:"
  sed 's/^/  /' "$work/found"
}

check_validators() {
  local desktop=$root/usr/share/applications/marvesto.desktop
  local metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
  echo "desktop-file-validate $desktop"
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
  echo "appstreamcli validate --no-net $metainfo"
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
  # The tree check also matches the metainfo to its desktop entry and icon.
  echo "appstreamcli validate-tree --no-net $root"
  appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
  grep -q "<release version=\"$version\" date=" "$metainfo" ||
    fail "the metainfo has no release entry for $version"
}

check_package() {
  cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" || {
    cat "$work/cpack.log"
    fail cpack
  }
  local deb
  deb=$(find "$work/pkg" -maxdepth 1 -name 'marvesto_*.deb')
  if [ -z "$deb" ] || [ "$(echo "$deb" | wc -l)" != 1 ]; then fail "cpack made no single marvesto_*.deb: $deb"; fi
  echo "$(basename "$deb"):"
  dpkg-deb -c "$deb" | tee "$work/contents"
  # Regular files and links only, as paths below the package's root.
  awk '$1 ~ /^[-l]/ { print $6 }' "$work/contents" | sed 's|^\./||' | LC_ALL=C sort >"$work/found"
  same_list "the package" "$work/found"

  local field want
  for field in Package:marvesto Version:"$version" Section:electronics; do
    want=${field#*:}
    [ "$(dpkg-deb -f "$deb" "${field%%:*}")" = "$want" ] || fail "${field%%:*} is not $want"
  done
  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  # From dpkg-shlibdeps (the libraries linked) and the plugin package Qt needs to open a window.
  local names
  names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
  for want in libc6 libstdc++6 libqt6core6 libqt6widgets6 libqt6svg6 qt6-qpa-plugins qt6-translations-l10n; do
    grep -qxF "$want" <<<"$names" || fail "Depends lacks $want"
  done
}

# Every installed manual page renders without a warning and carries this version and the date of
# the release the metainfo announces.
check_manual() {
  local date man warnings
  date=$(sed -n "s/.*<release version=\"$version\" date=\"\([0-9-]*\)\".*/\1/p" \
    "$root/usr/share/metainfo/$app_id.metainfo.xml")
  [ -n "$date" ] || fail "the metainfo has no release date for $version"
  for man in "$root"/usr/share/man/man1/*.1.gz; do
    echo "$(basename "$man"): $(zcat "$man" | grep '^\.TH ')"
    warnings=$(MANWIDTH=80 man --warnings -l "$man" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$man renders with warnings: $warnings"
    zcat "$man" | grep -q "^\.TH [A-Z-]* 1 $date \"Marvesto $version\" " ||
      fail "$man is not dated $date for Marvesto $version"
  done
}

# Starts the installed program on a virtual screen and waits for its main window to be mapped.
check_starts() {
  local program=$root/usr/bin/marvesto
  # shellcheck source=SCRIPTDIR/../../scripts/virtual-screen
  . "$(dirname "$0")/../../scripts/virtual-screen"
  start_virtual_screen "$work/xvfb.log" || {
    cat "$work/xvfb.log"
    fail "no virtual screen could be started"
  }
  pids+=("$VIRTUAL_SCREEN_PID")

  "$program" >"$work/out.log" 2>&1 &
  local app=$! win
  pids+=("$app")
  for _ in $(seq 1 100); do
    if ! kill -0 $app 2>/dev/null; then
      cat "$work/out.log"
      echo "Xvfb on $DISPLAY (pid $VIRTUAL_SCREEN_PID, $(kill -0 "$VIRTUAL_SCREEN_PID" 2>/dev/null && echo running ||
        echo gone)) said:"
      cat "$work/xvfb.log"
      fail "$program ended before showing its window"
    fi
    win=$(xwininfo -root -tree | grep -F '("marvesto" "marvesto")' | grep -F 'Расчёт параметров' |
      awk '{print $1}' | head -n1 || true)
    if [ -n "$win" ] && xwininfo -id "$win" | grep -q 'Map State: IsViewable'; then
      xwininfo -id "$win" | sed -n 's/^xwininfo: //p'
      return 0
    fi
    sleep 0.2
  done
  cat "$work/out.log"
  fail "$program showed no main window within 20 s"
}

export LC_ALL=C.UTF-8
case $check in
files) check_files ;;
validators) check_validators ;;
package) check_package ;;
manual) check_manual ;;
starts) check_starts ;;
*) fail "unknown check $check" ;;
esac
