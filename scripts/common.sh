# Shared by the scripts: install what is missing, build a preset, list the sources.
set -euo pipefail

ORVANE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# qt6-base-private-dev: only the accessibility tests use it, to switch Qt's accessibility on
# without a screen reader (Qt has no public switch); the programs use Qt's public headers.
ORVANE_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-private-dev libgl-dev
                 libpng-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
                 fonts-dejavu-extra appstream desktop-file-utils)
# The checks of scripts/test: the fuzz target (clang with libFuzzer), the format, clang-tidy,
# and a real X server with a window manager for the window tests (tests/x11/with-x-server:
# Xvfb, twm, and xwininfo from x11-utils).
ORVANE_CHECK_PACKAGES=(clang libclang-rt-14-dev clang-format clang-tidy xvfb twm x11-utils)

# Installs the packages named, or the build's packages when none are named.
install_missing() {
    local missing=()
    local packages=("$@")
    [ ${#packages[@]} -gt 0 ] || packages=("${ORVANE_PACKAGES[@]}")
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build_preset PRESET [TARGET...]: configure and build the preset, all of it or the targets.
build_preset() {
    cd "$ORVANE_ROOT"
    cmake --preset "$1" >/dev/null
    local targets=("${@:2}")
    cmake --build --preset "$1" ${targets[@]:+--target "${targets[@]}"}
}

# Every C++ source and header of the project, one per line, relative to the root.
project_sources() {
    cd "$ORVANE_ROOT"
    find support engine face keys panel app tests bench -name '*.cpp' -o -name '*.h' | sort
}
