#!/usr/bin/env bash
# The portable archive, unpacked in a clean folder. With the system's library
# cache and its Qt out of the way (the loader told to search only the
# folder), everything the program and its plugins need is found there, but
# what scripts/portatil-sistema leaves to the system. Started offscreen by
# its script, every library and plugin it loads is the folder's or one of
# those, and it is still running three seconds later.
#   portatil_test.sh ARCHIVO SISTEMA
set -euo pipefail
archivo=$1
sistema=$(grep -v -e '^#' -e '^$' "$2")
raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
tar -xzf "$archivo" -C "$raiz"
carpeta="$raiz/vartelo-portable"
fallos=0

# A library from outside the folder, not left to the system on purpose.
Ajena() {
  case "$1" in "$carpeta"/*) return 1 ;; esac
  ! grep -qE -e "$sistema" <<<"$(basename "$1")"
}

cargador=$(ldd "$carpeta/bin/vartelo" | awk '/ld-linux/ { print $1 }')
mapfile -t objetos < <(echo "$carpeta/bin/vartelo"; find "$carpeta/plugins" -name '*.so')
for objeto in "${objetos[@]}"; do
  while read -r nombre flecha ruta _; do
    [ "$flecha" = "=>" ] || continue
    if [ "$ruta" = "not" ] || Ajena "$ruta"; then
      echo "${objeto#"$carpeta"/}: $nombre => $ruta"
      fallos=1
    fi
  done < <("$cargador" --inhibit-cache --library-path "$carpeta/lib" --list "$objeto")
done

# Settings and recovery files of its own, never the user's.
mkdir -m 700 "$raiz/casa" "$raiz/run"
set +e
HOME="$raiz/casa" XDG_CONFIG_HOME="$raiz/casa/config" XDG_DATA_HOME="$raiz/casa/datos" XDG_RUNTIME_DIR="$raiz/run" \
  QT_QPA_PLATFORM=offscreen LD_DEBUG=files LD_DEBUG_OUTPUT="$raiz/cargas" timeout 3 "$carpeta/vartelo" 2>"$raiz/errores"
rc=$?
set -e
[ "$rc" -eq 124 ] || { echo "vartelo terminó con el código $rc:"; cat "$raiz/errores"; exit 1; }
mapfile -t cargadas < <(cat "$raiz"/cargas.* | sed -n 's/.*calling init: //p' | sort -u)
for ruta in "${cargadas[@]}"; do
  if Ajena "$ruta"; then
    echo "cargada de fuera: $ruta"
    fallos=1
  fi
done
for propia in lib/libQt6Core.so.6 lib/libQCustomPlotQt6.so.2.1 plugins/platforms/libqoffscreen.so \
              plugins/imageformats/libqsvg.so; do
  printf '%s\n' "${cargadas[@]}" | grep -qxF "$carpeta/$propia" || { echo "no se cargó $propia"; fallos=1; }
done
exit "$fallos"
