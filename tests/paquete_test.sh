#!/bin/sh
# The Debian package: the program, its menu entry, its icon and its AppStream
# file at their places; the entry and the AppStream file pass their
# validators; the program starts from the unpacked package.
set -eu
deb=$(ls "$1"/vartelo_*.deb)
lista=$(dpkg-deb -c "$deb")
for f in ./usr/bin/vartelo ./usr/share/applications/org.vartelo.Vartelo.desktop \
         ./usr/share/icons/hicolor/scalable/apps/org.vartelo.Vartelo.svg \
         ./usr/share/metainfo/org.vartelo.Vartelo.metainfo.xml ./usr/share/mime/packages/org.vartelo.Vartelo.xml; do
  echo "$lista" | grep -q " $f\$" || { echo "El paquete no tiene $f"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || { echo "El paquete no depende de Qt"; exit 1; }
raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
dpkg-deb -x "$deb" "$raiz"
desktop-file-validate "$raiz/usr/share/applications/org.vartelo.Vartelo.desktop"
appstreamcli validate --no-net "$raiz/usr/share/metainfo/org.vartelo.Vartelo.metainfo.xml"
grep -q 'MimeType=application/x-vartelo;' "$raiz/usr/share/applications/org.vartelo.Vartelo.desktop"
grep -q '<glob pattern="\*.vartelo"/>' "$raiz/usr/share/mime/packages/org.vartelo.Vartelo.xml"
# Started offscreen, it is still running three seconds later.
set +e
QT_QPA_PLATFORM=offscreen timeout 3 "$raiz/usr/bin/vartelo" 2>/dev/null
rc=$?
[ "$rc" -eq 124 ] || { echo "vartelo terminó con el código $rc"; exit 1; }
