#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Comprueba que datos/generar_conversor.py reproduce datos/conversor.txt byte a byte.

Los factores los calcula GNU units (paquete Debian `units`). Si falla, ha cambiado el generador o la base de
datos de GNU units y hay que volver a generar las tablas:
    /usr/bin/python3 datos/generar_conversor.py

Sin el programa `units` devuelve 77 (prueba omitida) en una ejecución local y 1 (fallo) cuando la variable de
entorno CI vale "true".
"""

import os
import shutil
import subprocess
import sys
import tempfile

RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def main():
    if shutil.which("units") is None or not os.path.exists("/usr/share/units/definitions.units"):
        if os.environ.get("CI") == "true":
            print("FALLO: falta GNU units (paquete units) con CI=true")
            return 1
        print("omitida: falta GNU units (paquete units)")
        return 77
    generador = os.path.join(RAIZ, "datos", "generar_conversor.py")
    with tempfile.TemporaryDirectory() as tmp:
        salida = os.path.join(tmp, "conversor.txt")
        proc = subprocess.run([sys.executable, generador, "--salida", salida], cwd=RAIZ,
                              capture_output=True, text=True)
        if proc.returncode != 0:
            print(proc.stdout + proc.stderr)
            print("FALLO: el generador terminó con código %d" % proc.returncode)
            return 1
        with open(salida, "rb") as f:
            nuevo = f.read().split(b"\n")
    with open(os.path.join(RAIZ, "datos", "conversor.txt"), "rb") as f:
        actual = f.read().split(b"\n")
    if nuevo == actual:
        print("conversor.txt coincide byte a byte con el generador")
        return 0
    for k in range(max(len(nuevo), len(actual))):
        a = actual[k] if k < len(actual) else b"<fin>"
        b = nuevo[k] if k < len(nuevo) else b"<fin>"
        if a != b:
            print("FALLO: línea %d: %r frente a %r" % (k + 1, a[:120], b[:120]))
            break
    print("Vuelva a generar las tablas: /usr/bin/python3 datos/generar_conversor.py")
    return 1


if __name__ == "__main__":
    sys.exit(main())
