// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tiposisotopos.h"
#include "core/unitelementos.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

class QIODevice;

/** @brief Deja @p tabla sin isótopos: cuentas a 0 y todas las entradas vacías (notación vacía y una línea de
 * desintegración). */
void VaciarIsotopos(TTablaIsotopos& tabla);

/** @brief Vacía @p tabla y la llena con los isótopos de @p naturales y de @p radiactivos (cifrados, líneas
 * saltables ignoradas).
 *  Cada fichero es una serie de bloques "!Z" con isótopos "$notación"; tras cada "$" vienen, si están y en
 * este orden, "m", "a", "s", "n" (naturales) o "m", "v", "d", "p", "s", "n" (radiactivos). La primera línea
 * fuera de ese orden que no es "$" ni "!" termina los datos del fichero.
 *  @param rutaNaturales, rutaRadiactivos solo se usan en la traza.
 *  @throws ErrorCarga("Error al cargar datos de los isótopos") si un fichero no se abre, acaba sin la línea
 * que cierra sus datos, un número atómico o un valor "p" no es un entero, un número atómico no está en
 * 1..118 o se repite en el fichero, o un elemento trae más de 18 isótopos (no caben en la tabla y no se
 * truncan en silencio). Las filas llenas antes del error se quedan. */
void CargarIsotopos(TTablaIsotopos& tabla, QIODevice& naturales, QIODevice& radiactivos,
                    const QString& rutaNaturales = {}, const QString& rutaRadiactivos = {});

/** @brief Abre @p rutaNaturales y @p rutaRadiactivos y carga como la sobrecarga anterior (un fichero que no
 * existe también es un error). */
void CargarIsotopos(TTablaIsotopos& tabla, const QString& rutaNaturales, const QString& rutaRadiactivos);

/** @brief Valor de la porción de la gráfica de abundancias para el texto de abundancia @p abundancia [%]:
 * el número con que empieza, con punto o coma decimal y sin la incertidumbre entre paréntesis
 * ("99.985(1)" → 99,985; "0,7204 (6)" → 0,7204).
 *  @return std::nullopt si el texto no da un número o da uno negativo: no hay porción que dibujar. */
std::optional<double> ValorAbundancia(QStringView abundancia);

/** @brief Rótulo de la porción de un isótopo: la notación sin marcas y la abundancia @p valor [%] con coma
 * decimal y hasta nueve decimales, sin ceros sobrantes ("<sup>235</sup>U", 0.7204 → "235U 0,7204 %"). */
QString RotuloPorcion(QStringView isotopo, double valor);

/** @brief El marcado de @p texto con cada "<" que no abre una etiqueta (no le sigue una letra, "/" ni "!")
 * escrito "&lt;" ("SF < 6·10<sup>-11</sup> %" → "SF &lt; 6·10<sup>-11</sup> %"): los datos usan "<" también
 * como signo, y el rótulo HTML se comería el texto que lo sigue. */
QString MarcadoVisible(QStringView texto);

/** @brief Las líneas de @p texto (separadas por "<br>") como se leen, sin marcas: lo que mide a lo ancho
 * cada una ("a 100 %<br>SF < 1 %" → {"a 100 %", "SF < 1 %"}). */
QStringList LineasSinMarcas(QStringView texto);

/// Una porción de una gráfica de tarta y la medida de su rótulo, que va fuera de la tarta.
struct TPorcionTarta
{
    double valor = 0; ///< parte de la tarta (las negativas cuentan como 0)
    double ancho = 0; ///< [px] del texto del rótulo
    double alto = 0;  ///< [px] del texto del rótulo
};

/// Cómo se dibuja una tarta para que sus rótulos quepan en su área sin montarse.
struct TDisposicionTarta
{
    double giro = 0;            ///< [°] comienzo de la primera porción, desde las 12 (-180..180)
    double tamano = 0.7;        ///< radio / (lado menor del área / 2)
    std::vector<double> brazos; ///< largo del brazo de cada rótulo / radio
};

/** @brief Giro, radio y brazos de una gráfica de tarta con las porciones @p porciones (en orden, en el
 * sentido de las agujas del reloj) centrada en un área de @p ancho × @p alto píxeles. Cada rótulo cuelga de
 * un brazo que sale del centro de su porción a @p separacion píxeles del borde; el texto va a la derecha del
 * extremo del brazo en la mitad derecha y a la izquierda en la otra, con su base a la altura de ese extremo
 * (RectangulosRotulos). Las porciones estrechas seguidas pondrían sus rótulos uno encima de otro: la tarta
 * gira para que la racha más larga de porciones de menos de 12° quede centrada en las 12, con sus rótulos a
 * los dos lados del eje, y en cada lado los rótulos que se montarían se apartan alargando el brazo del más
 * cercano al eje vertical (así ningún brazo cruza el rótulo de otro). El radio es el mayor que deja todos los
 * rótulos dentro del área (un rótulo que se sale no se dibuja), sin pasar de 0,7 ni bajar de 0,1 en la medida
 * de TDisposicionTarta::tamano. */
TDisposicionTarta DisponerTarta(double ancho, double alto, const std::vector<TPorcionTarta>& porciones,
                                double separacion = 5);

/** @brief Dónde queda el texto de cada rótulo de la tarta dispuesta @p d, en píxeles, con el centro del área
 * en el origen (y hacia abajo). */
std::vector<QRectF> RectangulosRotulos(double ancho, double alto, const std::vector<TPorcionTarta>& porciones,
                                       const TDisposicionTarta& d, double separacion = 5);
