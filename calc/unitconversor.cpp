// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/unitconversor.h"

#include "core/unitcifrado.h"
#include "core/uniterrores.h"
#include "core/unitnumeros.h"
#include "core/unittraza.h"

#include <QFile>
#include <QIODevice>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace {

const QString kMensajeError = QStringLiteral("Error al cargar datos de las unidades de conversión");
const QString kTraza = QStringLiteral("[CARGA CONVERSOR] ");

bool EmpiezaPor(const QString& linea, char16_t marca)
{
    return !linea.isEmpty() && linea.front() == QChar(marca);
}

void LeerTablas(TTablasConversor& tablas, QIODevice& fichero)
{
    if (!fichero.isOpen() && !fichero.open(QIODevice::ReadOnly)) throw ErrorCarga(kMensajeError);
    // La gramática siempre espera otra línea, aunque sea la de cierre: el final del fichero es un error.
    TLectorLineasCifradas lector(fichero.readAll(), kMensajeError);

    QString linea = lector.leer();
    int k = 0;
    while (EmpiezaPor(linea, u'!')) {
        // Un tipo sin nombre no se distinguiría de una fila vacía de la tabla.
        if (k == MaxTiposMedidas || linea.size() == 1) throw ErrorCarga(kMensajeError);
        TTipoMedidas& tipo = tablas.TiposMedidas[++k];
        tipo.Nombre = linea.mid(1, LongitudNombreMedida);
        RegistrarTraza(kTraza + QStringLiteral("Se cargan las medidas de tipo -> ") + tipo.Nombre);
        tipo.NombreGrupo = lector.leer().left(LongitudNombreMedida);
        linea = lector.leer();
        while (EmpiezaPor(linea, u'$')) {
            if (tipo.Sistemas.llena()) throw ErrorCarga(kMensajeError);
            TSistemaMedidas& sistema = tipo.Sistemas.anadir();
            sistema.Nombre = linea.mid(1, LongitudNombreMedida);
            RegistrarTraza(kTraza + QStringLiteral("   Se añade el sistema -> ") + sistema.Nombre);
            linea = lector.leer();
            while (EmpiezaPor(linea, u'\\')) {
                const qsizetype separador = linea.indexOf(u'\\', 1);
                if (separador < 0 || sistema.Medidas.llena()) throw ErrorCarga(kMensajeError);
                TMedida& medida = sistema.Medidas.anadir();
                medida.Definicion = linea.mid(1, std::min<qsizetype>(separador - 1, LongitudDefinicion));
                medida.Nombre = linea.mid(separador + 1, LongitudNombreMedida);
                RegistrarTraza(kTraza + QStringLiteral("      Se añade la medida -> ") + medida.Nombre);
                linea = lector.leer();
            }
        }
    }
    RegistrarTraza(kTraza + QStringLiteral("Se finaliza la lectura de medidas CORRECTAMENTE"));
    RegistrarTraza(kTraza + QStringLiteral("Se cargan los grupos y sus imagenes"));

    // La línea que cerró los tipos es la primera que se prueba.
    while (linea.trimmed() != u"&IMAGENES GRUPOS")
        linea = lector.leer();
    linea = lector.leer();
    while (linea.trimmed() != u"//FIN") {
        const qsizetype separador = linea.indexOf(u'/', 1);
        if (!EmpiezaPor(linea, u'/') || separador < 0 || tablas.NumGrupos == MaxGruposMedidas)
            throw ErrorCarga(kMensajeError);
        TGrupoTipoMedidas& grupo = tablas.GruposMedidas[++tablas.NumGrupos];
        grupo.Nombre = linea.mid(1, std::min<qsizetype>(separador - 1, LongitudNombreMedida));
        grupo.Imagen = linea.mid(separador + 1);
        RegistrarTraza(kTraza + QStringLiteral("   Se añade el grupo -> ") + grupo.Nombre);
        for (int t = 1; t <= MaxTiposMedidas; ++t) {
            const TTipoMedidas& tipo = tablas.TiposMedidas[t];
            // Las filas vacías tienen grupo vacío: un grupo sin nombre no se las lleva.
            if (!tipo.Nombre.isEmpty() && tipo.NombreGrupo.trimmed() == grupo.Nombre)
                grupo.Tipos.anadir(tipo);
        }
        linea = lector.leer();
    }
    fichero.close();
}

// ---------------------------------------------------------------------------------------------------------
// Conversiones. Se ejecutan a cada tecla del conversor y en cada cálculo de gases: sin copias de texto.

constexpr double kReciproca = -999;
constexpr double kLogaritmica = -888;

/// Las dos primeras partes de una definición "F|O|…"; O ausente queda vacía.
struct TPartes
{
    QStringView f;
    QStringView o;
};

TPartes Partir(QStringView definicion)
{
    const qsizetype barra = definicion.indexOf(u'|');
    if (barra < 0) return {definicion, {}};
    QStringView resto = definicion.sliced(barra + 1);
    const qsizetype otra = resto.indexOf(u'|');
    if (otra >= 0) resto.truncate(otra);
    return {definicion.first(barra), resto};
}

/// Número de una definición, con punto (el de los ficheros) o coma decimal; blancos alrededor admitidos.
std::optional<double> LeerDefinicion(QStringView texto)
{
    texto = texto.trimmed();
    char buffer[64];
    if (texto.isEmpty() || texto.size() >= qsizetype(sizeof buffer)) return std::nullopt;
    qsizetype n = 0;
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if (u == u',') {
            buffer[n++] = '.';
        } else if ((u >= u'0' && u <= u'9') || u == u'.' || u == u'-' || u == u'+' || u == u'e' ||
                   u == u'E') {
            buffer[n++] = static_cast<char>(u);
        } else {
            return std::nullopt;
        }
    }
    const char* inicio = buffer[0] == '+' ? buffer + 1 : buffer;
    double valor = 0;
    const auto [fin, error] = std::from_chars(inicio, buffer + n, valor);
    if (error != std::errc() || fin != buffer + n) return std::nullopt;
    return valor;
}

[[noreturn]] void Fallo(const QString& mensaje)
{
    throw ErrorConversionMedida(mensaje);
}

double Obligatorio(QStringView texto)
{
    const std::optional<double> v = LeerDefinicion(texto);
    if (!v) Fallo(QStringLiteral("La definición «%1» no es un número").arg(texto));
    return *v;
}

/// Referencia y multiplicador de una unidad logarítmica ("2e-05:20").
struct TLogaritmica
{
    double referencia;
    double multiplicador;
};

TLogaritmica LeerLogaritmica(QStringView f)
{
    const qsizetype dos = f.indexOf(u':');
    if (dos < 0)
        Fallo(QStringLiteral("La definición logarítmica «%1» no tiene referencia y multiplicador").arg(f));
    const TLogaritmica l{Obligatorio(f.first(dos)), Obligatorio(f.sliced(dos + 1))};
    if (!(l.referencia > 0) || l.multiplicador == 0)
        Fallo(QStringLiteral("La definición logarítmica «%1» no es válida").arg(f));
    return l;
}

double Finito(double y)
{
    if (!std::isfinite(y)) Fallo(QStringLiteral("El resultado está fuera del rango de los números"));
    return y;
}

/// Cantidad en la unidad de referencia (F = 1) que corresponde a un nivel @p x.
double DesdeNivel(const TLogaritmica& l, double x)
{
    return Finito(l.referencia * std::pow(10.0, x / l.multiplicador));
}

/// Nivel de una cantidad @p q en la unidad de referencia; std::nullopt si es nula (−∞).
std::optional<double> HaciaNivel(const TLogaritmica& l, double q)
{
    if (q < 0) Fallo(QStringLiteral("Una escala logarítmica no admite valores negativos"));
    if (q == 0) return std::nullopt;
    return l.multiplicador * std::log10(q / l.referencia);
}

/// Resultado sin redondear; std::nullopt es −∞ (nivel de una magnitud nula).
std::optional<double> Convertir(const TPartes& s, const TPartes& d, double x)
{
    const double sO = LeerDefinicion(s.o).value_or(0);
    const double dO = LeerDefinicion(d.o).value_or(0);
    const bool sLog = sO == kLogaritmica;
    const bool dLog = dO == kLogaritmica;
    if (sLog || dLog) {
        // Una unidad logarítmica no se mezcla con la clase recíproca: no hay cantidad común.
        if ((!sLog && sO == kReciproca) || (!dLog && dO == kReciproca))
            Fallo(QStringLiteral("Una unidad logarítmica no se convierte a una recíproca"));
        const double q = sLog ? DesdeNivel(LeerLogaritmica(s.f), x) : x / Obligatorio(s.f);
        if (!dLog) return Finito(q * Obligatorio(d.f));
        return HaciaNivel(LeerLogaritmica(d.f), Finito(q));
    }

    const double dF = Obligatorio(d.f);
    const double sF = Obligatorio(s.f);
    const auto dividir = [](double a, double b) {
        if (b == 0) Fallo(QStringLiteral("División por cero"));
        return a / b;
    };
    const bool sRec = sO == kReciproca;
    const bool dRec = dO == kReciproca;
    double y;
    if (sRec && dRec) {
        y = x * dividir(dF, sF);
    } else if (sRec || dRec) {
        y = dividir(dF * sF, x);
    } else if (sO == 0 && dO == 0) {
        y = x * dividir(dF, sF);
    } else {
        const double m = dividir(dF - dO, sF - sO);
        const double c = dividir(sF * dO - sO * dF, sF - sO);
        y = x * m + c;
    }
    return Finito(y);
}

} // namespace

void CargarConversor(TTablasConversor& tablas, QIODevice& fichero, const QString& ruta)
{
    tablas = {};
    RegistrarTraza(kTraza + QStringLiteral("Se cargan las medidas de conversion desde -> ") + ruta);
    try {
        LeerTablas(tablas, fichero);
    } catch (const ErrorCarga&) {
        RegistrarTraza(kTraza + QStringLiteral("Se ha finalizado la carga del conversor CON ERRORES"));
        fichero.close();
        throw;
    }
    RegistrarTraza(kTraza + QStringLiteral("Se ha finalizado la carga del conversor CORRECTAMENTE"));
}

void CargarConversor(TTablasConversor& tablas, const QString& ruta)
{
    QFile fichero(ruta);
    CargarConversor(tablas, fichero, ruta);
}

double Redondear(double valor, int decimales)
{
    if (!std::isfinite(valor) || valor == 0) return valor;
    decimales = std::clamp(decimales, 0, 15);
    // 15 cifras significativas en notación científica: "d.dddddddddddddde±x".
    char texto[40];
    const auto r =
        std::to_chars(texto, texto + sizeof texto, std::fabs(valor), std::chars_format::scientific, 14);
    char cifras[16];
    cifras[0] = texto[0];
    for (int i = 0; i < 14; ++i)
        cifras[i + 1] = texto[i + 2];
    int exponente = 0;
    std::from_chars(texto + (texto[17] == '+' ? 18 : 17), r.ptr, exponente);
    const double signo = valor < 0 ? -1.0 : 1.0;

    // Cifras que se quedan: las enteras y los decimales pedidos. Si se quedan todas, el valor es el de sus
    // 15 cifras, como si se hubiera escrito y vuelto a leer.
    const int quedan = exponente + decimales + 1;
    if (quedan >= 15) {
        double quince = 0;
        std::from_chars(texto, r.ptr, quince);
        return signo * quince;
    }
    if (quedan < 0) return 0.0 * signo;
    // Se redondea la tira de cifras: hacia arriba si la primera que se quita es 5 o más (empate lejos del 0).
    long long entero = 0;
    for (int i = 0; i < quedan; ++i)
        entero = entero * 10 + (cifras[i] - '0');
    if (cifras[quedan] >= '5') ++entero;
    // entero · 10^(exponente − quedan + 1) = entero / 10^decimales, escrito en decimal y leído de una vez.
    char salida[48];
    const auto [finEntero, error] = std::to_chars(salida, salida + 24, entero);
    if (error != std::errc()) return valor;
    char* fin = finEntero;
    *fin++ = 'e';
    fin = std::to_chars(fin, salida + sizeof salida, -decimales).ptr;
    double resultado = 0;
    std::from_chars(salida, fin, resultado);
    return signo * resultado;
}

QString ConvertirValor(QStringView origen, QStringView destino, int decimales, double valor)
{
    const TPartes d = Partir(destino);
    const QStringView marca = d.f;
    if (marca == u"T" || marca == u"P") return {};
    const std::optional<double> y = Convertir(Partir(origen), d, valor);
    if (!y) return MenosInfinito.toString();
    return FormatoGeneral(Redondear(*y, decimales));
}

namespace {

const TMedida* BuscarMedida(const TTipoMedidas& tipo, QStringView nombre)
{
    for (const TSistemaMedidas& sistema : tipo.Sistemas)
        for (const TMedida& medida : sistema.Medidas)
            if (medida.Nombre == nombre) return &medida;
    return nullptr;
}

} // namespace

double ConvertirPorNombre(const TGruposMedidas& grupos, QStringView tipo, QStringView unidadOrigen,
                          int decimales, QStringView unidadDestino, double valor)
{
    for (const TGrupoTipoMedidas& grupo : grupos) {
        for (const TTipoMedidas& t : grupo.Tipos) {
            if (t.Nombre != tipo) continue;
            const TMedida* origen = BuscarMedida(t, unidadOrigen);
            const TMedida* destino = BuscarMedida(t, unidadDestino);
            if (!origen || !destino)
                Fallo(QStringLiteral("No existe la unidad «%1» en el tipo «%2»")
                          .arg(origen ? unidadDestino : unidadOrigen, tipo));
            const QString texto = ConvertirValor(origen->Definicion, destino->Definicion, decimales, valor);
            if (texto.isEmpty())
                Fallo(QStringLiteral("La unidad «%1» no puede ser destino").arg(unidadDestino));
            if (texto == MenosInfinito) return -std::numeric_limits<double>::infinity();
            return NumeroDesdeTexto(texto);
        }
    }
    Fallo(QStringLiteral("No existe el tipo de medidas «%1»").arg(tipo));
}
