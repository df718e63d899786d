// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tiposisotopos.h"
#include "core/unitelementos.h"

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

/** @brief Escalón del rótulo de cada porción de una gráfica de tarta de valores @p valores (porciones en
 * orden, en el sentido de las agujas del reloj desde las 12). Las porciones estrechas (menos de 12°) que van
 * seguidas pondrían sus rótulos uno encima de otro: dentro de cada racha, la más cercana al eje vertical
 * lleva el escalón más alto (su brazo, el más largo, no cruza el rótulo de ninguna vecina) y la más lejana
 * el 0. Las demás porciones, 0. */
std::vector<int> EscalonesRotulos(const std::vector<double>& valores);

/// Un rótulo de fuera de una gráfica de tarta, en píxeles.
struct TRotuloTarta
{
    double angulo = 0; ///< [°] centro de su porción, desde las 12 en el sentido de las agujas del reloj
    int escalon = 0;   ///< de EscalonesRotulos
    double ancho = 0;  ///< [px] del texto
    double alto = 0;   ///< [px] del texto
};

/// Cómo se dibuja una tarta con sus rótulos dentro de su área.
struct TDisposicionTarta
{
    double tamano = 0.7;        ///< radio / (lado menor del área / 2)
    std::vector<double> brazos; ///< largo del brazo de cada rótulo / radio
};

/** @brief Radio de la tarta y brazo de cada rótulo para que todos los rótulos de @p rotulos quepan en un área
 * de @p ancho × @p alto píxeles con la tarta centrada (un rótulo que se sale no se dibuja) y cada escalón
 * quede una línea de texto más lejos que el anterior. El texto va a la derecha del brazo en la mitad derecha
 * y a la izquierda en la otra, con su base a la altura del extremo del brazo, que empieza a @p separacion
 * píxeles del borde. El tamaño no pasa de 0,7 ni baja de 0,1. */
TDisposicionTarta DisponerTarta(double ancho, double alto, const std::vector<TRotuloTarta>& rotulos,
                                double separacion = 5);
