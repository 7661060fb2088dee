#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that a desktop finds everything it
# needs there, then builds the Debian package and checks its dependencies.
# Usage: check_install.sh build-dir
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/usr" >/dev/null
for f in bin/velundra \
         share/applications/org.velundra.Velundra.desktop \
         share/metainfo/org.velundra.Velundra.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.velundra.Velundra.svg; do
  [ -e "$work/usr/$f" ] || { echo "missing after install: $f" >&2; exit 1; }
done
desktop-file-validate "$work/usr/share/applications/org.velundra.Velundra.desktop"
appstreamcli validate --no-net "$work/usr/share/metainfo/org.velundra.Velundra.metainfo.xml"

(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6svg6 fonts-liberation qt6-translations-l10n; do
  grep -q "$needed" <<<"$depends" || { echo "the package does not depend on $needed" >&2; exit 1; }
done
dpkg-deb -c "$deb" >"$work/contents"
grep -q "usr/bin/velundra" "$work/contents"
