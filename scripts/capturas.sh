#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Guarda en docs/capturas/ una imagen de cada ventana de tablas y de elemento, con datos reales, bajo Xvfb (y unas
# pocas en una pantalla de 1024 × 768 y a escala doble, en sus subcarpetas), y en
# docs/capturas/cristales/ (no va al control de versiones) los dibujos de estructura cristalina.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"
bash scripts/compilar.sh
mkdir -p docs/capturas
export ELEMIRA_DATOS="$raiz/build/data"
xvfb-run -a -s "-screen 0 1600x900x24 -dpi 96" build/elemira-capturas docs/capturas
# Lo que decide si todo cabe: una pantalla de 1024 × 768 y la escala doble (800 × 450 puntos en 1600 × 900).
mkdir -p docs/capturas/1024x768 docs/capturas/escala-2
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" build/elemira-capturas docs/capturas/1024x768 --pocas
QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 1600x900x24 -dpi 96" build/elemira-capturas docs/capturas/escala-2 --pocas
# Las hojas impresas se guardan en PDF y se miran como imagen de su página.
for pdf in docs/capturas/ficha-*.pdf; do
  [ -f "$pdf" ] || continue
  pdftoppm -png -r 80 -singlefile "$pdf" "${pdf%.pdf}" && rm "$pdf"
done
