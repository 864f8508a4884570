# Installs the Debian packages the build, the program and the tests need.
# Sourced by scripts/run, scripts/test and scripts/screenshots; skips what is
# already installed.

VELLUMAR_PACKAGES=(
    build-essential cmake pkg-config
    juce-modules-source
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    zlib1g-dev libpng-dev libjpeg-dev libfreetype-dev libasound2-dev
    libx11-dev libxext-dev libxinerama-dev libxrandr-dev libxcursor-dev
    libxrender-dev libxcomposite-dev
    fonts-inter fonts-jetbrains-mono
    xvfb xauth
    qpdf midicsv python3 python3-openpyxl poppler-utils
)

# The Windows build (scripts/build-windows): the MinGW-w64 cross compiler,
# MinGW's static zlib, Wine to run the programs, dpkg-dev, with which
# apt-get unpacks the libpng and libjpeg-turbo sources that are cross-built,
# and xdotool, with which the Windows half clicks and types into the Windows
# program's window. Wine's recommended packages (32-bit Wine, sound,
# printing) are not needed.
VELLUMAR_WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
    libz-mingw-w64-dev
    wine64 wine
    dpkg-dev
    xdotool
)

# Installs those of the given packages that are missing; options before the
# packages (such as --no-install-recommends) go to apt-get.
vellumar_install_missing()
{
    local options=()
    while [ $# -gt 0 ] && [ "${1#--}" != "$1" ]; do
        options+=("$1")
        shift
    done

    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi

    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${options[@]}" "${missing[@]}"
}

vellumar_install_packages()
{
    vellumar_install_missing "${VELLUMAR_PACKAGES[@]}"
}

vellumar_install_windows_packages()
{
    vellumar_install_missing --no-install-recommends "${VELLUMAR_WINDOWS_PACKAGES[@]}"
}

# What scripts/screenshots needs besides the program: a virtual display to run
# it on, xdotool to click and type, ImageMagick to photograph and shrink.
VELLUMAR_SCREENSHOT_PACKAGES=(xvfb xauth xdotool imagemagick)

vellumar_install_screenshot_packages()
{
    vellumar_install_missing "${VELLUMAR_SCREENSHOT_PACKAGES[@]}"
}

# Builds the program in Release into build-release/ (configured on the first
# run; later runs compile only what changed, and re-run CMake by themselves
# when a CMakeLists changes).
vellumar_build_release()
{
    local root="$1"
    local build="$root/build-release"
    if [ ! -f "$build/CMakeCache.txt" ]; then
        cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELLUMAR_BUILD_TESTS=OFF
    fi
    cmake --build "$build" --target Vellumar -j "$(vellumar_jobs)"
}

# Parallel jobs for builds and test runs: VELLUMAR_JOBS when set (several
# builds sharing one machine), otherwise one per core.
vellumar_jobs()
{
    if [ -n "${VELLUMAR_JOBS:-}" ]; then
        echo "$VELLUMAR_JOBS"
    else
        nproc 2>/dev/null || echo 2
    fi
}
