#!/usr/bin/env bash
# The desktop's own checkers accept the installed desktop entry and AppStream metainfo. Exits 77 (skipped) when
# neither checker is installed (scripts/setup installs both).
#   desktop_validate.sh BUILD_DIR APP_ID
set -euo pipefail
build="$1" id="$2"
have_desktop=$(command -v desktop-file-validate || true)
have_appstream=$(command -v appstreamcli || true)
if [[ -z "$have_desktop" && -z "$have_appstream" ]]; then
  echo "desktop-file-validate and appstreamcli are not installed"; exit 77
fi
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null

status=0
if [[ -n "$have_desktop" ]]; then
  # It prints hints and errors alike and exits 0 on hints; anything printed is a finding.
  findings="$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1)" || status=1
  [[ -z "$findings" ]] || { echo "$findings"; status=1; }
else
  echo "desktop-file-validate is not installed: the desktop entry is not checked"
fi
if [[ -n "$have_appstream" ]]; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || status=1
  # The whole tree: the metainfo's launchable names an installed desktop entry, its icon is installed.
  appstreamcli validate-tree --no-net "$prefix" || status=1
else
  echo "appstreamcli is not installed: the metainfo is not checked"
fi
exit $status
