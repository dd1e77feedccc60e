#!/usr/bin/env bash
# windows_test.sh CHECK WINDOWS_BUILD SOURCE_DIR VERSION
# One check of the Windows build under Wine, in the Wine prefix and on the X server that
# scripts/windows-test sets up (scripts/wine-session) and ctest runs it in. With MARVESTO_PICTURES
# naming a folder, the checks that show a window save its picture there.
set -euo pipefail

check=$1 win=$2 source=$3 version=$4
: "${WINEPREFIX:?run the Windows tests through scripts/windows-test}"

work=$(mktemp -d)
started=()
cleanup() {
  local pid
  for pid in "${started[@]}"; do end_program "$pid"; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
pass() { echo "ok: $*"; }

# What package-windows wrote for these checks (the package check makes it).
packages=$win/windows-test-packages
next=$(awk -F. '{ printf "%d.%d.%d", $1, $2, $3 + 1 }' <<<"$version")
name=marvesto-$version-windows-x64
zip=$packages/dist/$name.zip
msi=$packages/dist/$name.msi
next_msi=$packages/next/marvesto-$next-windows-x64.msi
source_zip=$packages/dist/marvesto-$version-source.zip

# A Windows program started in the background, its output in a log; ended when the check ends.
start_program() { # log folder program args...
  local log=$1 folder=$2
  shift 2
  # exec: the pid is Wine's own process, so that ending it ends the program.
  (cd "$folder" && exec wine "$@" >"$log" 2>&1) &
  started+=($!)
}
end_program() { # pid: ended and waited for
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.2; done
  kill -KILL "$1" 2>/dev/null || true
}

# Without a window manager the X window is the client area.
wine_gui_window() { # name: the first such window, or nothing after a minute
  { timeout 60 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null || true; } | head -1
}
windows_named() { # name: how many are shown
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l
}
wait_windows() { # name count
  for _ in $(seq 100); do [ "$(windows_named "$1")" -eq "$2" ] && return 0; sleep 0.2; done
  return 1
}
click() { # window x y
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 1
}
picture() { # window file
  [ -z "${MARVESTO_PICTURES:-}" ] || import -window "$1" "$MARVESTO_PICTURES/$2"
}

wine_path() { winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')" | sed 's|/$||'; }
reg_add() { # wine reg add's arguments, its words with a failure
  wine reg add "$@" /f >"$work/reg.log" 2>&1 || fail "wine reg add $*: $(tr -d '\r' <"$work/reg.log")"
}

# Every DLL named must be one Windows itself has; api-ms-win-* are API sets, names Windows
# resolves to its own libraries.
check_imports() {
  local exe dlls dll foreign
  for exe in marvesto.exe marvesto-cli.exe; do
    dlls=$(x86_64-w64-mingw32-objdump -p "$win/$exe" | sed -n 's/^\s*DLL Name: //p' | sort -f -u)
    [ -n "$dlls" ] || fail "$exe: objdump found no imports"
    foreign=
    for dll in $dlls; do
      [[ "${dll,,}" == api-ms-win-* ]] || [ -e "$WINEPREFIX/drive_c/windows/system32/${dll,,}" ] || foreign="$foreign $dll"
    done
    [ -z "$foreign" ] || fail "$exe imports$foreign"
    pass "$exe imports only system DLLs: $(tr "\n" " " <<<"$dlls")"
  done
}

# The icon Explorer, the taskbar and the Start menu pick from: every size Windows asks for from
# 100 % to 250 %, 20 and 40 pixels included.
check_icons() {
  local exe sizes
  for exe in marvesto.exe marvesto-cli.exe; do
    wrestool -x -t 14 "$win/$exe" >"$work/icon.ico" || fail "$exe: wrestool found no icon"
    sizes=$(icotool -l "$work/icon.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | tr '\n' ' ')
    [ "$sizes" = "16 20 24 32 40 48 64 256 " ] || fail "$exe's icon sizes: $sizes"
    pass "$exe's icon: $sizes"
  done
}

# The windows at a scale, as Windows' display setting (LogPixels) gives it to each program started
# after it is set: nothing cut off. ctest runs every check that shows a window one at a time.
check_scale() { # dpi
  local dpi=$1 percent=$(($1 * 100 / 96)) status=0
  reg_add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi"
  (cd "$win" && MARVESTO_SCALE=$percent MARVESTO_PICTURES=${MARVESTO_PICTURES:+$(winepath -w "$MARVESTO_PICTURES")} \
    wine tst_windows_scaling.exe -o "$(winepath -w "$work/scaling.txt"),txt" >"$work/wine.log" 2>&1) || status=$?
  wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 || true
  if [ $status -ne 0 ]; then
    tr -d '\r' <"$work/scaling.txt" >&2 || cat "$work/wine.log" >&2
    fail "at $percent %: tst_windows_scaling.exe ended with $status"
  fi
  pass "the main window, the divider dialog and the model window at $percent %: nothing cut off"
}

# A console: the program writes UTF-16 to it, so Russian comes out whatever its code page, and
# leaves the code page as it found it for the programs that follow in the same cmd.exe.
check_console() {
  local cli
  cli=$(winepath -w "$win/marvesto-cli.exe")
  printf '%s\r\n' '@echo off' 'chcp 866 >nul' "\"$cli\" text --voltage 50" "\"$cli\" --lang en text --voltage 50" chcp \
    >"$work/console.bat"
  # script: a pseudo-terminal, so that Wine gives cmd.exe a console of its own.
  script -qec "wine cmd /c '$(winepath -w "$work/console.bat")'" /dev/null >"$work/console" 2>&1 ||
    fail "the console's cmd.exe ended with $?: $(head -c 400 "$work/console")"
  tr -d '\r' <"$work/console" | sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' >"$work/console.txt"
  grep -q '^Даны приблизительные номиналы!$' "$work/console.txt" && grep -q ': 866$' "$work/console.txt" &&
    grep -q '^The values are approximate!$' "$work/console.txt" ||
    fail "the console showed: $(head -c 600 "$work/console.txt")"
  pass "Russian on a console in code page 866, left as it was; English with --lang en"
}

# marvesto.exe as a user meets what only the system shows it: a file named on its command line,
# the real file dialog, the system's question before a file is replaced, the browser for a link,
# and its settings in the registry. The positions are of the controls in the window's layout at
# 100 %; tst_windows_smoke checks the caption, size and the worked example itself.
expected=$'00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00 \n00 64 02 EE 00 05 00 05'
copied_text() { xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true; }
# Right after a modal dialog has closed, the window now and then ignores a click under load (seen:
# the pointer over the window, no text copied; the window still disabled is the likely cause, which
# X does not show). So the click is made again, up to five times, each time said on the output.
copy_block() { # window: "Скопировать в буфер" into an emptied clipboard, the text it put there
  # xclip stays to serve the emptied clipboard until the program takes it: not on ctest's output.
  printf '' | xclip -selection clipboard >/dev/null 2>&1
  local try
  for try in 1 2 3 4 5; do
    [ $try -eq 1 ] || echo "window check: no text copied 2 s after the click; clicking again ($try of 5)"
    click "$1" 168 428
    for _ in $(seq 10); do
      copied=$(copied_text)
      [ -z "$copied" ] || return 0
      sleep 0.2
    done
  done
  return 1
}
check_window() {
  # Links go to a recorder instead of a browser.
  printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s/opened"\n' "$work" >"$work/browser"
  chmod +x "$work/browser"
  reg_add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$work/browser"

  # Started with a saved text of the worked example, as "Открыть с помощью" starts it.
  printf '%s\r\n' "${expected%%$'\n'*}" "${expected#*$'\n'}" >"$work/block50.txt"
  start_program "$work/marvesto.log" "$work" "$win/marvesto.exe" block50.txt
  local form
  form=$(wine_gui_window "^Расчёт параметров")
  [ -n "$form" ] || fail "marvesto.exe showed no window within a minute: $(cat "$work/marvesto.log")"
  copy_block "$form" && [ "$copied" = "$expected" ] || fail "loaded from the command line, it copied: $copied"
  pass "marvesto.exe FILE loads the file"
  picture "$form" windows.png

  click "$form" 56 428 # "Сохранить"
  # The dialog is the second window shown.
  for _ in $(seq 100); do [ "$(xdotool search --onlyvisible --name . 2>/dev/null | wc -l)" -ge 2 ] && break; sleep 0.2; done
  sleep 1
  local saved="$work/saved block"
  xdotool type --delay 30 "Z:${saved//\//\\}"
  xdotool key Return
  for _ in $(seq 50); do [ -s "$saved" ] && break; sleep 0.2; done
  [ "$(od -An -c "$saved" 2>/dev/null | tr -s ' \n' ' ')" = "$(printf '%s\r\n%s\r\n' \
    '00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00 ' '00 64 02 EE 00 05 00 05' | od -An -c | tr -s ' \n' ' ')" ] ||
    fail "\"Сохранить\" through the file dialog wrote: $(od -c "$saved" 2>&1 | head -5)"
  pass "\"Сохранить\" wrote the two lines"

  # Replacing a file: the system's dialog, opening in the folder last used, asks alone. "Нет"
  # leaves the dialog, whose Cancel leaves the window answering; "Да" writes the file.
  click "$form" 415 18 # the "Скачать" tab
  printf old >"$work/eeprom.hex"
  local answer
  for answer in n Return; do
    click "$form" 105 113 # "Сохранить EEPROM (.hex)…", proposing eeprom.hex
    wait_windows "Сохранить EEPROM" 1 || fail "no EEPROM save dialog"
    sleep 1
    xdotool key Return
    wait_windows "Сохранить EEPROM" 2 || fail "replacing eeprom.hex: no question"
    xdotool key "$answer"
    if [ "$answer" = n ]; then
      wait_windows "Сохранить EEPROM" 1 && xdotool key Escape
      wait_windows "Сохранить EEPROM" 0 && [ "$(cat "$work/eeprom.hex")" = old ] &&
        copy_block "$form" && [ "$copied" = "$expected" ] ||
        fail "after \"Нет\": $(windows_named "Сохранить EEPROM") dialogs, file $(head -c 20 "$work/eeprom.hex"), copied $copied"
      pass "\"Нет\" to replacing a file: the file kept, the window answering"
    else
      for _ in $(seq 100); do cmp -s "$work/eeprom.hex" "$win/tests/fixtures/eeprom_worked.hex" && break; sleep 0.2; done
      cmp -s "$work/eeprom.hex" "$win/tests/fixtures/eeprom_worked.hex" && wait_windows "Сохранить EEPROM" 0 &&
        copy_block "$form" && [ "$copied" = "$expected" ] ||
        fail "after \"Да\": $(windows_named "Сохранить EEPROM") windows, file $(head -c 20 "$work/eeprom.hex"), copied $copied"
      pass "\"Да\" to replacing a file: written after one question, the window answering"
    fi
  done

  # The folder is kept under the program's own name; Qt's shared key is left as it was: none.
  wine reg query 'HKCU\Software\Marvesto\Marvesto\FileDialog' /v lastFolder 2>/dev/null | tr -d '\r' |
    grep -qi "lastFolder.*$(basename "$work")\$" && ! wine reg query 'HKCU\Software\QtProject' >/dev/null 2>&1 ||
    fail "registry: $(wine reg query 'HKCU\Software' 2>&1 | tr -d '\r' | tr '\n' ' ')"
  pass "the folder last used kept under Marvesto's own key, none under QtProject"

  click "$form" 505 14 # "О программе"
  local about
  about=$(wine_gui_window "^About$")
  [ -n "$about" ] || fail "no About box"
  click "$about" 175 158 # the maker's site
  for _ in $(seq 50); do [ -s "$work/opened" ] && break; sleep 0.2; done
  grep -qx 'https://marvesto.example/\?' "$work/opened" 2>/dev/null || fail "the browser got: $(cat "$work/opened" 2>/dev/null)"
  pass "the link opens in the browser"
}

# The downloads for these checks, and the next version's from the same files (only its number
# is new, in the package and its texts).
check_package() {
  rm -rf "$packages"
  "$source/scripts/package-windows" "$win" "$packages/dist" >"$work/package.log" 2>&1 ||
    { cat "$work/package.log"; fail "package-windows"; }
  "$source/scripts/package-windows" "$win" "$packages/next" "$next" >"$work/package.log" 2>&1 ||
    { cat "$work/package.log"; fail "package-windows for $next"; }
  pass "packaged $version and $next"
}

# The download: checksums that check, one folder, texts a Windows editor reads right, the source
# where the texts say it is.
check_zip() {
  local sums names text base bad_texts= sources
  sums=$(cut -d' ' -f3 "$packages/dist/SHA256SUMS" | tr '\n' ' ')
  [ "$sums" = "${zip##*/} ${msi##*/} ${source_zip##*/} " ] || fail "SHA256SUMS names: $sums"
  (cd "$packages/dist" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not check"
  pass "SHA256SUMS: $sums"

  names=$(LC_ALL=C.UTF-8 unzip -Z1 "$zip") || fail "unzip -Z1 $zip"
  if grep -v "^$name/" <<<"$names"; then fail "the zip holds these beside its folder $name/"; fi
  LC_ALL=C.UTF-8 unzip -q "$zip" -d "$work/unzipped" || fail "unzip $zip"
  pass "the zip holds one folder, $name/"

  local files=$work/unzipped/$name
  for base in marvesto.exe marvesto-cli.exe ПРОЧТИ.txt README.txt LICENSE.txt THIRD-PARTY.txt; do
    [ -f "$files/$base" ] || fail "$name/$base is not in the zip"
  done
  while IFS= read -r -d '' text; do
    base=${text#"$files/"}
    grep -q $'[^\r]$\|^$' "$text" && bad_texts="$bad_texts $base(LF)"
    case $base in
    ПРОЧТИ.txt | README.txt) [ "$(head -c 3 "$text" | od -An -tx1 | tr -d ' ')" = efbbbf ] || bad_texts="$bad_texts $base(BOM)" ;;
    esac
  done < <(find "$files" -name '*.txt' -print0)
  [ -z "$bad_texts" ] || fail "texts:$bad_texts"
  pass "every text in the zip ends its lines with CR LF, the guides start with a BOM"

  for base in THIRD-PARTY.txt ПРОЧТИ.txt README.txt; do
    grep -q "marvesto-$version-source.zip" "$files/$base" || fail "$base does not name marvesto-$version-source.zip"
  done
  if grep -rl --include='*.txt' 'marvesto\.example' "$files"; then fail "these texts name marvesto.example"; fi
  sources=$(unzip -Z1 "$source_zip") || fail "unzip -Z1 $source_zip"
  grep -qx "marvesto-$version/LICENSE" <<<"$sources" && grep -qx "marvesto-$version/scripts/package-windows" <<<"$sources" ||
    fail "the source zip lacks the licence or the packaging: $(unzip -l "$source_zip" 2>&1 | tail -1)"
  pass "the source is marvesto-$version-source.zip, with the licence, as the texts say"
}

# The settings key the guides name is the one the window wrote (the window check's).
check_settings_key() {
  local guides=$work/guides key
  LC_ALL=C.UTF-8 unzip -q "$zip" "$name/ПРОЧТИ.txt" "$name/README.txt" -d "$guides" || fail "unzip the guides"
  key=$(tr -d '\r' <"$guides/$name/ПРОЧТИ.txt" | grep -o -m1 'HKEY_CURRENT_USER\\Software\\[^ ]*' || true)
  [ -n "$key" ] || fail "ПРОЧТИ.txt names no settings key"
  grep -qF "$key" "$guides/$name/README.txt" || fail "README.txt does not name $key"
  wine reg query "$key" /s 2>/dev/null | tr -d '\r' | grep -xF "$key\\FileDialog" >/dev/null ||
    fail "the guides name $key; the registry: $(wine reg query 'HKCU\Software\Marvesto' /s 2>&1 | tr -d '\r' | grep ^HKEY | tr '\n' ' ')"
  pass "the guides name the window's settings key as the registry shows it: $key"
}

# The installer, for a user without administrator rights. Every msiexec keeps its verbose log,
# shown when it fails.
run_msiexec() { # what log arguments...
  local what=$1 log=$2 status=0
  shift 2
  timeout 300 wine msiexec "$@" /qn /l*v "$(winepath -w "$log")" || status=$?
  [ $status -eq 0 ] && return 0
  echo "msiexec $* ended with $status$([ $status -eq 124 ] && echo ', stopped after 5 minutes'); its log's end:" >&2
  if [ "$(head -c 2 "$log" 2>/dev/null | od -An -tx1 | tr -d ' ')" = fffe ]; then
    iconv -f UTF-16 -t UTF-8 "$log" | tr -d '\r' | tail -40 >&2
  else
    tr -d '\r' <"$log" 2>/dev/null | tail -40 >&2 || echo "(no log written)" >&2
  fi
  fail "$what"
}
folder() { echo "$(wine_path LOCALAPPDATA)/Programs/Marvesto"; }
shortcut() { echo "$(wine_path APPDATA)/Microsoft/Windows/Start Menu/Programs/Marvesto.lnk"; }
same_file() { [ "$(realpath -m "$1")" = "$(realpath -m "$2")" ]; }
is_icon() { [ "$(head -c 4 "$(winepath -u "$1")" 2>/dev/null | od -An -tx1 | tr -d ' ')" = 00000100 ]; }
# The icons Windows Installer keeps for the Start menu and "Programs and Features".
cached_icons() { find "$(wine_path APPDATA)/Microsoft/Installer" -name marvesto.ico 2>/dev/null || true; }
# The uninstall entry named Marvesto: its key, then "name=value" a line.
uninstall_entry() {
  local root
  for root in HKCU HKLM; do
    wine reg query "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s 2>/dev/null || true
  done | tr -d '\r' | awk '
    /^HKEY/ { key = $0; next }
    /^    [^ ]/ {
      line = substr($0, 5); name = line; sub(/    .*/, "", name)
      value = line; sub(/^[^ ]*( [^ ]+)*    REG_[A-Z_]*    ?/, "", value)
      values[key] = values[key] name "=" value "\n"
      if (name == "DisplayName" && value == "Marvesto") found[key] = 1
    }
    END { for (k in found) printf "%s\n%s", k, values[k] }'
}
entry_value() { sed -n "s/^$1=//p" <<<"$entry"; }

# Installed silently into the user's programs: the zip's files, nothing else.
check_msi_install() {
  run_msiexec "msiexec /i ${msi##*/}" "$work/install.log" /i "$(winepath -w "$msi")"
  local installed
  installed=$(folder)
  diff <(LC_ALL=C.UTF-8 unzip -Z1 "$zip" | grep -v '/$' | sed "s|^$name/||" | LC_ALL=C sort) \
    <(cd "$installed" 2>/dev/null && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >&2 ||
    fail "the installed files against the zip's (< zip, > installed)"
  pass "installed into $(winepath -w "$installed"): the zip's $(LC_ALL=C.UTF-8 unzip -Z1 "$zip" | grep -vc '/$') files"
}

# Started from the Start menu's place, as a user would.
check_msi_starts() {
  local installed form
  installed=$(folder)
  start_program "$work/marvesto.log" "$installed" "$installed/marvesto.exe"
  form=$(wine_gui_window "^Расчёт параметров")
  [ -n "$form" ] || fail "the installed marvesto.exe showed no window within a minute: $(cat "$work/marvesto.log")"
  picture "$form" windows-installed.png
  pass "the installed marvesto.exe shows its window: $(xdotool getwindowname "$form")"
}

# The Start menu's shortcut: target, folder and icon, from its file.
check_msi_shortcut() {
  local file link target icon installed
  file=$(shortcut)
  installed=$(folder)
  [ -f "$file" ] || fail "no shortcut at $file"
  link=$(python3 "$source/tests/windows/read_shortcut.py" "$file") || fail "read_shortcut.py $file"
  sed 's/^/  shortcut: /' <<<"$link"
  target=$(sed -n 's/^TargetPath=//p' <<<"$link")
  icon=$(sed -n 's/^IconLocation=//p' <<<"$link")
  icon=${icon%,*}
  [ -n "$target" ] && same_file "$(winepath -u "$target")" "$installed/marvesto.exe" || fail "the shortcut's target: $target"
  same_file "$(winepath -u "$(sed -n 's/^WorkingDirectory=//p' <<<"$link")")" "$installed" || fail "the shortcut's folder"
  [ -n "$icon" ] && is_icon "$icon" || fail "the shortcut's icon $icon is no icon"
  pass "Start menu: \"Marvesto\" starts the installed marvesto.exe in its folder, with the icon"
}

# "Programs and Features": the uninstall entry and what Windows Installer reports of the product.
check_msi_entry() {
  local product product_icon
  entry=$(uninstall_entry)
  grep -E '^(HKEY|DisplayName|DisplayVersion|Publisher|UninstallString)' <<<"$entry" | sed 's/^/  uninstall: /' || true
  product=$({ wine cscript //nologo "$(winepath -w "$source/tests/windows/product.js")" 2>"$work/cscript.log" || true; } | tr -d '\r')
  sed 's/^/  installer: /' <<<"$product"
  [ "$(grep -c '^HKEY' <<<"$entry")" -eq 1 ] || fail "not one uninstall entry named Marvesto: $entry"
  [ "$(entry_value DisplayVersion)" = "$version" ] && [ "$(entry_value Publisher)" = Marvesto ] ||
    fail "the uninstall entry: $entry"
  grep -qx "VersionString=$version" <<<"$product" && grep -qx "Publisher=Marvesto" <<<"$product" ||
    fail "Windows Installer reports: $product $(tr -d '\r' <"$work/cscript.log")"
  product_icon=$(sed -n 's/^ProductIcon=//p' <<<"$product")
  [ -n "$product_icon" ] && is_icon "$product_icon" || fail "the product's icon $product_icon is no icon"
  pass "\"Programs and Features\": Marvesto $version by Marvesto, with the icon"
}

# The next version over it: one entry, its version, its files.
check_msi_upgrade() {
  run_msiexec "msiexec /i ${next_msi##*/} over $version" "$work/upgrade.log" /i "$(winepath -w "$next_msi")"
  local installed
  installed=$(folder)
  entry=$(uninstall_entry)
  [ "$(grep -c '^HKEY' <<<"$entry")" -eq 1 ] && [ "$(entry_value DisplayVersion)" = "$next" ] ||
    fail "after installing $next: $entry"
  [ "$(cached_icons | wc -l)" -eq 1 ] || fail "the installer's cached icons: $(cached_icons)"
  head -1 "$installed/README.txt" 2>/dev/null | grep -q "Marvesto $next for Windows" && [ -f "$installed/marvesto.exe" ] ||
    fail "the installed README.txt begins: $(head -1 "$installed/README.txt" 2>&1)"
  pass "$next installed over $version replaces it"
}

# Removal: every file, the shortcut, the cached icon and the entry gone; the window's settings kept.
check_msi_removal() {
  run_msiexec "msiexec /x ${next_msi##*/}" "$work/removal.log" /x "$(winepath -w "$next_msi")"
  local installed file
  installed=$(folder)
  file=$(shortcut)
  [ ! -e "$installed" ] || fail "left after removal: $(find "$installed" | head -5)"
  [ ! -e "$file" ] || fail "the shortcut is left after removal"
  [ -z "$(uninstall_entry)" ] || fail "the uninstall entry is left: $(uninstall_entry | head -1)"
  [ -z "$(cached_icons)" ] || fail "the cached icon is left: $(cached_icons)"
  ! wine reg query 'HKCU\Software\Marvesto\Installer' >/dev/null 2>&1 || fail "HKCU\\Software\\Marvesto\\Installer is left"
  wine reg query 'HKCU\Software\Marvesto\Marvesto\FileDialog' /v lastFolder >/dev/null 2>&1 ||
    fail "removal took the window's settings: $(wine reg query 'HKCU\Software\Marvesto' /s 2>&1 | tr -d '\r')"
  pass "removed: the folder, the shortcut, the icon and the entry gone, the window's settings kept"
}

case $check in
imports) check_imports ;;
icons) check_icons ;;
scale-120 | scale-144 | scale-168) check_scale "${check#scale-}" ;;
console) check_console ;;
window) check_window ;;
package) check_package ;;
zip) check_zip ;;
settings-key) check_settings_key ;;
msi-install) check_msi_install ;;
msi-starts) check_msi_starts ;;
msi-shortcut) check_msi_shortcut ;;
msi-entry) check_msi_entry ;;
msi-upgrade) check_msi_upgrade ;;
msi-removal) check_msi_removal ;;
*) fail "unknown check $check" ;;
esac
