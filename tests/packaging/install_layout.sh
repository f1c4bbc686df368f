#!/usr/bin/env bash
# `cmake --install` lays the game out as a Linux desktop expects it, with the whole resources folder and a manual
# page that documents every option of --help.
#   install_layout.sh BUILD_DIR SOURCE_DIR APP_ID
set -euo pipefail
build="$1" source="$2" id="$3"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" > /dev/null

status=0
for file in bin/orvane share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/man/man6/orvane.6.gz \
            share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256,512x512}/apps/$id.png; do
  [[ -f "$prefix/$file" ]] || { echo "not installed: $file"; status=1; }
done
[[ -x "$prefix/bin/orvane" ]] || { echo "bin/orvane is not executable"; status=1; }
diff -r "$source/resources" "$prefix/share/orvane" || { echo "share/orvane differs from resources/"; status=1; }

page="$(MANWIDTH=200 man --warnings -E ascii -l "$prefix/share/man/man6/orvane.6.gz" 2> "$prefix/man-warnings")"
if [[ -s "$prefix/man-warnings" ]]; then
  echo "the manual page renders with warnings:"; cat "$prefix/man-warnings"; status=1
fi
while read -r option argument _; do
  expected="$option"
  [[ "$argument" =~ [A-Z] ]] && expected="$option $argument"
  grep -qF -- "       $expected" <<< "$page" || { echo "the manual page lacks '$expected'"; status=1; }
done < <("$prefix/bin/orvane" --help | grep -E '^  --')
exit $status
