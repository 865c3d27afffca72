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
# The application manifest, as windres prints it (one quoted line of it a line), read back into XML and held to what
# Windows must find in it.
manifest=$(awk '/^1 24 \/\* RT_MANIFEST \*\/$/ { inside = 1; next } inside && /^END$/ { exit }
  inside && /^  "/ { line = substr($0, 4, length($0) - 4); gsub(/""/, "\"", line); sub(/\\n$/, "", line); print line }' \
  <<<"$resources")
[ -n "$manifest" ] || fail "quarvex.exe carries no application manifest"
python3 - "$version" "$manifest" <<'CHECK' || fail "the application manifest is not as Windows must find it"
import sys
import xml.etree.ElementTree as ElementTree

asm1, asm3 = "{urn:schemas-microsoft-com:asm.v1}", "{urn:schemas-microsoft-com:asm.v3}"
compatibility = "{urn:schemas-microsoft-com:compatibility.v1}"
settings_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
settings_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
root = ElementTree.fromstring(sys.argv[2])
identity = root.find(asm1 + "assemblyIdentity")
supported = {os.get("Id") for os in root.iter(compatibility + "supportedOS")}
dependencies = {(a.get("name"), a.get("version")) for a in root.iter(asm1 + "assemblyIdentity") if a is not identity}
found = {
    "version": identity.get("version"),
    "Windows 10 and 11": "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}" in supported,
    "Windows 8.1": "{1f676c76-80e1-4239-95bb-83d0f6d0da78}" in supported,
    "Windows 8": "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}" in supported,
    "Windows 7": "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}" in supported,
    "dpiAwareness": root.findtext(f".//{asm3}windowsSettings/{settings_2016}dpiAwareness"),
    "dpiAware": root.findtext(f".//{asm3}windowsSettings/{settings_2005}dpiAware"),
    "common controls 6": ("Microsoft.Windows.Common-Controls", "6.0.0.0") in dependencies,
    "execution level": root.find(f".//{asm3}requestedExecutionLevel").get("level"),
}
wanted = {
    "version": sys.argv[1] + ".0",
    "Windows 10 and 11": True, "Windows 8.1": True, "Windows 8": True, "Windows 7": True,
    "dpiAwareness": "PerMonitorV2, PerMonitor",
    "dpiAware": "true/pm",
    "common controls 6": True,
    "execution level": "asInvoker",
}
wrong = [f"{key}: {found[key]!r}, not {value!r}" for key, value in wanted.items() if found[key] != value]
print("\n".join(wrong), file=sys.stderr)
sys.exit(1 if wrong else 0)
CHECK
echo "quarvex.exe carries its manifest: Windows 7 to 11, per-monitor DPI awareness, common controls 6, as invoker"
icons=$(grep -c '/\* RT_ICON \*/' <<<"$resources" || true)
[ "$icons" -eq "$icon_sizes" ] || fail "quarvex.exe holds $icons icon pictures, not $icon_sizes"
echo "PASS: the game's folder is complete and quarvex.exe carries its icon ($icons sizes) and version $version"
