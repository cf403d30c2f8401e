# Shared by scripts/run and scripts/test: install what is missing, then build a preset.
set -euo pipefail

ORVANE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# qt6-base-private-dev: the accessibility tests switch Qt's accessibility on without a screen
# reader, as Qt's own tests do.
ORVANE_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-private-dev libgl-dev
                 libpng-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core)

install_missing() {
    local missing=()
    for package in "${ORVANE_PACKAGES[@]}"; do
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

build_preset() {
    cd "$ORVANE_ROOT"
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1"
}
