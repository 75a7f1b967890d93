# Shared by ./run, ./test and ./test-sanitizers: installs the Debian packages that
# are missing, then configures and builds into build/ (which also writes the
# sample data folder build/varmeta24_25/). Sourced, not run.

PAQUETES="g++ make cmake pkg-config qt6-base-dev libgtest-dev fonts-liberation fonts-dejavu-core qt6-translations-l10n poppler-utils xvfb xauth"

instalar_paquetes() {
    local faltan=()
    for p in $PAQUETES; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            faltan+=("$p")
        fi
    done
    [ ${#faltan[@]} -eq 0 ] && return 0
    echo "Instalando paquetes que faltan: ${faltan[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo="sudo"
        else
            echo "Faltan paquetes (${faltan[*]}) y no hay sudo para instalarlos." >&2
            return 1
        fi
    fi
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${faltan[@]}"
}

# Parallel jobs for the build and the tests: every core, or VARMETA_TRABAJOS.
trabajos() {
    echo "${VARMETA_TRABAJOS:-$(nproc 2>/dev/null || echo 2)}"
}

# compilar [folder [cmake options...]]: configures and builds everything into the
# folder (build/ by default).
compilar() {
    local carpeta=${1:-build}
    [ $# -gt 0 ] && shift
    compilar_objetivo "$carpeta" all "$@"
}

# compilar_objetivo folder target [cmake options...]: configures the folder and
# builds one target and what it needs.
compilar_objetivo() {
    local carpeta=$1 objetivo=$2
    shift 2
    cmake -S . -B "$carpeta" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$carpeta" -j"$(trabajos)" --target "$objetivo"
}
