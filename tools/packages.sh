# Sourced by the project's scripts: `need_packages NAME...` installs the Debian packages that are missing.

need_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system, so nothing is installed for you. You need the equivalents of:" >&2
        echo "  $*" >&2
        return 0
    fi

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}" >&2
}

game_packages=(
    g++ cmake ninja-build pkgconf
    libsdl2-dev libsdl2-image-dev libgles-dev libegl1 libgl1-mesa-dri libglm-dev libfreetype-dev libharfbuzz-dev
    libopenal-dev libsndfile1-dev libpugixml-dev nlohmann-json3-dev zlib1g-dev libcli11-dev libfmt-dev
    fonts-comic-neue fonts-leckerli-one xdg-utils
)
