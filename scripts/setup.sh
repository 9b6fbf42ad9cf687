# shellcheck shell=bash
# Sourced by ./run and ./test: the set-up that both need.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }

# Installs whatever scripts/packages.txt lists and this machine lacks.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is not Debian: install the counterparts of scripts/packages.txt yourself"
        return
    fi
    local package missing=() as_root=()
    while read -r package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done < <(grep -vE '^(#|$)' "$root/scripts/packages.txt")
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build <preset>: compiles the programs and bakes the assets, as far as they have changed.
build() {
    say "Building the $1 preset and baking the assets"
    (
        cd "$root"
        [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
        cmake --build --preset "$1"
    )
}
