# Shared by scripts/run and scripts/test: installs the Debian packages that
# are missing, then configures and builds into build/ (or $BUILD_DIR).
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build}
# Cache hits across clones and build folders.
export CCACHE_BASEDIR=$ROOT

PACKAGES=(qt6-base-dev qt6-serialport-dev libgtest-dev libgmock-dev cmake ninja-build g++ ccache
          xvfb xauth fonts-wqy-microhei man-db poppler-utils)

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo=sudo
        $sudo apt-get update -q
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
}

build() {
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@"
    cmake --build "$BUILD_DIR"
}
