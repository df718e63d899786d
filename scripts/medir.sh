#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compila con las medidas activadas y las ejecuta: núcleo, vistas y vista 3D (Google Benchmark) y arranque bajo
# Xvfb.
#
# El arranque se mide frente al suelo de Qt (build/bench/mdi_vacia: una ventana MDI vacía maximizada con barra de
# menús), los dos intercalados en la misma tanda: tiempo hasta la ventana mapeada (mediana), CPU y memoria residente
# en reposo, e instrucciones hasta el reposo con callgrind (dos pasadas por programa, para ver que son estables).
# Las cifras de tiempo dependen de la carga de la máquina (el informe la da); las de callgrind no.
#
# Variables:
#   VECES=20       arranques medidos por programa (por defecto 20)
#   CALLGRIND=2    pasadas con callgrind por programa (0: sin callgrind, mucho más rápido)
#   PERFILES=DIR   guarda ahí los ficheros de callgrind para verlos con
#                  callgrind_annotate --inclusive=yes DIR/elemira2012.1.out.<pid>.1
#   ELEMIRA_DATOS  carpeta de datos, si el programa medido no la tiene a su lado
# Para medir otro binario (uno guardado, por ejemplo), llama al guion directamente:
#   ELEMIRA_DATOS=/ruta/data scripts/medir-arranque.py --veces 20 /ruta/elemira2012 build/bench/mdi_vacia
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"
bash scripts/instalar-dependencias.sh
bash scripts/compilar.sh -DELEMIRA_MEDIDAS=ON
build/bench/bench_nucleo --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
build/bench/bench_vistas --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
# La vista 3D dibuja de verdad: necesita un servidor X (el OpenGL por software de Xvfb es el caso lento).
xvfb-run -a -s "-screen 0 1600x900x24 -dpi 96" build/bench/bench_vista3d --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true
callgrind="${CALLGRIND:-2}"
if [ "$callgrind" != 0 ] && ! command -v valgrind >/dev/null; then
  echo "aviso: sin valgrind no se cuentan instrucciones (apt-get install valgrind)" >&2
  callgrind=0
fi
perfiles=()
[ -n "${PERFILES:-}" ] && perfiles=(--guardar "$PERFILES")
/usr/bin/python3 scripts/medir-arranque.py --veces "${VECES:-20}" --callgrind "$callgrind" "${perfiles[@]}" \
  build/elemira2012 build/bench/mdi_vacia
