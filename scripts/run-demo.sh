#!/usr/bin/env bash
# Installs what is needed, builds the programs, prepares the demo data folder and starts the main program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

source scripts/normal-build.sh
build=build/release
cmake -S . -B "$build" -G Ninja "${normal_build[@]}" -DTELV_BENCH=OFF >/dev/null
# Only the two programs the demo needs; scripts/test.sh builds the rest.
cmake --build "$build" --parallel "$(nproc)" --target telv-zezedazo telv-install

# The demo keeps its station settings beside its data, so this user's own settings stay untouched.
demo="$PWD/demo-data"
export XDG_CONFIG_HOME="$PWD/demo-config"
if ! ls "$demo" 2>/dev/null | grep -qi '^sysdbf\.dbf$'; then
  "$build/src/tools/telv-install" "$demo" --demo
fi

settings="$XDG_CONFIG_HOME/Telv-Zezedazo/Telv-Zezedazo.ini"
if [ ! -e "$settings" ]; then
  mkdir -p "$(dirname "$settings")"
  printf '[DBF]\r\nPATH=%s/\r\n[BILDER]\r\nPATH=%s/Bilder/\r\n' "$demo" "$demo" > "$settings"
fi

program="$build/src/app/telv-zezedazo"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Keine Anzeige gefunden. Unter Xvfb starten mit:"
  echo "  xvfb-run -a -s '-screen 0 1600x1000x24' bash scripts/run-demo.sh"
  exit 1
fi
exec "$PWD/$program"
