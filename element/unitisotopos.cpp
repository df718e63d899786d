// SPDX-License-Identifier: GPL-3.0-or-later
#include "element/unitisotopos.h"

#include "core/unitcifrado.h"
#include "core/unitcodificacion.h"
#include "core/unitelementos.h"
#include "core/uniterrores.h"
#include "core/unitlistas.h"
#include "core/unitnumeros.h"
#include "core/unittextos.h"
#include "core/unittraza.h"

#include <QFile>
#include <QIODevice>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace {

const QString kMensajeError = QStringLiteral("Error al cargar datos de los isótopos");

/// Entero decimal con signo opcional; se admiten blancos delante, nada detrás.
int EnteroDecimal(QStringView texto)
{
    qsizetype i = 0;
    while (i < texto.size() && texto[i] == u' ')
        ++i;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == u'-' || texto[i] == u'+')) negativo = texto[i++] == u'-';
    if (i == texto.size()) throw ErrorCarga(kMensajeError);
    long long valor = 0;
    for (; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (c < u'0' || c > u'9') throw ErrorCarga(kMensajeError);
        valor = valor * 10 + (c - u'0');
        if (valor > std::numeric_limits<int>::max() + 1LL) throw ErrorCarga(kMensajeError);
    }
    valor = negativo ? -valor : valor;
    if (valor > std::numeric_limits<int>::max()) throw ErrorCarga(kMensajeError);
    return static_cast<int>(valor);
}

/// Una línea opcional tras "$": su marca y dónde guarda su valor.
template <typename TIsotopo> struct TLineaOpcional
{
    char16_t marca;
    void (*guardar)(TIsotopo& isotopo, const QString& valor);
};

// Las líneas opcionales de cada fichero, en el único orden en que se aceptan.
const std::array<TLineaOpcional<TIsotopoNatural>, 4> kOpcionalesNaturales{{
    {u'm', [](TIsotopoNatural& i, const QString& v) { i.MasaIsotopica = v.left(LongitudMasaIsotopica); }},
    {u'a', [](TIsotopoNatural& i, const QString& v) { i.Abundancia = v.left(LongitudAbundancia); }},
    {u's', [](TIsotopoNatural& i, const QString& v) { i.Spin = v.left(LongitudSpin); }},
    {u'n',
     [](TIsotopoNatural& i, const QString& v) { i.MomentoMagnetico = v.left(LongitudMomentoMagnetico); }},
}};

const std::array<TLineaOpcional<TIsotopoRadiactivo>, 6> kOpcionalesRadiactivos{{
    {u'm', [](TIsotopoRadiactivo& i, const QString& v) { i.MasaIsotopica = v.left(LongitudMasaIsotopica); }},
    {u'v', [](TIsotopoRadiactivo& i, const QString& v) { i.VidaMedia = v.left(LongitudVidaMedia); }},
    {u'd', [](TIsotopoRadiactivo& i, const QString& v) { i.Desintegracion = v; }},
    {u'p', [](TIsotopoRadiactivo& i, const QString& v) { i.LineasDesintegracion = EnteroDecimal(v); }},
    {u's', [](TIsotopoRadiactivo& i, const QString& v) { i.Spin = v.left(LongitudSpin); }},
    {u'n',
     [](TIsotopoRadiactivo& i, const QString& v) { i.MomentoMagnetico = v.left(LongitudMomentoMagnetico); }},
}};

/// Lo que distingue la lectura de un fichero de la del otro.
template <typename TIsotopo, std::size_t M> struct TClaseIsotopos
{
    QString nombre;      ///< "naturales" o "radiactivos", para las trazas
    QString trazaInicio; ///< texto que precede a la ruta en la primera traza
    TArregloDesdeUno<TIsotopo, MaxIsotopos> TIsotopos::*lista;
    int TIsotopos::*cuenta;
    const std::array<TLineaOpcional<TIsotopo>, M>& opcionales;
};

bool EmpiezaPor(const QString& linea, char16_t marca)
{
    return !linea.isEmpty() && linea.front() == QChar(marca);
}

/// Lee un fichero de isótopos en @p tabla; abre y cierra @p fichero, y lanza ErrorCarga sin cerrarlo.
template <typename TIsotopo, std::size_t M>
void LeerFichero(TTablaIsotopos& tabla, QIODevice& fichero, const QString& ruta,
                 const TClaseIsotopos<TIsotopo, M>& clase)
{
    RegistrarTraza(clase.trazaInicio + ruta);
    if (!fichero.isOpen() && !fichero.open(QIODevice::ReadOnly)) throw ErrorCarga(kMensajeError);
    // La gramática siempre espera otra línea, aunque sea la de cierre: el final del fichero es un error.
    TLectorLineasCifradas lector(fichero.readAll(), kMensajeError);
    std::array<bool, NumElementos + 1> leido{};
    QString linea = lector.leer();
    while (EmpiezaPor(linea, u'!')) {
        const QString valor = linea.mid(1);
        RegistrarTraza(
            QStringLiteral("[CARDA DE ISOTOPOS]    Se añaden los isotopos %1 del elemento con numero "
                           "atomico -> ")
                .arg(clase.nombre) +
            valor);
        // Un número fuera de la tabla o repetido no cabe en ella sin pisar lo ya leído: el fichero está
        // dañado.
        const int z = EnteroDecimal(valor);
        if (z < 1 || z > NumElementos || leido[static_cast<std::size_t>(z)]) throw ErrorCarga(kMensajeError);
        leido[static_cast<std::size_t>(z)] = true;
        TIsotopos& fila = tabla[z];
        int k = 0;
        linea = lector.leer();
        while (EmpiezaPor(linea, u'$')) {
            if (k == MaxIsotopos) throw ErrorCarga(kMensajeError);
            ++k;
            fila.*clase.cuenta = k;
            TIsotopo& isotopo = (fila.*clase.lista)[k];
            // Quitar la marca del principio no copia la línea: solo mueve su comienzo.
            linea.remove(0, 1);
            linea.truncate(LongitudIsotopo);
            isotopo.Isotopo = std::move(linea);
            linea = lector.leer();
            // Cada línea opcional se prueba una sola vez y en su orden: la que llega fuera de él cierra el
            // isótopo.
            for (const TLineaOpcional<TIsotopo>& opcional : clase.opcionales) {
                if (!EmpiezaPor(linea, opcional.marca)) continue;
                linea.remove(0, 1);
                opcional.guardar(isotopo, linea);
                linea = lector.leer();
            }
        }
        RegistrarTraza(
            QStringLiteral("[CARDA DE ISOTOPOS]        Se han añadido %1 isotopos %2 del elemento actual")
                .arg(k)
                .arg(clase.nombre));
    }
    fichero.close();
    RegistrarTraza(
        QStringLiteral("[CARDA DE ISOTOPOS] Se ha terminado de cargar los isotopos %1 CORRECTAMENTE")
            .arg(clase.nombre));
}

} // namespace

void VaciarIsotopos(TTablaIsotopos& tabla)
{
    // Se vacía la entrada entera, no solo la notación: un isótopo al que el fichero no da masa no debe
    // heredar la de una carga anterior.
    for (TIsotopos& fila : tabla) {
        fila.Naturales = {};
        fila.Radiactivos = {};
        fila.NumNaturales = 0;
        fila.NumRadiactivos = 0;
    }
}

void CargarIsotopos(TTablaIsotopos& tabla, QIODevice& naturales, QIODevice& radiactivos,
                    const QString& rutaNaturales, const QString& rutaRadiactivos)
{
    VaciarIsotopos(tabla);
    try {
        LeerFichero(tabla, naturales, rutaNaturales,
                    TClaseIsotopos<TIsotopoNatural, 4>{
                        QStringLiteral("naturales"),
                        QStringLiteral("[CARDA DE ISOTOPOS] Se obtienen los isotopos naturares desde "),
                        &TIsotopos::Naturales, &TIsotopos::NumNaturales, kOpcionalesNaturales});
        LeerFichero(tabla, radiactivos, rutaRadiactivos,
                    TClaseIsotopos<TIsotopoRadiactivo, 6>{
                        QStringLiteral("radiactivos"),
                        QStringLiteral("[CARDA DE ISOTOPOS] Se obtienen los isotopos radiactivos desde "),
                        &TIsotopos::Radiactivos, &TIsotopos::NumRadiactivos, kOpcionalesRadiactivos});
    } catch (const ErrorCarga&) {
        RegistrarTraza(
            QStringLiteral("[CARDA DE ISOTOPOS] Se ha terminado de cargar los isotopos CON ERRORES"));
        naturales.close();
        radiactivos.close();
        throw;
    }
}

void CargarIsotopos(TTablaIsotopos& tabla, const QString& rutaNaturales, const QString& rutaRadiactivos)
{
    QFile naturales(rutaNaturales);
    QFile radiactivos(rutaRadiactivos);
    CargarIsotopos(tabla, naturales, radiactivos, rutaNaturales, rutaRadiactivos);
}

std::optional<double> ValorAbundancia(QStringView abundancia)
{
    const QString numero = ValorNumerico(CortarEnParentesis(PuntoADecimal(abundancia.toString())));
    if (numero == ValorAusente) return std::nullopt;
    const std::optional<double> valor = LeerNumero(numero);
    if (!valor || *valor < 0 || !std::isfinite(*valor)) return std::nullopt;
    return valor;
}

QString RotuloPorcion(QStringView isotopo, double valor)
{
    // Hasta nueve decimales, sin ceros sobrantes y con los miles agrupados, como se escriben en español.
    QString cifras = QString::number(std::abs(valor), 'f', 9);
    while (cifras.endsWith(u'0'))
        cifras.chop(1);
    if (cifras.endsWith(u'.')) cifras.chop(1);
    const qsizetype punto = cifras.indexOf(u'.');
    QString entera = punto < 0 ? cifras : cifras.first(punto);
    const QString decimales = punto < 0 ? QString() : cifras.sliced(punto + 1);
    for (qsizetype i = entera.size() - 3; i > 0; i -= 3)
        entera.insert(i, u'.');
    QString numero = (valor < 0 && cifras != u"0" ? QStringLiteral("-") : QString()) + entera;
    if (!decimales.isEmpty()) numero += SeparadorDecimal + decimales;
    return QuitarEtiquetas(isotopo).trimmed() + u' ' + numero + QStringLiteral(" %");
}

QString MarcadoVisible(QStringView texto)
{
    QString resultado;
    resultado.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] != u'<') {
            resultado.append(texto[i]);
            continue;
        }
        const QChar siguiente = i + 1 < texto.size() ? texto[i + 1] : QChar();
        const bool abreEtiqueta = (siguiente >= u'a' && siguiente <= u'z') ||
                                  (siguiente >= u'A' && siguiente <= u'Z') || siguiente == u'/' ||
                                  siguiente == u'!';
        resultado.append(abreEtiqueta ? QStringLiteral("<") : QStringLiteral("&lt;"));
    }
    return resultado;
}

QStringList LineasSinMarcas(QStringView texto)
{
    static const QRegularExpression kSalto(QStringLiteral("<br\\s*/?>"),
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList lineas = MarcadoVisible(texto).split(kSalto);
    for (QString& linea : lineas)
        linea = QuitarEtiquetas(linea).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    return lineas;
}

namespace {

constexpr double kBrazo = 0.15; // el brazo de siempre, en radios
constexpr double kHolgura = 2;  // [px] entre dos rótulos y entre un rótulo y el borde
constexpr double kGrados = std::numbers::pi / 180;

/// La posición de una porción en la tarta girada.
struct TAngulos
{
    double centro; ///< [°] centro de la porción, desde las 12 (0..360)
    double brazo;  ///< [°] dirección del brazo: la gráfica no deja que apunte casi en vertical hacia abajo
};

/// Centro de cada porción tras girar la tarta @p giro grados.
std::vector<TAngulos> Angulos(const std::vector<TPorcionTarta>& porciones, double giro)
{
    double total = 0;
    for (const TPorcionTarta& p : porciones)
        total += std::max(p.valor, 0.0);
    std::vector<TAngulos> angulos;
    double acumulado = 0;
    for (const TPorcionTarta& p : porciones) {
        const double arco = total > 0 ? 360 * std::max(p.valor, 0.0) / total : 0;
        const double centro = std::fmod(acumulado + arco / 2 + giro + 720, 360);
        double brazo = centro;
        if (brazo > 170 && brazo < 180) brazo = 170;
        if (brazo > 180 && brazo < 190) brazo = 190;
        angulos.push_back({centro, brazo});
        acumulado += arco;
    }
    return angulos;
}

/// Giro que deja centrada en las 12 la racha más larga de porciones estrechas seguidas (0 si no hay).
double GiroTarta(const std::vector<TPorcionTarta>& porciones)
{
    constexpr double kEstrecha = 12; // [°]
    const auto n = porciones.size();
    double total = 0;
    for (const TPorcionTarta& p : porciones)
        total += std::max(p.valor, 0.0);
    if (n < 2 || total <= 0) return 0;
    std::vector<double> arco(n);
    std::vector<double> inicio(n);
    double acumulado = 0;
    for (std::size_t i = 0; i < n; ++i) {
        arco[i] = 360 * std::max(porciones[i].valor, 0.0) / total;
        inicio[i] = acumulado;
        acumulado += arco[i];
    }
    // Las rachas dan la vuelta (la última porción acaba donde empieza la primera): se cuentan desde una
    // porción ancha, que con 30 porciones o menos siempre hay.
    const auto ancha = std::find_if(arco.begin(), arco.end(), [](double a) { return a >= kEstrecha; });
    if (ancha == arco.end()) return 0;
    const std::size_t primera = static_cast<std::size_t>(ancha - arco.begin()) + 1;
    std::size_t mejorDesde = 0, mejorLargo = 0, desde = 0, largo = 0;
    for (std::size_t k = 0; k <= n; ++k) {
        const std::size_t i = (primera + k) % n;
        if (k < n && arco[i] < kEstrecha) {
            if (largo++ == 0) desde = i;
        } else {
            if (largo > mejorLargo) {
                mejorLargo = largo;
                mejorDesde = desde;
            }
            largo = 0;
        }
    }
    if (mejorLargo < 2) return 0;
    const std::size_t ultima = (mejorDesde + mejorLargo - 1) % n;
    const double a = inicio[mejorDesde];
    double b = inicio[ultima] + arco[ultima];
    if (b < a) b += 360;
    double giro = -(a + b) / 2;
    while (giro <= -180)
        giro += 360;
    return giro;
}

/// Base (y, hacia abajo, desde el centro) del texto del rótulo de la porción @p a con un brazo de @p brazo
/// píxeles.
double BaseRotulo(const TAngulos& a, double radio, double brazo, double separacion)
{
    return -((radio + separacion) * std::cos(a.centro * kGrados) + brazo * std::cos(a.brazo * kGrados));
}

/** Píxeles que hay que alargar el brazo de cada rótulo, sobre el de siempre, para que los de un mismo lado
 *  no se monten. En cada lado se parte del rótulo más cercano a la horizontal: los de encima se apilan hacia
 *  arriba y los de debajo hacia abajo, y cada uno que chocaría con el anterior se aparta alargando su brazo.
 */
std::vector<double> Alargues(const std::vector<TPorcionTarta>& porciones,
                             const std::vector<TAngulos>& angulos, double radio, double separacion,
                             double maximo)
{
    const auto n = porciones.size();
    std::vector<double> alargue(n, 0);
    for (const bool derecha : {true, false}) {
        std::vector<std::size_t> lado;
        for (std::size_t i = 0; i < n; ++i)
            if ((angulos[i].brazo < 180) == derecha) lado.push_back(i);
        if (lado.empty()) continue;
        const auto base = [&](std::size_t i) {
            return BaseRotulo(angulos[i], radio, kBrazo * radio + alargue[i], separacion);
        };
        std::stable_sort(lado.begin(), lado.end(),
                         [&](std::size_t a, std::size_t b) { return base(a) < base(b); });
        const auto horizontal = std::max_element(lado.begin(), lado.end(), [&](std::size_t a, std::size_t b) {
            return std::abs(std::sin(angulos[a].brazo * kGrados)) <
                   std::abs(std::sin(angulos[b].brazo * kGrados));
        });
        // Hacia arriba: la base de cada uno, sobre el texto del de debajo.
        double techo = base(*horizontal) - porciones[*horizontal].alto;
        for (auto it = std::make_reverse_iterator(horizontal); it != lado.rend(); ++it) {
            const double coseno = std::cos(angulos[*it].brazo * kGrados);
            const double falta = base(*it) - (techo - kHolgura);
            if (falta > 0 && coseno > 1e-3) alargue[*it] = std::min(maximo, alargue[*it] + falta / coseno);
            techo = base(*it) - porciones[*it].alto;
        }
        // Hacia abajo: el texto de cada uno, bajo la base del de encima.
        double suelo = base(*horizontal);
        for (auto it = std::next(horizontal); it != lado.end(); ++it) {
            const double coseno = std::cos(angulos[*it].brazo * kGrados);
            const double falta = suelo + kHolgura - (base(*it) - porciones[*it].alto);
            if (falta > 0 && coseno < -1e-3) alargue[*it] = std::min(maximo, alargue[*it] + falta / -coseno);
            suelo = base(*it);
        }
    }
    return alargue;
}

/// El mayor radio con el que los rótulos, con sus brazos alargados @p alargue, quedan dentro del área.
double RadioQueCabe(double ancho, double alto, const std::vector<TPorcionTarta>& porciones,
                    const std::vector<TAngulos>& angulos, const std::vector<double>& alargue,
                    double separacion, double radio)
{
    // Cada borde da una condición lineal en el radio: a · radio + b ≤ espacio.
    const auto limitar = [&radio](double a, double b, double espacio) {
        if (a > 1e-9) radio = std::min(radio, (espacio - b) / a);
    };
    for (std::size_t i = 0; i < porciones.size(); ++i) {
        const double sc = std::sin(angulos[i].centro * kGrados), sb = std::sin(angulos[i].brazo * kGrados);
        const double cc = std::cos(angulos[i].centro * kGrados), cb = std::cos(angulos[i].brazo * kGrados);
        const double w = porciones[i].ancho, h = porciones[i].alto, e = alargue[i];
        // A lo ancho, el texto sigue al brazo hacia fuera.
        const double signo = angulos[i].brazo < 180 ? 1 : -1;
        limitar(signo * (sc + kBrazo * sb), signo * (separacion * sc + e * sb) + w + kHolgura, ancho / 2);
        // Arriba cuenta el texto sobre el extremo del brazo; abajo, el extremo.
        limitar(cc + kBrazo * cb, separacion * cc + e * cb + h + kHolgura, alto / 2);
        limitar(-(cc + kBrazo * cb), -(separacion * cc + e * cb) + kHolgura, alto / 2);
    }
    return radio;
}

} // namespace

TDisposicionTarta DisponerTarta(double ancho, double alto, const std::vector<TPorcionTarta>& porciones,
                                double separacion)
{
    constexpr double kMaximo = 0.7;
    constexpr double kMinimo = 0.1;
    TDisposicionTarta d;
    d.giro = GiroTarta(porciones);
    const double lado = std::min(ancho, alto) / 2;
    if (lado <= 0 || porciones.empty()) {
        d.brazos.assign(porciones.size(), kBrazo);
        return d;
    }
    const std::vector<TAngulos> angulos = Angulos(porciones, d.giro);
    // Con menos radio los rótulos se juntan y hay que apartarlos más, lo que pide aún menos radio: se repite
    // hasta que el radio no cambia.
    double radio = kMaximo * lado;
    std::vector<double> alargue;
    for (int vuelta = 0; vuelta < 30; ++vuelta) {
        alargue = Alargues(porciones, angulos, radio, separacion, lado);
        const double cabe = std::max(kMinimo * lado, RadioQueCabe(ancho, alto, porciones, angulos, alargue,
                                                                  separacion, kMaximo * lado));
        if (cabe >= radio - 0.25) break;
        radio = cabe;
    }
    alargue = Alargues(porciones, angulos, radio, separacion, lado);
    d.tamano = radio / lado;
    for (double e : alargue)
        d.brazos.push_back(kBrazo + e / radio);
    return d;
}

std::vector<QRectF> RectangulosRotulos(double ancho, double alto, const std::vector<TPorcionTarta>& porciones,
                                       const TDisposicionTarta& d, double separacion)
{
    const double radio = d.tamano * std::min(ancho, alto) / 2;
    const std::vector<TAngulos> angulos = Angulos(porciones, d.giro);
    std::vector<QRectF> rectangulos;
    for (std::size_t i = 0; i < porciones.size(); ++i) {
        const TAngulos& a = angulos[i];
        const double brazo = d.brazos[i] * radio;
        const double x =
            (radio + separacion) * std::sin(a.centro * kGrados) + brazo * std::sin(a.brazo * kGrados);
        const double y = BaseRotulo(a, radio, brazo, separacion);
        const double w = porciones[i].ancho, h = porciones[i].alto;
        rectangulos.emplace_back(a.brazo < 180 ? x : x - w, y - h, w, h);
    }
    return rectangulos;
}
