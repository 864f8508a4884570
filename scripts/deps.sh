# Installs the Debian packages the build, the program and the tests need.
# Sourced by scripts/run and scripts/test; skips what is already installed.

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

vellumar_install_packages()
{
    local missing=()
    local pkg
    for pkg in "${VELLUMAR_PACKAGES[@]}"; do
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
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

vellumar_jobs()
{
    nproc 2>/dev/null || echo 2
}
