# Shared by run.sh and test.sh: package installation and the CMake build.
KEMO_PACKAGES=(cmake ninja-build g++ gdb bubblewrap pkg-config qt6-base-dev qt6-base-private-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libgtest-dev libbenchmark-dev
               fonts-liberation2 xvfb xauth xdotool x11-utils imagemagick python3 locales
               appstream desktop-file-utils lintian help2man libxml2-utils dpkg-dev shared-mime-info file
               libgif-dev poppler-utils python3-html5lib clang-format chromium chromium-driver python3-selenium
               dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0)

kemo_install_packages() {
  local missing=()
  local p
  for p in "${KEMO_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

# kemo_build DIR BUILD_TYPE [extra cmake args...]
kemo_build() {
  local dir=$1 type=$2
  shift 2
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
  fi
  cmake --build "$dir" -j2
}
