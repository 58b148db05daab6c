#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the portable folder, its zip, the installer and the Windows Installer package
# from the Windows build in build-windows/: the program and its licence, the Qt and
# compiler DLLs it loads (found from the import tables, as Debian has no windeployqt) and
# the Windows platform plugin. The same commit gives the same files, byte for byte: every
# file is dated with the commit (SOURCE_DATE_EPOCH, when not given) and listed in order.
# Usage: ARRAYMAX_WINDOWS_QT=QT-PREFIX scripts/windows/package.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
top=$PWD
: "${ARRAYMAX_WINDOWS_QT:?names the Windows Qt that scripts/windows/build-qt.sh made}"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH
name=arraymax-$version-win64
stage=build-windows/$name
rm -rf "$stage"
cmake --install build-windows --prefix "$stage" --strip >/dev/null
# Debian's compiler DLLs and Qt's keep their debugging sections: a classroom needs none.
install_stripped() {
    install -D -m 644 "$1" "$2"
    x86_64-w64-mingw32-strip --strip-unneeded "$2"
}
install_stripped "$ARRAYMAX_WINDOWS_QT/plugins/platforms/qwindows.dll" "$stage/platforms/qwindows.dll"

# Where the DLLs a Windows program of this build loads can be found; any other it names
# (KERNEL32.dll, USER32.dll, ...) is part of Windows.
dll_folders=("$ARRAYMAX_WINDOWS_QT/bin" "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
    /usr/x86_64-w64-mingw32/lib)
add_imports() {
    local dll folder
    for dll in $(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'); do
        [ -e "$stage/$dll" ] && continue
        for folder in "${dll_folders[@]}"; do
            if [ -e "$folder/$dll" ]; then
                install_stripped "$folder/$dll" "$stage/$dll"
                add_imports "$stage/$dll"
                break
            fi
        done
    done
}
add_imports "$stage/arraymax.exe"
add_imports "$stage/platforms/qwindows.dll"

find "$stage" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +

# Zip keeps local times, file dates only (-X) and the files in the order given.
rm -f "build-windows/$name.zip"
(cd build-windows && find "$name" -type f | LC_ALL=C sort | TZ=UTC zip -q -X -9 "$name.zip" -@)
scripts/windows/msi.sh "$stage" "$version" "build-windows/$name.msi"

# The uninstaller removes exactly the files installed, so a folder chosen by hand keeps
# whatever else it holds.
(cd "$stage" && find . -type f | sed 's|^\./||; s|/|\\|g' | sort) |
    sed 's/.*/    Delete "$INSTDIR\\&"/' >build-windows/installed-files.nsh
# makensis reads paths from the script's folder: they are given whole.
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$top/$stage" \
    -DFILES="$top/build-windows/installed-files.nsh" -DICON="$top/resources/monitor.ico" \
    -DOUTFILE="$top/build-windows/$name-setup.exe" packaging/windows/installer.nsi
echo "build-windows/$name.zip"
echo "build-windows/$name.msi"
echo "build-windows/$name-setup.exe"
