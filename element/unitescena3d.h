// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/unitelementos.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

/*
 * Descripción del modelo de anillos de la configuración electrónica, sin pantalla: la ventana 3D y el
 * comparador la dibujan y las pruebas la comprueban.
 *
 * Convenios de la escena (unidades de escena, ángulos en grados, sistema dextrógiro):
 * - El centro ("cubo") es el origen. Cada anillo tiene su propio marco: el anillo está en el plano x-y local
 * y su eje es el z local; el electrón k de c está en (0,07 n cos θ; 0,07 n sin θ; 0) con θ = 2πk/c.
 * - En reposo el eje del anillo apunta a (0, 1, 0) de la escena; el x local sigue siendo el x de la escena y
 * el y local queda en −z (marco dextrógiro). Después se gira el anillo sobre el eje z de la escena lo que
 * diga su subnivel: p 90°, d 45°, f −45°; un ángulo positivo gira de x hacia y.
 * - La orientación de un anillo es la matriz que lleva su marco local a la escena: posición en la escena =
 *   orientación × posición local.
 * - Rodar un anillo es girarlo sobre su propio eje (el z local, los electrones corren por él); girarlo es
 *   hacerlo sobre su propio eje "arriba" (el y local, el anillo da vueltas). Los dos son positivos según la
 * regla de la mano derecha sobre el eje local.
 */

/// Vector o punto de la escena [unidades de escena].
using TVector3D = std::array<double, 3>;
/// Matriz 3×3 por filas.
using TMatriz3D = std::array<TVector3D, 3>;

/// Subniveles que dibuja la escena, en el orden en que se crean sus anillos.
enum class TSubnivel { S, P, D, F };

/// Color difuso de anillos y electrones (0..255).
struct TColor3D
{
    int rojo = 0;
    int verde = 0;
    int azul = 0;
    bool operator==(const TColor3D&) const = default;
};

/// Medidas fijas del modelo [unidades de escena].
inline constexpr double kRadioNucleo = 0.015;
inline constexpr double kRadioElectron = 0.019;
inline constexpr double kRadioNivel = 0.07;    ///< radio mayor del anillo del nivel n = 0,07 × n
inline constexpr double kGrosorAnillo = 0.002; ///< radio menor del toro
inline constexpr int kSeccionesAnillo = 100;   ///< anillos de teselado del toro

/// Cámara y luz de partida (la vista vuelve aquí cada vez que se reconstruye el modelo).
inline constexpr TVector3D kPosicionCamara{9.0, 9.0, 9.0};
inline constexpr TVector3D kPosicionLuz{9.0, 9.0, -20.0};
inline constexpr int kDistanciaFocalAtomo = 700;      ///< ventana 3D; también la posición inicial del zoom
inline constexpr int kDistanciaFocalComparador = 500; ///< los dos modelos del comparador

/// Un anillo: un subnivel ocupado de un nivel.
struct TAnillo3D
{
    TSubnivel subnivel = TSubnivel::S;
    QChar letra;             ///< 'S', 'P', 'D' o 'F'
    int nivel = 0;           ///< 1..7
    int electrones = 0;      ///< electrones que lleva (> 0)
    double radio = 0;        ///< radio mayor [unidades de escena]
    double inclinacion = 0;  ///< giro sobre el eje z de la escena [grados]
    TColor3D color;          ///< color del anillo y de sus electrones
    QString nombre;          ///< "orbitalS1", "orbitalP2"…
    TMatriz3D orientacion{}; ///< marco local → escena; en reposo al crear la escena, cambia al animar
    bool visible = true;     ///< lo decide la casilla de su subnivel
    int primerElectron = 0;  ///< número del primer electrón del anillo
};

/// Un electrón: esfera de radio kRadioElectron sobre su anillo.
struct TElectron3D
{
    int numero = 0; ///< 1, 2… en el orden de creación (s 1..7, p 2..7, d 3..6, f 4..5 y k dentro del anillo)
    int anillo = 0;       ///< índice del anillo en TEscena3D::anillos
    int orden = 0;        ///< k = 1..c dentro del anillo
    TVector3D local{};    ///< posición en el marco del anillo [unidades de escena]
    TVector3D posicion{}; ///< posición en la escena [unidades de escena]; en reposo al crear la escena
    QString etiqueta;     ///< letra del subnivel y dígito del nivel: "P2"
};

/// El modelo completo de un átomo.
struct TEscena3D
{
    std::vector<TAnillo3D> anillos;      ///< s 1..7, p 2..7, d 3..6, f 4..5; solo los ocupados
    std::vector<TElectron3D> electrones; ///< electrones[e - 1] es el electrón número e
};

/// Electrones de un subnivel en los niveles 1..7 (índice = nivel − 1).
using TCuentasNiveles = std::array<int, 7>;

/** @brief Escena de unas cuentas por subnivel y nivel. Solo se dibujan s en los niveles 1..7, p en 2..7, d en
 *  3..6 y f en 4..5; las demás entradas y las cuentas ≤ 0 se ignoran. Las cuentas no se limitan a la
 * capacidad del subnivel: un anillo lleva tantos electrones como diga su cuenta. */
TEscena3D EscenaAtomo(const TCuentasNiveles& s, const TCuentasNiveles& p, const TCuentasNiveles& d,
                      const TCuentasNiveles& f);

/// Cuentas de los cuatro subniveles, en el orden s, p, d, f.
using TCuentasSubniveles = std::array<TCuentasNiveles, 4>;

/** @brief Electrones de cada subnivel y nivel de una configuración electrónica ("[Ne] 3s2", recortada y
 *  expandida); una cuenta ausente vale 0. Una configuración que no se puede expandir da todo 0.
 *  @throws ErrorConversion si una cuenta no es un número entero. */
TCuentasSubniveles CuentasSubniveles(const QString& configuracion);

/** @brief Escena de una configuración electrónica ("[Ne] 3s2", recortada y expandida; una cuenta ausente vale
 *  0). Una configuración que no se puede expandir da una escena sin anillos.
 *  @throws ErrorConversion si una cuenta no es un número entero. */
TEscena3D EscenaAtomo(const QString& configuracion);

/** @brief Escena de la ConfiguracionElectronica de @p e. @throws ErrorConversion como la anterior. */
TEscena3D EscenaAtomo(const TElemento& e);

/// Letra de un subnivel: 'S', 'P', 'D' o 'F'.
QChar LetraSubnivel(TSubnivel subnivel);
/// Color de los anillos de un subnivel: s azul, p verde, d rojo, f gris.
TColor3D ColorSubnivel(TSubnivel subnivel);
/// Giro de los anillos de un subnivel sobre el eje z de la escena: s 0, p 90, d 45, f −45 [grados].
double InclinacionSubnivel(TSubnivel subnivel);

/** @brief Texto del panel del electrón pulsado: "El electrón seleccionado pertenece al orbital P del
 * nivel 2."
 */
QString TextoElectronSeleccionado(const TElectron3D& electron);

/** @brief Texto del panel para el electrón @p numero de la escena; std::nullopt para 0 o un número que no
 * está (núcleo o anillo pulsado: el panel se queda como estaba). */
std::optional<QString> TextoSeleccion(const TEscena3D& escena, int numero);

/** @brief Muestra u oculta los anillos (con sus electrones) por subnivel; @p visibles va en el orden s, p, d,
 * f (las casillas "Orbitales S" … "Orbitales F"). */
void AplicarVisibilidad(TEscena3D& escena, const std::array<bool, 4>& visibles);

/// Modos de animación: el índice del desplegable ("Sin animación", "Animar electrones", "Animar orbitales").
enum class TModoAnimacion { SinAnimacion = 0, AnimarElectrones = 1, AnimarOrbitales = 2 };

/// El temporizador de fotogramas corre solo con un modo que anime.
inline bool AnimacionActiva(TModoAnimacion modo)
{
    return modo != TModoAnimacion::SinAnimacion;
}

/// Giro de cada fotograma para un anillo del nivel 1; el del nivel n es n veces mayor [grados por fotograma].
struct TPasoAnimacion
{
    double rodar = 0; ///< sobre el eje propio del anillo: los electrones corren
    double girar = 0; ///< sobre el eje "arriba" del anillo: el anillo da vueltas
};

/** @brief Paso de la ventana 3D con la velocidad @p velocidad (0..30; fuera de ese rango se lleva al extremo
 *  más cercano): "Animar electrones" rueda velocidad / 200 grados; "Animar orbitales" además gira
 *  velocidad / 100 grados; "Sin animación" no mueve nada. */
TPasoAnimacion PasoAnimacion(TModoAnimacion modo, int velocidad);

/** @brief Paso del comparador: el modelo del lado 1 gira 0,08 grados por nivel y fotograma, el del lado 2
 *  −0,08, y ninguno rueda. */
TPasoAnimacion PasoComparador(int lado);

/** @brief Avanza un fotograma: cada anillo del nivel n (visible u oculto) rueda n × paso.rodar grados y
 * después gira n × paso.girar grados, y sus electrones lo siguen. */
void AvanzarFotograma(TEscena3D& escena, const TPasoAnimacion& paso);

/** @brief La escena tras @p fotogramas fotogramas del mismo paso, sin repetirlos uno a uno (un número
 *  fraccionario da la posición intermedia). Coincide con llamar tantas veces a AvanzarFotograma. */
TEscena3D EscenaTrasFotogramas(const TEscena3D& escena, const TPasoAnimacion& paso, double fotogramas);

/** @brief Distancia a lo largo del rayo (en unidades de |direccion|, es decir, del parámetro t de
 *  origen + t × dirección) hasta la primera intersección con la esfera; 0 si el origen está dentro;
 *  std::nullopt si el rayo no la toca por delante o la dirección es nula. */
std::optional<double> InterseccionRayoEsfera(const TVector3D& origen, const TVector3D& direccion,
                                             const TVector3D& centro, double radio);

/** @brief Número del electrón que alcanza primero el rayo, o 0 si no alcanza ninguno. Los electrones de
 * anillos ocultos no cuentan; el núcleo (radio kRadioNucleo) tapa lo que tiene detrás, y si el rayo lo toca
 * antes que a cualquier electrón el resultado es 0. Los anillos, de grosor 0,002, no tapan nada. Con dos
 * electrones a la misma distancia gana el de número menor. */
int ElectronEnRayo(const TEscena3D& escena, const TVector3D& origen, const TVector3D& direccion,
                   double radioElectron = kRadioElectron);

/** @brief Mensajes de traza de la construcción del modelo de la ventana 3D, en orden: el núcleo y, por cada
 *  anillo, el suyo seguido de uno por electrón ("…del nivel 2 numero de electron 3", k dentro del anillo). */
QStringList TrazasEscena(const TEscena3D& escena);

/** @brief Todos los mensajes de traza de reconstruir el modelo de la ventana 3D, en orden: la limpieza de la
 * escena anterior (si @p habiaModelo, la del centro, la luz y la cámara), la creación del centro, la luz, la
 * cámara, el núcleo, los anillos y electrones, las opciones de visualización y el aviso final. */
QStringList TrazasPintarElemento(const TEscena3D& escena, bool habiaModelo);

/** @brief Mensajes de traza de las opciones de visualización: el que las anuncia y, por subnivel, uno por
 * cada nivel de su rango (ocupado o no) seguido del de cierre. */
QStringList TrazasOpciones();

/*
 * Cámara. Mira desde su posición hacia su objetivo, que es el centro del modelo: mover el objetivo mueve el
 * átomo entero. La distancia focal hace de zoom: cuanto mayor, más estrecho el ángulo de visión.
 */

/// Cámara de la vista 3D [unidades de escena].
struct TCamara3D
{
    TVector3D posicion = kPosicionCamara;
    TVector3D objetivo{0.0, 0.0, 0.0};
    TVector3D arriba{0.0, 1.0, 0.0}; ///< unitario y perpendicular a la línea de visión
    double distanciaFocal = kDistanciaFocalAtomo;
};

/// Cámara de partida: en (9, 9, 9) mirando al centro, con "arriba" lo más cerca posible de +y.
TCamara3D CamaraInicial(double distanciaFocal = kDistanciaFocalAtomo);

/** @brief Tangente de la mitad del ángulo de visión vertical con @p distanciaFocal (> 0). Con la de partida
 * y la cámara en (9, 9, 9), el átomo de siete niveles ocupa casi todo el alto de la vista. */
double TangenteVision(double distanciaFocal);

/** @brief Lleva la cámara alrededor de su objetivo: la cabecea @p cabeceo grados sobre su eje derecho y la
 * gira @p giro grados sobre su eje "arriba"; sigue mirando al objetivo a la misma distancia. */
void MoverAlrededorObjetivo(TCamara3D& camara, double cabeceo, double giro);

/** @brief Gira el objetivo alrededor de la cámara, que se queda donde está: @p cabeceo grados sobre el eje
 * derecho y @p giro sobre el eje "arriba" de la cámara. */
void GirarObjetivo(TCamara3D& camara, double cabeceo, double giro);

/// Un rayo: origen + t × dirección, t ≥ 0.
struct TRayo3D
{
    TVector3D origen{};
    TVector3D direccion{};
};

/** @brief Rayo que sale de la cámara por el centro del píxel (@p x, @p y) de una vista de @p ancho × @p alto
 * píxeles (y hacia abajo), en el sistema del modelo (con el centro del modelo en el origen). */
TRayo3D RayoPixel(const TCamara3D& camara, double x, double y, int ancho, int alto);
