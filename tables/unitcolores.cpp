// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/unitcolores.h"

#include "core/unitcifrado.h"
#include "core/unitcodificacion.h"
#include "core/uniterrores.h"
#include "core/unitlistas.h"
#include "core/unitnumeros.h"
#include "core/unittextos.h"
#include "core/unittraza.h"

#include <QFile>

#include <algorithm>
#include <cmath>

#include <optional>

namespace {

const QString kMensajeError = QStringLiteral("Error al cargar datos de las configuraciones de colores");

/// Entero decimal completo (sin nada detrás); lanza el error de carga si no lo es.
int EnteroObligatorio(QStringView texto)
{
    bool ok = false;
    const int valor = RecortarControles(texto).toInt(&ok, 10);
    if (!ok) throw ErrorCarga(kMensajeError);
    return valor;
}

/// Un color de 24 bits; fuera de 0..0xFFFFFF el fichero está dañado.
TColorEntero ColorObligatorio(QStringView texto)
{
    const int valor = EnteroObligatorio(texto);
    if (valor < 0 || valor > 0xFFFFFF) throw ErrorCarga(kMensajeError);
    return valor;
}

/// Color de una línea "palabra color": lo que sigue al primer blanco.
TColorEntero ColorDeLinea(const QString& linea)
{
    const qsizetype blanco = linea.indexOf(u' ');
    if (blanco < 0) throw ErrorCarga(kMensajeError);
    return ColorObligatorio(QStringView(linea).sliced(blanco + 1));
}

/// Línea de leyenda: "N<TAB>" y N entradas "fondo#texto#rótulo!".
void LeerLeyenda(TConfiguracionColores& c, const QString& linea)
{
    // Una leyenda vacía, "0<TAB>", llega sin su TAB porque las líneas se recortan: basta la cuenta.
    const qsizetype tab = linea.indexOf(u'\t');
    const int n = EnteroObligatorio(tab < 0 ? QStringView(linea) : QStringView(linea).first(tab));
    if (n < 0 || n > MaxEntradasLeyenda || (tab < 0 && n != 0)) throw ErrorCarga(kMensajeError);
    c.NumEntradas = n;
    qsizetype pos = tab + 1;
    const auto hasta = [&](QChar separador) {
        const qsizetype fin = linea.indexOf(separador, pos);
        if (fin < 0) throw ErrorCarga(kMensajeError);
        const QStringView trozo = QStringView(linea).sliced(pos, fin - pos);
        pos = fin + 1;
        return trozo;
    };
    for (int e = 1; e <= n; ++e) {
        c.ColorEntrada[static_cast<size_t>(e)] = ColorObligatorio(hasta(u'#'));
        c.ColorTextoEntrada[static_cast<size_t>(e)] = ColorObligatorio(hasta(u'#'));
        c.TextoEntrada[static_cast<size_t>(e)] = hasta(u'!').left(200).toString();
    }
}

} // namespace

int NumConfiguracionesCargadas(const TConfiguracionesColor& tabla)
{
    int n = 0;
    while (n < MaxConfiguracionesColor && !tabla[static_cast<size_t>(n + 1)].Nombre.isEmpty())
        ++n;
    return n;
}

void CargarColores(TConfiguracionesColor& tabla, QIODevice& fichero, const QString& ruta)
{
    RegistrarTraza(
        QStringLiteral("[CARGA COLORES] Se comienza la carga de configuracion de color desde -> ") + ruta);
    try {
        if (!fichero.isOpen() && !fichero.open(QIODevice::ReadOnly)) throw ErrorCarga(kMensajeError);
        for (TConfiguracionColores& fila : tabla) {
            fila.Numero = 0;
            fila.Nombre.clear();
            fila.NumEntradas = 0;
            fila.TextoEntrada.fill({});
        }
        TLectorLineasCifradas lector(fichero.readAll(), kMensajeError);
        std::optional<QString> linea = lector.leer();
        int i = 0;
        while (linea && linea->startsWith(u'&')) {
            if (++i > MaxConfiguracionesColor) throw ErrorCarga(kMensajeError);
            const QString nombre = linea->mid(1);
            RegistrarTraza(QStringLiteral("[CARGA COLORES]     Se va incluir la configuracion -> ") + nombre);
            TConfiguracionColores& c = tabla[static_cast<size_t>(i)];
            c.Numero = i;
            c.Nombre = nombre.left(20);
            for (int k = 1; k <= NumElementos; ++k)
                c.ColorFondo[static_cast<size_t>(k)] = ColorDeLinea(lector.leer());
            for (int k = 1; k <= NumElementos; ++k)
                c.ColorTexto[static_cast<size_t>(k)] = ColorDeLinea(lector.leer());
            LeerLeyenda(c, lector.leer());
            // Tras una leyenda, el final del fichero cierra la última configuración igual que una línea de
            // cierre.
            linea = lector.siguiente();
        }
        fichero.close();
    } catch (const ErrorCarga&) {
        RegistrarTraza(
            QStringLiteral("[CARGA COLORES] Se han cargado las configuraciones de colores CON ERRORES"));
        fichero.close();
        throw;
    }
    RegistrarTraza(
        QStringLiteral("[CARGA COLORES] Se han cargado las configuraciones de colores CORRECTAMENTE "));
}

void CargarColores(TConfiguracionesColor& tabla, const QString& ruta)
{
    QFile fichero(ruta);
    CargarColores(tabla, fichero, ruta);
}

TEstado EstadoA(const TElemento& e, double celsius)
{
    if (e.PuntoEbullicion == u"--") return TEstado::Desconocido;
    const std::optional<double> fusion = LeerNumero(PuntoADecimal(ValorNumerico(e.PuntoFusion)));
    const std::optional<double> ebullicion = LeerNumero(PuntoADecimal(ValorNumerico(e.PuntoEbullicion)));
    if (!fusion || !ebullicion) return TEstado::Desconocido;
    TEstado estado = TEstado::Solido;
    if (celsius > *fusion) estado = TEstado::Liquido;
    if (celsius > *ebullicion) estado = TEstado::Gas;
    return estado;
}

bool DescubiertoEn(const TElemento& e, int agno)
{
    bool esNumero = false;
    const int anio = e.AgnoDescubrimiento.toInt(&esNumero, 10);
    return !esNumero || anio <= agno;
}

TColoresTabla ColoresConfiguracion(const TipoLista& lista, int c, const TValoresLeyenda& valores,
                                   const TConfiguracionesColor& tabla)
{
    using namespace ColoresFijos;
    TColoresTabla colores; // todas plata sobre negro: la configuración "sin colores"
    if (c == ConfiguracionEstado) {
        const double celsius = valores.Kelvin ? valores.Temperatura - 273.15 : valores.Temperatura;
        for (int k = 1; k <= NumElementos; ++k) {
            TColoresCelda& celda = colores[static_cast<size_t>(k)];
            switch (EstadoA(lista[k], celsius)) {
            case TEstado::Solido:
                break;
            case TEstado::Liquido:
                celda.Fondo = Liquido;
                break;
            case TEstado::Gas:
                celda.Fondo = Gas;
                break;
            case TEstado::Desconocido:
                celda = {Negro, Blanco};
                break;
            }
        }
    } else if (c == ConfiguracionAgno) {
        for (int k = 1; k <= NumElementos; ++k)
            if (DescubiertoEn(lista[k], valores.Agno)) colores[static_cast<size_t>(k)].Fondo = Descubierto;
    } else if (c >= PrimeraConfiguracionCargada && c - 3 <= MaxConfiguracionesColor) {
        const TConfiguracionColores& conf = tabla[static_cast<size_t>(c - 3)];
        if (!conf.Nombre.isEmpty())
            for (size_t k = 1; k <= NumElementos; ++k)
                colores[k] = {conf.ColorFondo[k], conf.ColorTexto[k]};
    }
    return colores;
}

namespace {

/// Luminancia relativa WCAG 2 de un color sRGB.
double Luminancia(TColorEntero c)
{
    const auto lineal = [](int componente) {
        const double v = componente / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineal(RojoDe(c)) + 0.7152 * lineal(VerdeDe(c)) + 0.0722 * lineal(AzulDe(c));
}

} // namespace

double Contraste(TColorEntero a, TColorEntero b)
{
    const double la = Luminancia(a);
    const double lb = Luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColorEntero ColorMarcaSerie(TColorEntero fondo, TColorEntero texto)
{
    constexpr TColorEntero kMarino = ColorEntero(0, 0, 128);
    return Contraste(kMarino, fondo) >= ContrasteMinimo ? kMarino : texto;
}
