#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and starts it; arguments pass through.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
kemo_install_packages
kemo_build build Release
# The course's lesson files, as an installed program finds them beside it.
export KEMO_COURSE_DIR=${KEMO_COURSE_DIR:-$PWD/lessons/course}
exec ./build/src/app/kemo "$@"
