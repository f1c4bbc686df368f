#!/usr/bin/env bash
# The Debian package, unpacked with dpkg -x into a scratch root, depends on the packages of the libraries its binary
# links and plays a bot game from there with its own data, out of reach of any build tree.
#   deb_runs.sh PACKAGE_DIR SOURCE_DIR
set -euo pipefail
shopt -s nullglob
packages=("$1"/orvane_*.deb)
source="$2"
(( ${#packages[@]} == 1 )) || { echo "expected one orvane package in $1, found ${#packages[@]}"; exit 1; }
deb="${packages[0]}"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
game="$root/usr/bin/orvane"
status=0

depends="$(dpkg-deb -f "$deb" Depends)"
multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
for library in $(objdump -p "$game" | awk '$1 == "NEEDED" { print $2 }'); do
  owner="$(dpkg -S "*/$multiarch/$library" 2> /dev/null | head -n 1 | cut -d: -f1)"
  [[ -n "$owner" ]] || { echo "no installed package holds $library"; status=1; continue; }
  [[ ", $depends," == *", $owner "* || ", $depends," == *", $owner,"* ]] ||
    { echo "Depends lacks $owner (for $library): $depends"; status=1; }
done
[[ ", $depends," == *", fonts-dejavu-core,"* ]] || { echo "Depends lacks the font: $depends"; status=1; }

cd "$root"
run() { env -u ORVANE_RESOURCES "$game" --headless --autoplay --games 1 --seed 1 --data-dir "$root/data" "$@"; }
output="$(run 2> "$root/stderr")" || { echo "the unpacked game failed:"; cat "$root/stderr"; status=1; }
grep -qE '^\{"game":1,"level":1,"map":"Map0","result":"(Win|Lose)"' <<< "$output" ||
  { echo "no game line in: $output"; status=1; }
grep -qE '^\{"games":1,' <<< "$output" || { echo "no summary line in: $output"; status=1; }

# Without its share/orvane the unpacked game stops and names that folder alone: it cannot have read anything else.
mv "$root/usr/share/orvane" "$root/usr/share/orvane.hidden"
if run > /dev/null 2> "$root/stderr"; then
  echo "the game ran without its resources folder"; status=1
else
  grep -qF "  $root/usr/share/orvane (beside the executable $game): does not exist" "$root/stderr" ||
    { echo "unexpected message:"; cat "$root/stderr"; status=1; }
  if grep -qF "$source" "$root/stderr"; then echo "the unpacked game looked into the checkout:"; cat "$root/stderr"; status=1; fi
fi
exit $status
