// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

/// Dónde van las ventanas con las que arranca el programa, dentro del área de la ventana principal.
struct TDisposicionInicial
{
    QRect tabla;       ///< marco de la tabla periódica
    QRect propiedades; ///< marco de la ventana de propiedades
    QRect calculadora; ///< marco de la calculadora de pesos
    QRect vista3d;     ///< marco de la ventana 3D
};

/// Tamaños preferidos y mínimos de los marcos de las ventanas del arranque [px].
struct TTamanosIniciales
{
    QSize tablaPreferida, tablaMinima;
    QSize propiedadesPreferida, propiedadesMinima;
    QSize calculadoraPreferida, calculadoraMinima;
    QSize vista3dMinima;
};

/** @brief Coloca las ventanas del arranque dentro de @p area [px]: la tabla arriba a la izquierda; a su
 * derecha las propiedades y, debajo de ellas, la calculadora; la ventana 3D bajo la tabla, con su ancho,
 * hasta el borde inferior de la calculadora. Cada ventana toma su tamaño preferido si cabe y encoge hasta su
 * mínimo si no (la calculadora antes que las propiedades). Lo que ni así cabe se escalona sin salir del
 * área: las propiedades sobre la tabla, arrimadas a la derecha y un poco más abajo; la calculadora sobre las
 * propiedades; la 3D sube por detrás de la tabla. */
TDisposicionInicial DisposicionInicial(QSize area, const TTamanosIniciales& tamanos);
