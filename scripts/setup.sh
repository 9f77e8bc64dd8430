#!/usr/bin/env bash
# Installs whatever is missing of what the game needs to build, run and be tested.
# With --extras, also what only its developers want: screenshots, faster rebuilds, a window manager
# to minimise the game under, and the sanitizers for a clang build.
set -euo pipefail

packages=(
    # Building
    g++ make cmake ninja-build pkg-config clang-format
    # The game
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgl1-mesa-dri
    nlohmann-json3-dev libcurl4-openssl-dev ca-certificates fonts-quicksand
    # Tests and the benchmark
    libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool xclip
)
if [ "${1:-}" = --extras ]; then
    packages+=(imagemagick ccache openbox libclang-rt-dev)
fi

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    missing=()
    for tool in c++ cmake ninja pkg-config; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    for library in sdl2 SDL2_image SDL2_ttf SDL2_mixer nlohmann_json libcurl; do
        pkg-config --exists "$library" 2>/dev/null || missing+=("$library")
    done
    # Where CMakeLists.txt looks for it.
    font=Quicksand-Bold.ttf
    for folder in /usr/share/fonts /usr/local/share/fonts ~/.local/share/fonts ~/Library/Fonts; do
        for below in . truetype/quicksand quicksand TTF; do
            [ ! -f "$folder/$below/$font" ] || found_font=yes
        done
    done
    [ -n "${found_font:-}" ] || missing+=("the font $font (in ~/.local/share/fonts)")
    [ ${#missing[@]} -eq 0 ] && exit 0
    echo "Please install: ${missing[*]}" >&2
    echo "On Debian, everything comes with: ${packages[*]}" >&2
    exit 1
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status == installed* ]] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "Please install, as root: ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi

echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-remove --no-install-recommends "${missing[@]}"
