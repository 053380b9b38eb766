# Shared by ./run, ./test and the tools' commands, which set $root to the project's folder first.

# install_missing PACKAGE...
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: make sure that the counterparts of packages.txt are installed." >&2
        return
    fi
    local missing as_root=()
    missing=$(comm -23 <(printf '%s\n' "$@" | sort -u) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u) | xargs)
    [[ -n $missing ]] || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: $missing" >&2
    "${as_root[@]}" apt-get update >&2 || echo "Going on with the package lists as they are." >&2
    # shellcheck disable=SC2086
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing >&2
}

# build PRESET [TARGET...] installs what is missing, and builds into $build.
build() {
    local preset=$1
    shift
    build=$root/build
    [[ $preset == default ]] || build+=-$preset
    # shellcheck disable=SC2046
    install_missing $(grep -v '^#' "$root/packages.txt")
    [[ -f $build/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
    cmake --build "$build" --target "${@:-all}" >&2
}
