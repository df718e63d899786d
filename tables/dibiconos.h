// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

#include <functional>

/** @brief El icono @p nombre del programa ("leyenda", "tabla-periodica"…). Los iconos se dibujan en SVG, pero
 * la compilación los deja ya pintados a 16, 24, 32 y 48 píxeles (el logotipo también a 96): el programa no
 * analiza ni pinta ningún SVG al arrancar, y cada control toma el tamaño que pide a la densidad de su
 * pantalla. */
QIcon Icono(const QString& nombre);

/** @brief Un icono que no se construye hasta que alguien lo pinta o pide su imagen: @p crear lo hace
 * entonces, una sola vez. Para iconos caros de crear que casi nunca se ven (los del menú de sistema de cada
 * subventana). */
QIcon IconoDiferido(std::function<QIcon()> crear);

/** @brief Icono de navegación dibujado: triángulo hacia atrás o hacia delante y, si @p extremo, una barra de
 * tope (primer o último elemento). Se dibuja a dos densidades para que se vea nítido en cualquier pantalla;
 * deshabilitado se ve apagado también sobre el fondo de color de un título. */
QIcon IconoNavegacion(bool atras, bool extremo, const QColor& color);
