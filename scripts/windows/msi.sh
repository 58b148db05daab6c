#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows Installer package from the portable folder with wixl (msitools):
# packaging/windows/arraymax.wxs with the folder's files. The same folder gives the same
# package, byte for byte: the product code follows from the upgrade code and the version,
# the package code from the files, and the package's dates are the commit's
# (SOURCE_DATE_EPOCH), where wixl would write the time of the build.
# Usage: SOURCE_DATE_EPOCH=SECONDS scripts/windows/msi.sh STAGE VERSION OUTPUT.msi
set -euo pipefail
cd "$(dirname "$0")/../.."
stage=$1
version=$2
output=$3
: "${SOURCE_DATE_EPOCH:?gives the date the package carries}"
source=packaging/windows/arraymax.wxs

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

upgrade_code=$(sed -n 's/.*UpgradeCode="\([^"]*\)".*/\1/p' "$source")
product_code=$(uuidgen --sha1 --namespace "$upgrade_code" --name "product $version")
contents=$(cd "$stage" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum | sha256sum)
package_code=$(uuidgen --sha1 --namespace "$upgrade_code" --name "package ${contents%% *}")

# What installed programs list as its size: the files' kilobytes, whatever the file
# system gives their folders.
kilobytes=$(find "$stage" -type f -printf '%s\n' | awk '{ bytes += $1 } END { print int((bytes + 1023) / 1024) }')

# The folder's files, each a component of its own with a GUID drawn from its path;
# wixl-heat names folders at random, so they are numbered in the order listed.
(cd "$stage" && find . -type f | LC_ALL=C sort) |
    wixl-heat --prefix ./ --directory-ref INSTALLDIR --component-group ProgramFiles --var var.Stage --win64 |
    awk '/<Directory Id="dir/ { sub(/Id="dir[0-9A-F]+"/, "Id=\"folder" ++count "\"") } 1' >"$work/files.wxs"
# wixl and msibuild date what they write with the time they run.
at_commit_date() { faketime -f "@$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')" "$@"; }

# wixl says "unimplemented" for a shortcut that is not advertised, and makes it as asked.
# It stores the tables' strings in the code page of WINDOWS_LANGUAGE (Cyrillic: 1251).
export WINDOWS_LANGUAGE=ru
at_commit_date wixl --arch x64 --output "$output" \
    -D Version="$version" -D ProductCode="$product_code" -D Stage="$stage" -D Size="$kilobytes" \
    -D Icon=resources/monitor.ico -D Win64=yes \
    "$source" "$work/files.wxs" 2> >(grep -v 'builder.vala:[0-9]*: unimplemented' >&2)
# The package then names its code page, which wixl leaves to the reader's (Windows would
# read the strings in its own ANSI code page), and gets a code of its own and the
# languages of a Russian package where wixl gives a random code and English.
printf '\r\n\r\n1251\t_ForceCodepage\r\n' >"$work/_ForceCodepage.idt"
subject=$(msiinfo suminfo "$output" | sed -n 's/^Subject: //p')
author=$(msiinfo suminfo "$output" | sed -n 's/^Author: //p')
at_commit_date msibuild "$output" -i "$work/_ForceCodepage.idt" -s "$subject" "$author" "x64;1049" "{${package_code^^}}"
