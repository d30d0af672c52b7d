# Shared by ./play and ./check: installs missing Debian packages and builds a preset.

GAME_PACKAGES=(g++ cmake ninja-build ccache mold pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
    libsdl2-mixer-dev libfontconfig-dev fonts-noto-cjk libpugixml-dev nlohmann-json3-dev libcurl4-openssl-dev
    libboost1.81-dev libsqlitecpp-dev libsqlite3-dev libssl-dev zlib1g-dev libfmt-dev libutf8proc-dev
    libtsl-ordered-map-dev libsimdjson-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev ca-certificates)

is_installed() {
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}

install_packages() {
    local missing=() package
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
        echo "This is not Debian 12. Install what your system calls these packages, then build with CMake:" >&2
        echo "  ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    cmake --build "$root/build/$preset" --target "${@:-all}"
}
