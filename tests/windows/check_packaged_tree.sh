#!/usr/bin/env bash
# The game's folder as the zip unpacks it: every library that a program or library in it imports lies beside it
# or is part of Windows (as Wine provides it); quarvex.exe is a windowed program, stripped, without a link time
# stamp, carrying its icon in every size and its version details with the build's version.
# Usage: check_packaged_tree.sh GAME_FOLDER WINE_RUN VERSION ICON_SIZE_COUNT
set -euo pipefail

folder=${1:?usage: $0 GAME_FOLDER WINE_RUN VERSION ICON_SIZE_COUNT}
wine_run=${2:?}
version=${3:?}
icon_sizes=${4:?}
objdump=x86_64-w64-mingw32-objdump
windres=x86_64-w64-mingw32-windres
system32="$("$wine_run" --ready)/drive_c/windows/system32"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Windows names libraries without regard to case.
lower() { tr '[:upper:]' '[:lower:]'; }
shipped=$(find "$folder" -iname '*.dll' -printf '%f\n' | lower | sort -u)
missing=()
while IFS= read -r binary; do
  while IFS= read -r dll; do
    dll=$(lower <<<"$dll")
    grep -qxF "$dll" <<<"$shipped" && continue
    # Windows resolves its API sets itself, with no file of that name.
    [[ "$dll" != api-ms-win-* ]] || continue
    # Part of Windows: Wine has it, and it is none of the compiler's or Qt's, which Wine does not provide.
    if [ -f "$system32/$dll" ] && [[ "$dll" != lib* ]] && [[ "$dll" != qt6* ]]; then continue; fi
    missing+=("${binary#"$folder"/} needs $dll")
  done < <("$objdump" -p "$binary" | sed -n 's/^\tDLL Name: //p')
done < <(find "$folder" -iname '*.exe' -o -iname '*.dll')
[ ${#missing[@]} -eq 0 ] || fail "libraries missing from the game's folder: ${missing[*]}"
echo "every imported library is beside the game or part of Windows"

headers=$("$objdump" -p "$folder/quarvex.exe")
grep -q $'^Subsystem\t\t00000002' <<<"$headers" || fail "quarvex.exe is not a windowed (GUI) program"
grep -q $'^Time/Date\t\tThu Jan  1 00:00:00 1970' <<<"$headers" || fail "quarvex.exe carries a link time stamp"
"$objdump" -t "$folder/quarvex.exe" | grep -q 'no symbols' || fail "quarvex.exe is not stripped"
if "$objdump" -h "$folder/quarvex.exe" | grep -q '\.debug'; then fail "quarvex.exe carries debug sections"; fi
echo "quarvex.exe is a windowed program, stripped, without a time stamp"

resources=$("$windres" -i "$folder/quarvex.exe" -O rc)
grep -q "VALUE \"ProductVersion\", \"$version\"" <<<"$resources" || fail "the version details do not carry $version"
grep -q 'VALUE "ProductName", "Quarvex"' <<<"$resources" || fail "the version details do not name Quarvex"
grep -q 'VALUE "LegalCopyright", "Copyright' <<<"$resources" || fail "the version details carry no copyright"
icons=$(grep -c '/\* RT_ICON \*/' <<<"$resources" || true)
[ "$icons" -eq "$icon_sizes" ] || fail "quarvex.exe holds $icons icon pictures, not $icon_sizes"
echo "PASS: the game's folder is complete and quarvex.exe carries its icon ($icons sizes) and version $version"
