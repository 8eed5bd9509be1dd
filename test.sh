#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, then again under AddressSanitizer + UBSan.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
kemo_install_packages

kemo_build build Release
(cd build && ctest --output-on-failure -j2)

kemo_build build-asan Debug -DKEMO_SANITIZE=ON
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
(cd build-asan && ctest --output-on-failure -j2)
echo "All tests passed (Release and sanitizer builds)."
