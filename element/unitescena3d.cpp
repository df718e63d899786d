// SPDX-License-Identifier: GPL-3.0-or-later
#include "element/unitescena3d.h"

#include "element/unitpropiedades.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

struct TRango
{
    TSubnivel subnivel;
    int desde;
    int hasta;
};

/// Niveles de cada subnivel que tienen anillo, en el orden de creación.
constexpr std::array<TRango, 4> kRangos{{
    {TSubnivel::S, 1, 7},
    {TSubnivel::P, 2, 7},
    {TSubnivel::D, 3, 6},
    {TSubnivel::F, 4, 5},
}};

double Radianes(double grados)
{
    return grados * std::numbers::pi / 180.0;
}

TVector3D Por(const TMatriz3D& m, const TVector3D& v)
{
    TVector3D r{};
    for (size_t i = 0; i < 3; ++i)
        r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return r;
}

TMatriz3D Por(const TMatriz3D& a, const TMatriz3D& b)
{
    TMatriz3D r{};
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    return r;
}

double Producto(const TVector3D& a, const TVector3D& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

/// Giro de @p radianes sobre el eje unitario @p eje (fórmula de Rodrigues).
TMatriz3D Rotacion(const TVector3D& eje, double radianes)
{
    const double c = std::cos(radianes);
    const double s = std::sin(radianes);
    const double t = 1.0 - c;
    const auto [x, y, z] = eje;
    return {{
        {t * x * x + c, t * x * y - s * z, t * x * z + s * y},
        {t * x * y + s * z, t * y * y + c, t * y * z - s * x},
        {t * x * z - s * y, t * y * z + s * x, t * z * z + c},
    }};
}

/// Orientación de reposo de un anillo: eje local z hacia +y de la escena, x local en x, y local en −z, y
/// luego el giro del subnivel sobre el eje z de la escena.
TMatriz3D OrientacionReposo(double inclinacion)
{
    constexpr TMatriz3D kBase{{
        {1.0, 0.0, 0.0},
        {0.0, 0.0, 1.0},
        {0.0, -1.0, 0.0},
    }};
    return Por(Rotacion({0.0, 0.0, 1.0}, Radianes(inclinacion)), kBase);
}

void RecolocarElectrones(TEscena3D& escena)
{
    for (TElectron3D& e : escena.electrones)
        e.posicion = Por(escena.anillos[static_cast<size_t>(e.anillo)].orientacion, e.local);
}

/// Giro local de un fotograma de un anillo del nivel @p nivel: primero rueda (z local) y luego gira (y
/// local). Como los dos son sobre los ejes propios del anillo, se multiplican por la derecha de la
/// orientación.
TMatriz3D GiroFotograma(const TPasoAnimacion& paso, int nivel)
{
    return Por(Rotacion({0.0, 0.0, 1.0}, Radianes(paso.rodar * nivel)),
               Rotacion({0.0, 1.0, 0.0}, Radianes(paso.girar * nivel)));
}

/// GiroFotograma elevado a @p fotogramas: el producto de dos giros es otro giro (de eje y ángulo fijos) y su
/// potencia es el mismo eje con el ángulo multiplicado. Se obtiene con el cuaternio del producto.
TMatriz3D GiroFotogramas(const TPasoAnimacion& paso, int nivel, double fotogramas)
{
    const double a = Radianes(paso.rodar * nivel) / 2.0;
    const double b = Radianes(paso.girar * nivel) / 2.0;
    // qz(a) · qy(b), con q = (w; x, y, z).
    const double w = std::cos(a) * std::cos(b);
    const TVector3D v{-std::sin(a) * std::sin(b), std::cos(a) * std::sin(b), std::sin(a) * std::cos(b)};
    const double largo = std::sqrt(Producto(v, v));
    if (largo == 0.0) return Rotacion({0.0, 0.0, 1.0}, 0.0);
    const double angulo = 2.0 * std::atan2(largo, w);
    return Rotacion({v[0] / largo, v[1] / largo, v[2] / largo}, angulo * fotogramas);
}

TVector3D Menos(const TVector3D& a, const TVector3D& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

TVector3D Mas(const TVector3D& a, const TVector3D& b)
{
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}

TVector3D Escalar(const TVector3D& a, double k)
{
    return {a[0] * k, a[1] * k, a[2] * k};
}

TVector3D Vectorial(const TVector3D& a, const TVector3D& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

TVector3D Unitario(const TVector3D& a)
{
    const double largo = std::sqrt(Producto(a, a));
    return largo > 0.0 ? Escalar(a, 1.0 / largo) : a;
}

/// Eje derecho de la cámara: perpendicular a la línea de visión y a "arriba".
TVector3D Derecha(const TCamara3D& c)
{
    return Unitario(Vectorial(Menos(c.objetivo, c.posicion), c.arriba));
}

/// La distancia focal de partida deja ver ±0,55 unidades en el objetivo desde (9, 9, 9): el radio del
/// séptimo nivel (0,49) con sus electrones y un margen.
constexpr double kEscalaFocal = 0.55 * 700.0 / 15.588457268119896;

} // namespace

TCamara3D CamaraInicial(double distanciaFocal)
{
    TCamara3D c;
    c.distanciaFocal = distanciaFocal;
    // "Arriba" es +y menos su parte a lo largo de la línea de visión.
    const TVector3D vista = Unitario(Menos(c.objetivo, c.posicion));
    c.arriba = Unitario(Menos(TVector3D{0.0, 1.0, 0.0}, Escalar(vista, vista[1])));
    return c;
}

double TangenteVision(double distanciaFocal)
{
    return kEscalaFocal / distanciaFocal;
}

void MoverAlrededorObjetivo(TCamara3D& camara, double cabeceo, double giro)
{
    const TMatriz3D m =
        Por(Rotacion(camara.arriba, Radianes(giro)), Rotacion(Derecha(camara), Radianes(cabeceo)));
    camara.posicion = Mas(camara.objetivo, Por(m, Menos(camara.posicion, camara.objetivo)));
    camara.arriba = Unitario(Por(m, camara.arriba));
}

void GirarObjetivo(TCamara3D& camara, double cabeceo, double giro)
{
    const TMatriz3D m =
        Por(Rotacion(camara.arriba, Radianes(giro)), Rotacion(Derecha(camara), Radianes(cabeceo)));
    camara.objetivo = Mas(camara.posicion, Por(m, Menos(camara.objetivo, camara.posicion)));
    camara.arriba = Unitario(Por(m, camara.arriba));
}

TRayo3D RayoPixel(const TCamara3D& camara, double x, double y, int ancho, int alto)
{
    const TVector3D vista = Unitario(Menos(camara.objetivo, camara.posicion));
    const TVector3D derecha = Derecha(camara);
    const TVector3D arriba = Vectorial(derecha, vista);
    const double t = TangenteVision(camara.distanciaFocal);
    const double aspecto = alto > 0 ? static_cast<double>(ancho) / alto : 1.0;
    const double nx = ancho > 0 ? 2.0 * (x + 0.5) / ancho - 1.0 : 0.0;
    const double ny = alto > 0 ? 1.0 - 2.0 * (y + 0.5) / alto : 0.0;
    TRayo3D rayo;
    rayo.origen = Menos(camara.posicion, camara.objetivo);
    rayo.direccion = Mas(vista, Mas(Escalar(derecha, nx * t * aspecto), Escalar(arriba, ny * t)));
    return rayo;
}

QChar LetraSubnivel(TSubnivel subnivel)
{
    static constexpr char16_t kLetras[4] = {u'S', u'P', u'D', u'F'};
    return QChar(kLetras[static_cast<int>(subnivel)]);
}

TColor3D ColorSubnivel(TSubnivel subnivel)
{
    switch (subnivel) {
    case TSubnivel::S:
        return {0, 0, 255};
    case TSubnivel::P:
        return {0, 128, 0};
    case TSubnivel::D:
        return {255, 0, 0};
    case TSubnivel::F:
        return {128, 128, 128};
    }
    return {};
}

double InclinacionSubnivel(TSubnivel subnivel)
{
    switch (subnivel) {
    case TSubnivel::S:
        return 0.0;
    case TSubnivel::P:
        return 90.0;
    case TSubnivel::D:
        return 45.0;
    case TSubnivel::F:
        return -45.0;
    }
    return 0.0;
}

TEscena3D EscenaAtomo(const TCuentasNiveles& s, const TCuentasNiveles& p, const TCuentasNiveles& d,
                      const TCuentasNiveles& f)
{
    const std::array<const TCuentasNiveles*, 4> cuentas{&s, &p, &d, &f};
    TEscena3D escena;
    for (const TRango& rango : kRangos) {
        const TCuentasNiveles& c = *cuentas[static_cast<size_t>(rango.subnivel)];
        for (int n = rango.desde; n <= rango.hasta; ++n) {
            const int cuantos = c[static_cast<size_t>(n - 1)];
            if (cuantos <= 0) continue;
            TAnillo3D anillo;
            anillo.subnivel = rango.subnivel;
            anillo.letra = LetraSubnivel(rango.subnivel);
            anillo.nivel = n;
            anillo.electrones = cuantos;
            anillo.radio = kRadioNivel * n;
            anillo.inclinacion = InclinacionSubnivel(rango.subnivel);
            anillo.color = ColorSubnivel(rango.subnivel);
            anillo.nombre = QStringLiteral("orbital") + anillo.letra + QString::number(n);
            anillo.orientacion = OrientacionReposo(anillo.inclinacion);
            anillo.primerElectron = static_cast<int>(escena.electrones.size()) + 1;
            const int indice = static_cast<int>(escena.anillos.size());
            const QString etiqueta = anillo.letra + QString::number(n);
            for (int k = 1; k <= cuantos; ++k) {
                // El k-ésimo a 2πk/c: el último cae en 2π, sobre el eje x local.
                const double theta = 2.0 * std::numbers::pi * k / cuantos;
                TElectron3D e;
                e.numero = static_cast<int>(escena.electrones.size()) + 1;
                e.anillo = indice;
                e.orden = k;
                e.local = {anillo.radio * std::cos(theta), anillo.radio * std::sin(theta), 0.0};
                e.posicion = Por(anillo.orientacion, e.local);
                e.etiqueta = etiqueta;
                escena.electrones.push_back(std::move(e));
            }
            escena.anillos.push_back(std::move(anillo));
        }
    }
    return escena;
}

TCuentasSubniveles CuentasSubniveles(const QString& configuracion)
{
    const TDesgloseConfiguracion desglose = DesgloseConfiguracion(configuracion);
    TCuentasSubniveles cuentas{};
    for (size_t n = 0; n < 7; ++n)
        for (size_t l = 0; l < 4; ++l)
            cuentas[l][n] = desglose.cuentas[n][l].isEmpty() ? 0 : desglose.cuentas[n][l].toInt();
    return cuentas;
}

TEscena3D EscenaAtomo(const QString& configuracion)
{
    const TCuentasSubniveles cuentas = CuentasSubniveles(configuracion);
    return EscenaAtomo(cuentas[0], cuentas[1], cuentas[2], cuentas[3]);
}

TEscena3D EscenaAtomo(const TElemento& e)
{
    return EscenaAtomo(e.ConfiguracionElectronica);
}

QString TextoElectronSeleccionado(const TElectron3D& electron)
{
    return QStringLiteral("El electrón seleccionado pertenece al orbital ") + electron.etiqueta.left(1) +
           QStringLiteral(" del nivel ") + electron.etiqueta.mid(1) + u'.';
}

std::optional<QString> TextoSeleccion(const TEscena3D& escena, int numero)
{
    if (numero < 1 || numero > static_cast<int>(escena.electrones.size())) return std::nullopt;
    return TextoElectronSeleccionado(escena.electrones[static_cast<size_t>(numero - 1)]);
}

void AplicarVisibilidad(TEscena3D& escena, const std::array<bool, 4>& visibles)
{
    for (TAnillo3D& a : escena.anillos)
        a.visible = visibles[static_cast<size_t>(a.subnivel)];
}

TPasoAnimacion PasoAnimacion(TModoAnimacion modo, int velocidad)
{
    const double v = std::clamp(velocidad, 0, 30);
    TPasoAnimacion paso;
    if (modo == TModoAnimacion::AnimarElectrones || modo == TModoAnimacion::AnimarOrbitales)
        paso.rodar = v / 100.0 / 2.0;
    if (modo == TModoAnimacion::AnimarOrbitales) paso.girar = v / 100.0;
    return paso;
}

TPasoAnimacion PasoComparador(int lado)
{
    return {0.0, lado == 2 ? -0.08 : 0.08};
}

void AvanzarFotograma(TEscena3D& escena, const TPasoAnimacion& paso)
{
    for (TAnillo3D& a : escena.anillos)
        a.orientacion = Por(a.orientacion, GiroFotograma(paso, a.nivel));
    RecolocarElectrones(escena);
}

TEscena3D EscenaTrasFotogramas(const TEscena3D& escena, const TPasoAnimacion& paso, double fotogramas)
{
    TEscena3D r = escena;
    for (TAnillo3D& a : r.anillos)
        a.orientacion = Por(a.orientacion, GiroFotogramas(paso, a.nivel, fotogramas));
    RecolocarElectrones(r);
    return r;
}

std::optional<double> InterseccionRayoEsfera(const TVector3D& origen, const TVector3D& direccion,
                                             const TVector3D& centro, double radio)
{
    // |o + t·d − c|² = r²  →  (d·d) t² + 2 (d·(o−c)) t + (o−c)·(o−c) − r² = 0
    const double a = Producto(direccion, direccion);
    if (a == 0.0) return std::nullopt;
    const TVector3D oc{origen[0] - centro[0], origen[1] - centro[1], origen[2] - centro[2]};
    const double b = Producto(direccion, oc);
    const double c = Producto(oc, oc) - radio * radio;
    const double discriminante = b * b - a * c;
    if (discriminante < 0.0) return std::nullopt;
    const double raiz = std::sqrt(discriminante);
    const double lejos = (-b + raiz) / a;
    if (lejos < 0.0) return std::nullopt; // la esfera queda detrás
    return std::max((-b - raiz) / a, 0.0);
}

int ElectronEnRayo(const TEscena3D& escena, const TVector3D& origen, const TVector3D& direccion,
                   double radioElectron)
{
    int mejor = 0;
    double distancia = 0.0;
    for (const TElectron3D& e : escena.electrones) {
        if (!escena.anillos[static_cast<size_t>(e.anillo)].visible) continue;
        const std::optional<double> t = InterseccionRayoEsfera(origen, direccion, e.posicion, radioElectron);
        if (t && (mejor == 0 || *t < distancia)) {
            mejor = e.numero;
            distancia = *t;
        }
    }
    if (mejor == 0) return 0;
    const std::optional<double> nucleo =
        InterseccionRayoEsfera(origen, direccion, {0.0, 0.0, 0.0}, kRadioNucleo);
    if (nucleo && *nucleo < distancia) return 0;
    return mejor;
}

QStringList TrazasEscena(const TEscena3D& escena)
{
    static constexpr const char* kAnillo[4] = {
        "[3D] Se va a crear el orbital S del nivel ", "[3D] Se va a crear el orbital P del nivel ",
        "[3D] Se va a crear el orbital D del nivel ", "[3D] Se va a crear el orbital F del nivel "};
    static constexpr const char* kElectron[4] = {"[3D]     Se va a crear el electron tipo S del nivel ",
                                                 "[3D]     Se va a crear el electron tipo P del nivel ",
                                                 "[3D]     Se va a crear el electron tipo D del nivel ",
                                                 "[3D]     Se va a crear el electron tipo F del nivel "};
    QStringList trazas{QStringLiteral("[3D] Se va a crear el nucleo")};
    for (const TAnillo3D& a : escena.anillos) {
        const int l = static_cast<int>(a.subnivel);
        trazas << QString::fromLatin1(kAnillo[l]) + QString::number(a.nivel);
        for (int k = 1; k <= a.electrones; ++k)
            trazas << QString::fromLatin1(kElectron[l]) + QString::number(a.nivel) +
                          QStringLiteral(" numero de electron ") + QString::number(k);
    }
    return trazas;
}

QStringList TrazasPintarElemento(const TEscena3D& escena, bool habiaModelo)
{
    QStringList t{
        QStringLiteral("[3D] Se van a eliminar los objetos de la escena antes de pintar los nuevos.")};
    if (habiaModelo) {
        // Los tres objetos de la raíz de la escena, en el orden en que se crearon.
        const std::pair<const char*, const char*> kObjetos[] = {
            {"cubo", "TNodo3D"}, {"fuenteDeLuz", "TLuz3D"}, {"camara", "TCamara3D"}};
        for (const auto& [nombre, clase] : kObjetos)
            t << QStringLiteral("[3D] Se va a eliminar el objeto ") + QString::fromLatin1(nombre) +
                     QStringLiteral(" del tipo ") + QString::fromLatin1(clase)
              << QStringLiteral("[3D] Se ha eliminado correctamente.");
    }
    t << QStringLiteral(
             "[3D] No se han encontrado más objetos que eleiminar. Quedan los siguientes elementos "
             "en la escena 0")
      << QStringLiteral("[3D] No hay cubo inicial, asique se crea.")
      << QStringLiteral("[3D] No hay luz, asique se crea.")
      << QStringLiteral("[3D] No hay cámara, asique se crea.");
    t << TrazasEscena(escena) << TrazasOpciones();
    t << QStringLiteral("[3D] SE HA PINTADO EL ELEMENTO, SE VA A HABILITAR LA ANIMACION.");
    return t;
}

QStringList TrazasOpciones()
{
    QStringList trazas{QStringLiteral("[3D] Se van a poner las opciones de visualización.")};
    for (const TRango& rango : kRangos) {
        const QChar letra = LetraSubnivel(rango.subnivel);
        for (int n = rango.desde; n <= rango.hasta; ++n)
            trazas << QStringLiteral("[3D]           Se va a tratar las opciones de ") + letra +
                          QStringLiteral(" nivel ") + QString::number(n);
        trazas << QStringLiteral("[3D]       Se han tratado las opciones de ") + letra;
    }
    return trazas;
}
