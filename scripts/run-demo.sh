#!/usr/bin/env bash
# Installs what is needed, builds the programs, prepares the demo data folder and starts the main program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ -DTELV_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"

demo="$PWD/demo-data"
mkdir -p "$demo"
if [ -x "$build/src/tools/telv-install" ] && ! ls "$demo" | grep -qi '^sysdbf\.dbf$'; then
  "$build/src/tools/telv-install" "$demo"
fi

if [ ! -e "$demo/Telv-Zezedazo.ini" ]; then
  printf '[DBF]\r\nPATH=%s/\r\n' "$demo" > "$demo/Telv-Zezedazo.ini"
fi

program="$build/src/app/telv-zezedazo"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Keine Anzeige gefunden. Unter Xvfb starten mit:"
  echo "  xvfb-run -a -s '-screen 0 1600x1000x24' bash scripts/run-demo.sh"
  exit 1
fi
cd "$demo"
exec "$PWD/../$program"
