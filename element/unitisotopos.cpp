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

/// Recorre las líneas del fichero dando solo las que no se saltan, ya descifradas, recortadas y
/// decodificadas.
class LectorLineas
{
public:
    explicit LectorLineas(QList<QByteArray> lineas) : lineas_(std::move(lineas)) {}

    /// Siguiente línea que no se salta. La gramática siempre espera otra línea, aunque sea la de cierre: el
    /// final del fichero es un error.
    QString leer()
    {
        while (pos_ < lineas_.size()) {
            QByteArray linea = lineas_[pos_++];
            if (!PrepararLinea(linea)) return DesdeWindows1252(linea);
        }
        throw ErrorCarga(kMensajeError);
    }

private:
    QList<QByteArray> lineas_;
    qsizetype pos_ = 0;
};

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
    LectorLineas lector(LeerLineas(fichero));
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
            isotopo.Isotopo = linea.mid(1, LongitudIsotopo);
            linea = lector.leer();
            // Cada línea opcional se prueba una sola vez y en su orden: la que llega fuera de él cierra el
            // isótopo.
            for (const TLineaOpcional<TIsotopo>& opcional : clase.opcionales) {
                if (!EmpiezaPor(linea, opcional.marca)) continue;
                opcional.guardar(isotopo, linea.mid(1));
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

std::vector<int> EscalonesRotulos(const std::vector<double>& valores)
{
    constexpr double kEstrecha = 12; // [°] por debajo, el rótulo choca con el de la vecina
    const auto n = valores.size();
    std::vector<int> escalones(n, 0);
    double total = 0;
    for (double v : valores)
        total += std::max(v, 0.0);
    if (n < 2 || total <= 0) return escalones;

    std::vector<double> centro(n);
    std::vector<bool> estrecha(n);
    double acumulado = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double arco = 360 * std::max(valores[i], 0.0) / total;
        centro[i] = acumulado + arco / 2;
        estrecha[i] = arco < kEstrecha;
        acumulado += arco;
    }
    // Las rachas dan la vuelta: la última porción acaba donde empieza la primera. Se empieza a contar tras
    // una porción ancha, que con 30 porciones o menos siempre hay; con más, todas pueden ser estrechas y no
    // hay escalera que las separe.
    const auto ancha = std::find(estrecha.begin(), estrecha.end(), false);
    if (ancha == estrecha.end()) return escalones;
    const std::size_t inicio = static_cast<std::size_t>(ancha - estrecha.begin()) + 1;
    std::vector<std::size_t> racha;
    const auto cerrarRacha = [&] {
        // Cuanto más lejos del eje vertical (de las 12 o de las 6), más bajo el escalón.
        const auto lejania = [&](std::size_t i) {
            return std::abs(std::sin(centro[i] * std::numbers::pi / 180));
        };
        std::stable_sort(racha.begin(), racha.end(),
                         [&](std::size_t a, std::size_t b) { return lejania(a) > lejania(b); });
        for (std::size_t r = 0; r < racha.size(); ++r)
            escalones[racha[r]] = racha.size() < 2 ? 0 : int(r);
        racha.clear();
    };
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = (inicio + k) % n;
        if (estrecha[i])
            racha.push_back(i);
        else
            cerrarRacha();
    }
    cerrarRacha();
    return escalones;
}

TDisposicionTarta DisponerTarta(double ancho, double alto, const std::vector<TRotuloTarta>& rotulos,
                                double separacion)
{
    constexpr double kBrazo = 0.15; // el brazo de siempre, en radios
    constexpr double kMaximo = 0.7;
    constexpr double kMinimo = 0.1;
    constexpr double kHolgura = 2; // [px] el rótulo no toca el borde
    const double lado = std::min(ancho, alto) / 2;
    TDisposicionTarta d;
    if (lado <= 0) {
        d.brazos.assign(rotulos.size(), kBrazo);
        return d;
    }
    // Cada escalón sube una línea del texto más alto.
    double paso = 0;
    for (const TRotuloTarta& r : rotulos)
        paso = std::max(paso, r.alto + 2 * kHolgura);

    // El extremo del brazo está a (radio · a + b) del centro en la dirección de la porción: cada borde del
    // área pone un radio máximo.
    double radio = kMaximo * lado;
    const auto limitar = [&radio](double a, double b, double espacio) {
        if (a > 1e-9) radio = std::min(radio, (espacio - b) / a);
    };
    for (const TRotuloTarta& r : rotulos) {
        const double angulo = r.angulo * std::numbers::pi / 180;
        const double seno = std::abs(std::sin(angulo));
        const double coseno = std::cos(angulo);
        const double extra = separacion + r.escalon * paso;
        // A lo ancho, el texto sigue al brazo hacia fuera.
        limitar((1 + kBrazo) * seno, extra * seno + r.ancho + kHolgura, ancho / 2);
        // Arriba el texto queda sobre el brazo; abajo, el brazo llega hasta la base del texto.
        if (coseno > 0)
            limitar((1 + kBrazo) * coseno, extra * coseno + r.alto + kHolgura, alto / 2);
        else
            limitar((1 + kBrazo) * -coseno, extra * -coseno + kHolgura, alto / 2);
    }
    radio = std::max(radio, kMinimo * lado);
    d.tamano = radio / lado;
    d.brazos.reserve(rotulos.size());
    for (const TRotuloTarta& r : rotulos)
        d.brazos.push_back(kBrazo + r.escalon * paso / radio);
    return d;
}
