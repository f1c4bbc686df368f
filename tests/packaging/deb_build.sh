#!/usr/bin/env bash
# Builds the Debian package of BUILD_DIR into a fresh OUTPUT_DIR, for the test that unpacks it.
#   deb_build.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail
rm -rf "$2"
cd "$1"
cpack -G DEB --config "$1/CPackConfig.cmake" -B "$2" > "$1/packaging-test.log" 2>&1 || { cat "$1/packaging-test.log"; exit 1; }
