#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows from Debian's own qt6-base source with mingw-w64, once:
# the result goes to a cache outside the clone, keyed by the Qt source version, the
# compiler version and this script with its toolchain file, and is reused while the key
# holds. Debian's source builds as it is: no patch is needed for this configuration.
# Prints the cached Qt's install folder on its last line.
# Usage: scripts/windows/build-qt.sh
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)

if [ "$(id -u)" -eq 0 ]; then
    cache_root=${ARRAYMAX_WINDOWS_CACHE:-/var/cache/arraymax-windows}
else
    cache_root=${ARRAYMAX_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/arraymax-windows}
fi

# The host's moc, rcc and uic generate the Windows Qt's code: they must be this very version.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
recipe=$(cat "$0" "$repo/cmake/mingw-w64-x86_64.cmake" | sha256sum | cut -c1-12)
key="qt-$qt_version-mingw-$compiler-$recipe"
prefix="$cache_root/$key"

if [ -f "$prefix/.complete" ]; then
    echo "build-qt: reusing $prefix" >&2
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache_root"
work=$(mktemp -d "$cache_root/.build-XXXXXX")
trap 'rm -rf "$work"' EXIT
started=$SECONDS

# The source of the qt6-base that is installed on the host, with Debian's patches applied.
(
    cd "$work"
    apt-get source --only-source -qq "qt6-base=$qt_version" >/dev/null
)
source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
echo "build-qt: source ready in $((SECONDS - started)) s" >&2

# Only what the program and its tests link: Core, Gui, Widgets and Test with the Windows
# and offscreen platform plugins (the offscreen one draws text through FreeType). Qt's own
# copies of the image, text and compression libraries are used. Features the program
# never reaches are left out, which shortens the build by about a third.
unused_features=(
    network sql dbus xml printsupport concurrent opengl vulkan zstd jpeg gif ico
    direct2d directwrite3 tabletevent sessionmanager pdf movie textodfwriter
    textmarkdownreader textmarkdownwriter undocommand syntaxhighlighter desktopservices
    graphicsview mdiarea dockwidget calendarwidget datetimeedit wizard colordialog
    fontdialog filedialog inputdialog errormessage progressdialog columnview
    fontcombobox keysequenceedit lcdnumber dial splashscreen systemtrayicon scroller
    islamiccivilcalendar jalalicalendar style_windowsvista
)
feature_options=()
for feature in "${unused_features[@]}"; do
    feature_options+=("-DFEATURE_$feature=OFF")
done
cmake -S "$source_dir" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DINPUT_opengl=no -DINPUT_freetype=qt \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_freetype=OFF \
    "${feature_options[@]}" \
    >"$work/configure.log" 2>&1 || {
    tail -n 60 "$work/configure.log" >&2
    exit 1
}
echo "build-qt: configured in $((SECONDS - started)) s" >&2
cmake --build "$work/build" >"$work/build.log" 2>&1 || {
    grep -A 20 -m 3 -E '^FAILED' "$work/build.log" >&2
    exit 1
}
cmake --install "$work/build" >/dev/null
touch "$prefix/.complete"
echo "build-qt: built and installed in $((SECONDS - started)) s" >&2
echo "$prefix"
