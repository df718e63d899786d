#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Genera datos/conversor.txt, las tablas del conversor de unidades.

Los factores no se escriben a mano: cada uno lo calcula el programa GNU units con su base de datos
(/usr/share/units/definitions.units, paquete Debian `units`). Aquí solo están los nombres en español, el
símbolo de cada unidad y la expresión con que GNU units la conoce.

Uso: python3 datos/generar_conversor.py [--salida F]

Formato de una unidad: "\\F|O\\Nombre". F es la lectura de la unidad en el punto superior de referencia y O
en el inferior; para las unidades proporcionales O es 0 y F es cuántas unidades hacen una referencia del tipo.
Marcas: O = -999, unidad de la clase recíproca (consumo de combustible); O = -888, unidad logarítmica con
F = "referencia:multiplicador" (nivel = multiplicador · log10(cantidad / referencia)).
"""

import base64
import math
import os
import struct
import subprocess
import sys

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BASE_UNITS = "/usr/share/units/definitions.units"

# Entorno fijo: el resultado no depende de la configuración regional de quien lo genera (GNU units cambia
# el galón y la tonelada según UNITS_ENGLISH, y aquí siempre se nombran explícitamente).
ENTORNO = dict(os.environ, LANG="C", LC_ALL="C", UNITS_ENGLISH="US")


def units(desde, hacia):
    """Valor de @desde expresado en @hacia, según GNU units."""
    proc = subprocess.run(["units", "-f", BASE_UNITS, "--terse", "--digits", "15", desde, hacia],
                          capture_output=True, text=True, env=ENTORNO)
    salida = proc.stdout.strip()
    try:
        return float(salida)
    except ValueError:
        sys.exit("GNU units no convierte %r a %r: %s %s" % (desde, hacia, salida, proc.stderr.strip()))


def numero(valor):
    """Número con punto decimal y 15 cifras significativas, como lo lee el cargador."""
    texto = "%.15g" % valor
    return texto


# Tipos: (nombre, grupo, referencia para GNU units, [(sistema, [(nombre, expresión)])]).
# La expresión "=valor" fija la definición de una unidad sin consultar GNU units (solo se usa para la
# unidad de referencia, que vale 1 por definición).
TIPOS = [
    ("Longitud", "Espacio", "m", [
        ("Sistema Internacional", [
            ("Metro (m)", "m"), ("Kilómetro (km)", "km"), ("Decímetro (dm)", "dm"),
            ("Centímetro (cm)", "cm"), ("Milímetro (mm)", "mm"), ("Micrómetro (µm)", "micrometer"),
            ("Nanómetro (nm)", "nm"), ("Picómetro (pm)", "pm")]),
        ("Sistema anglosajón", [
            ("Pulgada (in)", "inch"), ("Pie (ft)", "foot"), ("Yarda (yd)", "yard"), ("Milla (mi)", "mile")]),
        ("Navegación", [("Milla náutica (nmi)", "nauticalmile"), ("Braza (fathom)", "fathom")]),
        ("Astronomía", [
            ("Unidad astronómica (ua)", "au"), ("Año luz (al)", "lightyear"), ("Pársec (pc)", "parsec")]),
        ("Física atómica", [("Ángstrom (Å)", "angstrom"), ("Radio de Bohr (a0)", "bohrradius")]),
    ]),
    ("Superficie", "Espacio", "m^2", [
        ("Sistema Internacional", [
            ("Metro cuadrado (m²)", "m^2"), ("Kilómetro cuadrado (km²)", "km^2"),
            ("Hectárea (ha)", "hectare"), ("Área (a)", "are"), ("Centímetro cuadrado (cm²)", "cm^2"),
            ("Milímetro cuadrado (mm²)", "mm^2")]),
        ("Sistema anglosajón", [
            ("Pulgada cuadrada (in²)", "inch^2"), ("Pie cuadrado (ft²)", "foot^2"),
            ("Yarda cuadrada (yd²)", "yard^2"), ("Acre (ac)", "acre"), ("Milla cuadrada (mi²)", "mile^2")]),
        ("Física nuclear", [("Barn (b)", "barn")]),
    ]),
    ("Volumen", "Espacio", "m^3", [
        ("Sistema Internacional", [
            ("Metro cúbico (m³)", "m^3"), ("Decímetro cúbico (dm³)", "dm^3"), ("cm³", "cm^3"),
            ("Milímetro cúbico (mm³)", "mm^3")]),
        ("Litros", [
            ("Litro (l)", "liter"), ("Decilitro (dl)", "deciliter"), ("Centilitro (cl)", "centiliter"),
            ("Mililitro (ml)", "milliliter"), ("Microlitro (µl)", "microliter"), ("Hectolitro (hl)", "hectoliter")]),
        ("Sistema anglosajón (EE. UU.)", [
            ("Galón EE. UU. (gal)", "usgallon"), ("Cuarto EE. UU. (qt)", "usquart"), ("Pinta EE. UU. (pt)", "uspint"),
            ("Onza líquida EE. UU. (fl oz)", "usfloz"), ("Barril de petróleo (bbl)", "petroleumbarrel")]),
        ("Sistema anglosajón (imperial)", [
            ("Galón imperial (gal)", "brgallon"), ("Pinta imperial (pt)", "brpint"),
            ("Onza líquida imperial (fl oz)", "brfloz")]),
        ("Otros", [
            ("Pulgada cúbica (in³)", "inch^3"), ("Pie cúbico (ft³)", "foot^3")]),
    ]),
    ("Ángulo", "Espacio", "radian", [
        ("Sistema Internacional", [("Radián (rad)", "radian"), ("Milirradián (mrad)", "milliradian")]),
        ("Sexagesimal", [
            ("Grado (°)", "degree"), ("Minuto de arco (')", "arcminute"), ("Segundo de arco ('')", "arcsecond")]),
        ("Otros", [("Gradián (gon)", "gon"), ("Vuelta (rev)", "revolution")]),
    ]),
    ("Masa", "Materia", "kg", [
        ("Sistema Internacional", [
            ("Kilogramo (kg)", "kg"), ("Gramo (g)", "g"), ("Miligramo (mg)", "mg"), ("Microgramo (µg)", "microgram"),
            ("Tonelada (t)", "tonne")]),
        ("Sistema anglosajón", [
            ("Libra (lb)", "pound"), ("Onza (oz)", "ounce"), ("Grano (gr)", "grain"), ("Stone (st)", "stone"),
            ("Tonelada corta EE. UU. (ton)", "shortton"), ("Tonelada larga (ton)", "longton")]),
        ("Sistema técnico", [("Unidad técnica de masa (utm)", "hyl")]),
        ("Química y física", [
            ("Unidad de masa atómica (u)", "u"), ("Quilate (ct)", "carat"), ("Masa del electrón (me)", "electronmass")]),
    ]),
    ("Densidad", "Materia", "kg/m^3", [
        ("Sistema Internacional", [
            ("Kilogramo por metro cúbico (kg/m³)", "kg/m^3"), ("Gramo por litro (g/l)", "g/liter"),
            ("Kilogramo por litro (kg/l)", "kg/liter")]),
        ("Sistema cegesimal", [
            ("Gramo por centímetro cúbico (g/cm³)", "g/cm^3"), ("Gramo por mililitro (g/ml)", "g/milliliter")]),
        ("Sistema anglosajón", [
            ("Libra por pie cúbico (lb/ft³)", "pound/foot^3"), ("Libra por pulgada cúbica (lb/in³)", "pound/inch^3"),
            ("Libra por galón EE. UU. (lb/gal)", "pound/usgallon")]),
    ]),
    ("Cantidad de sustancia", "Materia", "mol", [
        ("Sistema Internacional", [
            ("Mol (mol)", "mol"), ("Kilomol (kmol)", "kilomol"), ("Milimol (mmol)", "millimol"),
            ("Micromol (µmol)", "micromol"), ("Nanomol (nmol)", "nanomol")]),
        ("Recuento", [("Partículas (entidades)", "1/avogadro")]),
        ("Sistema anglosajón", [("Libra-mol (lbmol)", "(pound/gram) mol")]),
    ]),
    ("Concentración", "Materia", "mol/liter", [
        ("Concentración molar", [
            ("Molar (mol/l)", "mol/liter"), ("Milimolar (mmol/l)", "millimol/liter"),
            ("Micromolar (µmol/l)", "micromol/liter"), ("Nanomolar (nmol/l)", "nanomol/liter")]),
        ("Sistema Internacional", [("Mol por metro cúbico (mol/m³)", "mol/m^3")]),
    ]),
    ("Tiempo", "Tiempo y datos", "s", [
        ("Sistema Internacional", [
            ("Segundo (s)", "s"), ("Milisegundo (ms)", "ms"), ("Microsegundo (µs)", "microsecond"),
            ("Nanosegundo (ns)", "ns"), ("Picosegundo (ps)", "ps")]),
        ("De uso común", [
            ("Minuto (min)", "minute"), ("Hora (h)", "hour"), ("Día (d)", "day"), ("Semana", "week"),
            ("Año juliano (a)", "julianyear")]),
        ("Astronomía", [("Día sidéreo", "siderealday"), ("Año trópico", "tropicalyear")]),
    ]),
    ("Frecuencia", "Tiempo y datos", "Hz", [
        ("Sistema Internacional", [
            ("Hercio (Hz)", "Hz"), ("Kilohercio (kHz)", "kHz"), ("Megahercio (MHz)", "MHz"),
            ("Gigahercio (GHz)", "GHz"), ("Terahercio (THz)", "THz")]),
        ("Otras", [("Revoluciones por minuto (rpm)", "rpm"), ("Ciclos por hora", "1/hour")]),
    ]),
    ("Información", "Tiempo y datos", "byte", [
        ("Decimal", [
            ("Bit (b)", "bit"), ("Byte (B)", "byte"), ("Kilobyte (kB)", "kilobyte"), ("Megabyte (MB)", "megabyte"),
            ("Gigabyte (GB)", "gigabyte"), ("Terabyte (TB)", "terabyte")]),
        ("Binario", [
            ("Kibibyte (KiB)", "kibibyte"), ("Mebibyte (MiB)", "mebibyte"), ("Gibibyte (GiB)", "gibibyte"),
            ("Tebibyte (TiB)", "tebibyte")]),
    ]),
    ("Velocidad", "Movimiento", "m/s", [
        ("Sistema Internacional", [
            ("Metro por segundo (m/s)", "m/s"), ("Kilómetro por hora (km/h)", "km/hour"),
            ("Centímetro por segundo (cm/s)", "cm/s")]),
        ("Sistema anglosajón", [("Milla por hora (mph)", "mile/hour"), ("Pie por segundo (ft/s)", "foot/s")]),
        ("Navegación", [("Nudo (kn)", "knot")]),
        ("Física", [("Velocidad de la luz (c)", "c")]),
    ]),
    ("Aceleración", "Movimiento", "m/s^2", [
        ("Sistema Internacional", [("Metro por segundo al cuadrado (m/s²)", "m/s^2")]),
        ("Sistema cegesimal", [("Gal (Gal)", "galileo")]),
        ("Sistema anglosajón", [("Pie por segundo al cuadrado (ft/s²)", "foot/s^2")]),
        ("Gravedad", [("Gravedad estándar (g)", "gravity")]),
    ]),
    ("Consumo de combustible", "Movimiento", "liter/(100 km)", [
        ("Volumen por distancia", [
            ("Litros por 100 km (l/100 km)", "liter/(100 km)"), ("Litros por kilómetro (l/km)", "liter/km")]),
        ("Distancia por volumen", [
            ("Kilómetros por litro (km/l)", "1/ km/liter"), ("Millas por galón EE. UU. (mpg)", "1/ mile/usgallon"),
            ("Millas por galón imperial (mpg)", "1/ mile/brgallon")]),
    ]),
    ("Fuerza", "Mecánica", "N", [
        ("Sistema Internacional", [("Newton (N)", "N"), ("Kilonewton (kN)", "kN"), ("Milinewton (mN)", "mN")]),
        ("Sistema cegesimal", [("Dina (dyn)", "dyne")]),
        ("Sistema técnico", [("Kilogramo-fuerza (kgf)", "kgf"), ("Gramo-fuerza (gf)", "gram force")]),
        ("Sistema anglosajón", [("Libra-fuerza (lbf)", "lbf"), ("Poundal (pdl)", "poundal")]),
    ]),
    ("Presión", "Mecánica", "Pa", [
        ("Sistema Internacional", [
            ("Pascal (Pa)", "Pa"), ("Hectopascal (hPa)", "hPa"), ("Kilopascal (kPa)", "kPa"),
            ("Megapascal (MPa)", "MPa")]),
        ("Atmósferas y bar", [
            ("Atmósfera (atm)", "atm"), ("Bar", "bar"), ("Milibar (mbar)", "millibar")]),
        ("Sistema técnico", [("kgf/cm²", "kgf/cm^2"), ("kgf/m²", "kgf/m^2")]),
        ("Columna de líquido", [
            ("mmHg (Torr)", "mmHg"), ("Torr", "torr"), ("Pulgada de mercurio (inHg)", "inHg"),
            ("Milímetro de agua (mmH2O)", "mmH2O")]),
        ("Sistema cegesimal", [("Baria (Ba)", "barye")]),
        ("Sistema anglosajón", [("psi (lbf/in²)", "psi")]),
    ]),
    ("Momento de fuerza", "Mecánica", "N m", [
        ("Sistema Internacional", [("Newton metro (N·m)", "N m")]),
        ("Sistema cegesimal", [("Dina centímetro (dyn·cm)", "dyne cm")]),
        ("Sistema técnico", [("Kilogramo-fuerza metro (kgf·m)", "kgf m")]),
        ("Sistema anglosajón", [("Libra-fuerza pie (lbf·ft)", "lbf foot"), ("Libra-fuerza pulgada (lbf·in)", "lbf inch")]),
    ]),
    ("Energía", "Energía", "J", [
        ("Sistema Internacional", [
            ("Julio (J)", "J"), ("kJ", "kJ"), ("Megajulio (MJ)", "MJ"), ("Kilovatio hora (kWh)", "kWh"),
            ("Vatio hora (Wh)", "Wh")]),
        ("Calorías", [
            ("Caloría (cal)", "calorie"), ("Kilocaloría (kcal)", "kilocalorie")]),
        ("Sistema cegesimal", [("Ergio (erg)", "erg")]),
        ("Sistema anglosajón", [("BTU (Btu)", "btu"), ("Libra-fuerza pie (ft·lbf)", "foot lbf")]),
        ("Física atómica", [("Electronvoltio (eV)", "eV"), ("Hartree (Eh)", "hartree")]),
    ]),
    ("Potencia", "Energía", "W", [
        ("Sistema Internacional", [
            ("Vatio (W)", "W"), ("Kilovatio (kW)", "kW"), ("Megavatio (MW)", "MW"), ("Milivatio (mW)", "mW")]),
        ("Sistema técnico", [("Caballo de vapor (CV)", "metrichorsepower")]),
        ("Sistema anglosajón", [("Caballo de fuerza (hp)", "horsepower"), ("BTU por hora (Btu/h)", "btu/hour")]),
        ("Calorías", [("Kilocaloría por hora (kcal/h)", "kilocalorie/hour")]),
        ("Escala logarítmica", [("dBm (ref. 1 mW)", "log:dBm:dB"), ("dBW (ref. 1 W)", "log:dBW:dB")]),
    ]),
    ("Temperatura", "Calor", "temp", [
        ("Escalas absolutas", [("Kelvin (K)", "tempK"), ("Rankine (Ra)", "tempR")]),
        ("Escalas relativas", [("Celsius (C)", "tempC"), ("Fahrenheit (F)", "tempF"), ("Reaumur (R)", "tempreaumur")]),
    ]),
    ("Calor específico", "Calor", "J/(kg K)", [
        ("Sistema Internacional", [
            ("Julio por kilogramo kelvin (J/(kg·K))", "J/(kg K)"), ("Julio por gramo kelvin (J/(g·K))", "J/(g K)")]),
        ("Calorías", [("Caloría por gramo grado (cal/(g·°C))", "calorie/(g K)")]),
        ("Sistema anglosajón", [("BTU por libra grado F (Btu/(lb·°F))", "btu/(pound degF)")]),
    ]),
    ("Viscosidad dinámica", "Fluidos", "Pa s", [
        ("Sistema Internacional", [("Pascal segundo (Pa·s)", "Pa s"), ("Milipascal segundo (mPa·s)", "millipascal s")]),
        ("Sistema cegesimal", [("Poise (P)", "poise"), ("Centipoise (cP)", "centipoise")]),
        ("Sistema anglosajón", [("Libra por pie segundo (lb/(ft·s))", "pound/(foot s)")]),
    ]),
    ("Viscosidad cinemática", "Fluidos", "m^2/s", [
        ("Sistema Internacional", [("Metro cuadrado por segundo (m²/s)", "m^2/s"), ("Milímetro cuadrado por segundo (mm²/s)", "mm^2/s")]),
        ("Sistema cegesimal", [("Stokes (St)", "stokes"), ("Centistokes (cSt)", "centistokes")]),
        ("Sistema anglosajón", [("Pie cuadrado por segundo (ft²/s)", "foot^2/s")]),
    ]),
    ("Caudal", "Fluidos", "m^3/s", [
        ("Sistema Internacional", [("Metro cúbico por segundo (m³/s)", "m^3/s"), ("Metro cúbico por hora (m³/h)", "m^3/hour")]),
        ("Litros", [("Litro por segundo (l/s)", "liter/s"), ("Litro por minuto (l/min)", "liter/minute")]),
        ("Sistema anglosajón", [("Galón EE. UU. por minuto (gpm)", "usgallon/minute"), ("Pie cúbico por minuto (cfm)", "foot^3/minute")]),
    ]),
    ("Carga eléctrica", "Electricidad", "C", [
        ("Sistema Internacional", [("Culombio (C)", "coulomb"), ("Miliculombio (mC)", "millicoulomb"), ("Microculombio (µC)", "microcoulomb")]),
        ("Otras", [("Amperio hora (Ah)", "A hour"), ("Carga elemental (e)", "e"), ("Faraday (F)", "faraday")]),
        ("Sistema cegesimal", [("Estatculombio (statC)", "statcoulomb"), ("Abculombio (abC)", "abcoulomb")]),
    ]),
    ("Corriente eléctrica", "Electricidad", "A", [
        ("Sistema Internacional", [("Amperio (A)", "A"), ("Miliamperio (mA)", "mA"), ("Microamperio (µA)", "microampere"), ("Kiloamperio (kA)", "kA")]),
        ("Sistema cegesimal", [("Estatamperio (statA)", "statampere"), ("Abamperio (abA)", "abampere")]),
    ]),
    ("Potencial eléctrico", "Electricidad", "V", [
        ("Sistema Internacional", [("Voltio (V)", "V"), ("Milivoltio (mV)", "mV"), ("Microvoltio (µV)", "microvolt"), ("Kilovoltio (kV)", "kV")]),
        ("Sistema cegesimal", [("Estatvoltio (statV)", "statvolt"), ("Abvoltio (abV)", "abvolt")]),
    ]),
    ("Resistencia eléctrica", "Electricidad", "ohm", [
        ("Sistema Internacional", [("Ohmio (ohm)", "ohm"), ("Miliohmio (mohm)", "milliohm"), ("Kiloohmio (kohm)", "kiloohm"), ("Megaohmio (Mohm)", "megaohm")]),
        ("Sistema cegesimal", [("Estatohmio (statohm)", "statohm"), ("Abohmio (abohm)", "abohm")]),
    ]),
    ("Capacidad eléctrica", "Electricidad", "F", [
        ("Sistema Internacional", [("Faradio (F)", "farad"), ("Microfaradio (µF)", "microfarad"), ("Nanofaradio (nF)", "nanofarad"), ("Picofaradio (pF)", "picofarad")]),
        ("Sistema cegesimal", [("Estatfaradio (statF)", "statfarad"), ("Abfaradio (abF)", "abfarad")]),
    ]),
    ("Inductancia", "Magnetismo", "H", [
        ("Sistema Internacional", [("Henrio (H)", "henry"), ("Milihenrio (mH)", "millihenry"), ("Microhenrio (µH)", "microhenry")]),
        ("Sistema cegesimal", [("Abhenrio (abH)", "abhenry"), ("Estathenrio (statH)", "stathenry")]),
    ]),
    ("Flujo magnético", "Magnetismo", "Wb", [
        ("Sistema Internacional", [("Weber (Wb)", "weber"), ("Miliweber (mWb)", "milliweber")]),
        ("Sistema cegesimal", [("Maxwell (Mx)", "maxwell")]),
    ]),
    ("Densidad de flujo magnético", "Magnetismo", "T", [
        ("Sistema Internacional", [("Tesla (T)", "tesla"), ("Militesla (mT)", "millitesla"), ("Microtesla (µT)", "microtesla")]),
        ("Sistema cegesimal", [("Gauss (G)", "gauss")]),
        ("Otras", [("Gamma (gamma)", "nanotesla")]),
    ]),
    ("Intensidad luminosa", "Luz y sonido", "cd", [
        ("Sistema Internacional", [("Candela (cd)", "candela")]),
        ("Históricas", [("Bujía internacional (cp)", "candle"), ("Bujía Hefner (HK)", "hefnerunit")]),
    ]),
    ("Iluminancia", "Luz y sonido", "lux", [
        ("Sistema Internacional", [("Lux (lx)", "lux"), ("Kilolux (klx)", "kilolux")]),
        ("Sistema cegesimal", [("Phot (ph)", "phot")]),
        ("Sistema anglosajón", [("Pie-candela (fc)", "footcandle")]),
    ]),
    ("Nivel sonoro", "Luz y sonido", "Pa", [
        ("Presión sonora", [("Pascal (Pa)", "Pa"), ("Micropascal (µPa)", "micropascal"), ("Milipascal (mPa)", "millipascal")]),
        ("Escala logarítmica (ref. 20 µPa)", [
            ("Decibelio SPL (dB)", "log:dBSPL:dB"), ("Belio SPL (B)", "log:dBSPL:B"), ("Néper SPL (Np)", "log:dBSPL:Np")]),
    ]),
    ("Dosis absorbida", "Radiación", "Gy", [
        ("Sistema Internacional", [("Gray (Gy)", "gray"), ("Miligray (mGy)", "milligray"), ("Microgray (µGy)", "microgray")]),
        ("Sistema cegesimal", [("Rad (rad)", "rad")]),
    ]),
    ("Dosis equivalente", "Radiación", "Sv", [
        ("Sistema Internacional", [("Sievert (Sv)", "sievert"), ("Milisievert (mSv)", "millisievert"), ("Microsievert (µSv)", "microsievert")]),
        ("Sistema cegesimal", [("Rem (rem)", "rem"), ("Milirem (mrem)", "millirem")]),
    ]),
    ("Radiactividad", "Radiación", "Bq", [
        ("Sistema Internacional", [("Becquerel (Bq)", "becquerel"), ("Kilobecquerel (kBq)", "kilobecquerel"), ("Megabecquerel (MBq)", "megabecquerel")]),
        ("Históricas", [("Curio (Ci)", "curie"), ("Milicurio (mCi)", "millicurie"), ("Rutherford (Rd)", "rutherford")]),
    ]),
]

# Puntos de referencia de las escalas de temperatura: el agua hierve y se congela a presión normal.
PUNTO_SUPERIOR, PUNTO_INFERIOR = "tempC(100)", "tempC(0)"


def definicion(referencia, expresion):
    if expresion.startswith("="):
        return numero(float(expresion[1:]))
    if referencia == "temp":
        return "%s|%s" % (numero(units(PUNTO_SUPERIOR, expresion)), numero(units(PUNTO_INFERIOR, expresion)))
    if expresion.startswith("log:"):
        # Nivel logarítmico: referencia (en la unidad de referencia del tipo) y multiplicador del logaritmo
        # decimal. Ambos salen de la función de GNU units: su valor en 0 es la referencia, y el multiplicador
        # hace que un nivel L corresponda a referencia · 10^(L / multiplicador).
        _, funcion, escala = expresion.split(":")
        ref = units("%s(0)" % funcion, referencia)
        # Decibelios por década de la magnitud: 10 para las de potencia, 20 para las de campo (presión).
        mult_db = 10 / math.log10(units("%s(10)" % funcion, referencia) / ref)
        if escala == "dB":
            mult = mult_db
        elif escala == "B":
            # Un belio son diez decibelios: la razón sale de las dos funciones de GNU units.
            mult = mult_db * math.log10(units("decibel(1)", "1")) / math.log10(units("bel(1)", "1"))
        elif escala == "Np":
            # El néper de GNU units es de magnitudes de campo: un néper multiplica la presión por e.
            if round(mult_db) != 20:
                sys.exit("el néper solo se usa con magnitudes de campo: " + expresion)
            mult = 1 / math.log10(units("neper(1)", "1"))
        else:
            sys.exit("escala logarítmica desconocida en " + expresion)
        # 12 cifras: las razones entre funciones de GNU units traen ruido en la última cifra.
        return "%s:%s|-888" % (numero(ref), "%.12g" % mult)
    if expresion.startswith("1/ "):
        # Clase recíproca: cuántas de estas unidades equivalen a una referencia del tipo.
        return "%s|-999" % numero(units("1/(%s)" % referencia, expresion[3:]))
    return numero(units(referencia, expresion))


# ---------------------------------------------------------------------------------------------------------
# Dibujos de los grupos: 32 × 32 píxeles, BMP de 24 bits, dibujados con figuras sencillas y suavizados por
# submuestreo (4 × 4 muestras por píxel).

LADO = 32
SUB = 4


def dentro_circulo(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def dentro_anillo(cx, cy, r, grosor):
    return lambda x, y: (r - grosor) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def dentro_rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def dentro_linea(x0, y0, x1, y1, grosor):
    dx, dy = x1 - x0, y1 - y0
    largo2 = dx * dx + dy * dy

    def f(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / largo2))
        px, py = x0 + t * dx - x, y0 + t * dy - y
        return px * px + py * py <= (grosor / 2) ** 2
    return f


def dentro_poligono(puntos):
    def f(x, y):
        dentro = False
        n = len(puntos)
        for i in range(n):
            (xa, ya), (xb, yb) = puntos[i], puntos[(i + 1) % n]
            if (ya > y) != (yb > y) and x < (xb - xa) * (y - ya) / (yb - ya) + xa:
                dentro = not dentro
        return dentro
    return f


def dentro_sector(cx, cy, r, desde, hasta):
    def f(x, y):
        if (x - cx) ** 2 + (y - cy) ** 2 > r * r:
            return False
        a = math.degrees(math.atan2(cy - y, x - cx)) % 360
        return desde <= a <= hasta
    return f


AZUL, ROJO, VERDE, NEGRO = (40, 90, 170), (200, 50, 40), (40, 140, 60), (40, 40, 40)
AMARILLO, GRIS, NARANJA, CIAN = (235, 190, 30), (120, 120, 120), (230, 120, 20), (30, 150, 190)
BLANCO = (255, 255, 255)


def dibujo_espacio():
    # Regla con marcas.
    figs = [(dentro_poligono([(3, 22), (22, 3), (29, 10), (10, 29)]), AMARILLO)]
    for k in range(1, 7):
        x, y = 5.5 + 2.7 * k, 20.5 - 2.7 * k
        largo = 5 if k % 2 else 3
        figs.append((dentro_linea(x, y, x + largo * 0.7, y + largo * 0.7, 1.2), NEGRO))
    return figs


def dibujo_materia():
    # Matraz de laboratorio con líquido.
    return [(dentro_poligono([(13, 3), (19, 3), (19, 12), (28, 28), (4, 28), (13, 12)]), GRIS),
            (dentro_poligono([(14, 4), (18, 4), (18, 12.5), (26.5, 27), (5.5, 27), (14, 12.5)]), BLANCO),
            (dentro_poligono([(9.6, 19), (22.4, 19), (26.5, 27), (5.5, 27)]), VERDE)]


def dibujo_tiempo():
    # Reloj.
    return [(dentro_circulo(16, 16, 13), NEGRO), (dentro_circulo(16, 16, 11), BLANCO),
            (dentro_linea(16, 16, 16, 8, 2), NEGRO), (dentro_linea(16, 16, 22, 19, 2), ROJO)]


def dibujo_movimiento():
    # Flecha con estelas.
    return [(dentro_poligono([(10, 12), (20, 12), (20, 7), (29, 16), (20, 25), (20, 20), (10, 20)]), AZUL),
            (dentro_linea(3, 10, 8, 10, 2), GRIS), (dentro_linea(1, 16, 8, 16, 2), GRIS),
            (dentro_linea(3, 22, 8, 22, 2), GRIS)]


def dibujo_mecanica():
    # Rueda dentada.
    figs = []
    for k in range(8):
        a = math.radians(k * 45)
        figs.append((dentro_linea(16, 16, 16 + 13 * math.cos(a), 16 + 13 * math.sin(a), 5), GRIS))
    figs += [(dentro_circulo(16, 16, 10), GRIS), (dentro_circulo(16, 16, 4), BLANCO)]
    return figs


def dibujo_energia():
    # Rayo.
    return [(dentro_poligono([(18, 2), (6, 18), (15, 18), (12, 30), (26, 12), (17, 12), (21, 2)]), AMARILLO),
            (dentro_linea(18, 2, 6, 18, 1), NARANJA), (dentro_linea(12, 30, 26, 12, 1), NARANJA)]


def dibujo_calor():
    # Termómetro.
    return [(dentro_rect(13, 3, 19, 22), GRIS), (dentro_circulo(16, 25, 6), GRIS),
            (dentro_rect(14.5, 4.5, 17.5, 22), BLANCO), (dentro_rect(14.5, 10, 17.5, 24), ROJO),
            (dentro_circulo(16, 25, 4.5), ROJO)]


def dibujo_fluidos():
    # Gota.
    return [(dentro_poligono([(16, 2), (24.5, 17), (7.5, 17)]), CIAN), (dentro_circulo(16, 20, 9.2), CIAN),
            (dentro_circulo(12.5, 20, 2.2), BLANCO)]


def dibujo_electricidad():
    # Pila.
    return [(dentro_rect(5, 10, 25, 24), NEGRO), (dentro_rect(6.5, 11.5, 16, 22.5), NARANJA),
            (dentro_rect(16, 11.5, 23.5, 22.5), GRIS), (dentro_rect(25, 14, 28, 20), NEGRO),
            (dentro_linea(9, 17, 13, 17, 1.5), BLANCO), (dentro_linea(11, 15, 11, 19, 1.5), BLANCO)]


def dibujo_magnetismo():
    # Imán en herradura.
    return [(dentro_sector(16, 14, 12, 0, 180), ROJO), (dentro_circulo(16, 14, 6), BLANCO),
            (dentro_rect(4, 14, 10, 24), ROJO), (dentro_rect(22, 14, 28, 24), ROJO),
            (dentro_rect(4, 24, 10, 29), GRIS), (dentro_rect(22, 24, 28, 29), GRIS)]


def dibujo_luz_sonido():
    # Bombilla y ondas.
    return [(dentro_circulo(12, 12, 8), AMARILLO), (dentro_rect(9, 18, 15, 25), GRIS),
            (dentro_anillo(20, 16, 7, 1.6), AZUL), (dentro_anillo(20, 16, 11, 1.6), AZUL),
            (dentro_circulo(12, 12, 8), AMARILLO), (dentro_rect(9, 18, 15, 25), GRIS)]


def dibujo_radiacion():
    # Trébol de radiactividad.
    figs = [(dentro_circulo(16, 16, 14), AMARILLO)]
    for desde in (30, 150, 270):
        figs.append((dentro_sector(16, 16, 12, desde, desde + 60), NEGRO))
    figs += [(dentro_circulo(16, 16, 4.2), AMARILLO), (dentro_circulo(16, 16, 2.8), NEGRO)]
    return figs


DIBUJOS = {
    "Espacio": dibujo_espacio, "Materia": dibujo_materia, "Tiempo y datos": dibujo_tiempo,
    "Movimiento": dibujo_movimiento, "Mecánica": dibujo_mecanica, "Energía": dibujo_energia,
    "Calor": dibujo_calor, "Fluidos": dibujo_fluidos, "Electricidad": dibujo_electricidad,
    "Magnetismo": dibujo_magnetismo, "Luz y sonido": dibujo_luz_sonido, "Radiación": dibujo_radiacion,
}


def bmp(figuras, fondo=(240, 240, 240)):
    """BMP de 24 bits (filas de abajo arriba, BGR) con las figuras pintadas en orden sobre @fondo."""
    filas = []
    for py in range(LADO - 1, -1, -1):
        fila = bytearray()
        for px in range(LADO):
            suma = [0, 0, 0]
            for sy in range(SUB):
                for sx in range(SUB):
                    x, y = px + (sx + 0.5) / SUB, py + (sy + 0.5) / SUB
                    color = fondo
                    for dentro, c in figuras:
                        if dentro(x, y):
                            color = c
                    for i in range(3):
                        suma[i] += color[i]
            r, g, b = (round(s / (SUB * SUB)) for s in suma)
            fila += bytes((b, g, r))
        filas.append(bytes(fila))  # 32 × 3 bytes ya es múltiplo de 4
    pixeles = b"".join(filas)
    cabecera = struct.pack("<2sIHHI", b"BM", 54 + len(pixeles), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, LADO, LADO, 1, 24, 0, len(pixeles), 2835, 2835, 0, 0)
    return cabecera + info + pixeles


def generar():
    lineas = [
        "# Tablas del conversor de unidades.",
        "# Generado por datos/generar_conversor.py con GNU units: no editar a mano.",
        "# Tipo: !nombre, línea del grupo, $sistema, unidades \\definición\\nombre.",
        "# Definición F|O: lecturas de la unidad en dos puntos de referencia (O = 0: proporcional);",
        "# O = -999: unidad recíproca; O = -888: logarítmica, F = referencia:multiplicador.",
        "",
    ]
    grupos = []
    for nombre, grupo, referencia, sistemas in TIPOS:
        if grupo not in grupos:
            grupos.append(grupo)
        lineas += ["!" + nombre, grupo]
        for sistema, unidades in sistemas:
            lineas.append("$" + sistema)
            for unidad, expresion in unidades:
                lineas.append("\\%s\\%s" % (definicion(referencia, expresion), unidad))
        lineas.append("")
    lineas += ["&IMAGENES GRUPOS", "# Dibujos de 32 × 32 píxeles, BMP de 24 bits en Base64."]
    for grupo in grupos:
        lineas.append("/%s/%s" % (grupo, base64.b64encode(bmp(DIBUJOS[grupo]())).decode("ascii")))
    lineas.append("//FIN")
    return "\n".join(lineas) + "\n", grupos


def main():
    salida = os.path.join(RAIZ, "datos", "conversor.txt")
    args = sys.argv[1:]
    if len(args) == 2 and args[0] == "--salida":
        salida = args[1]
    elif args:
        sys.exit("uso: generar_conversor.py [--salida F]")
    texto, grupos = generar()
    if len(TIPOS) != 38 or len(grupos) != 12:
        sys.exit("se esperaban 38 tipos y 12 grupos: hay %d y %d" % (len(TIPOS), len(grupos)))
    texto.encode("cp1252")  # la compilación lo pasa a Windows-1252: todo carácter ha de existir allí
    with open(salida, "w", encoding="utf-8", newline="\n") as f:
        f.write(texto)


if __name__ == "__main__":
    main()
