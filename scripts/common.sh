# Shared by ./play, ./check and the scripts here, which set $root to the top of the project.

# Installs those of the packages on standard input that are missing.
install_packages() {
    local wanted missing=() sudo=()
    mapfile -t wanted < <(sed 's/#.*//; /^\[/d' | xargs -n 1)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system; make sure that what packages.txt lists is installed." >&2
        return
    fi

    mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}" | sort -u) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    ninja -C "$root/build/$preset" "$@"
}
