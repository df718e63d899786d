// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

/// Dónde van las ventanas con las que arranca el programa, dentro del área de la ventana principal.
struct TDisposicionInicial
{
    QRect tabla;       ///< marco de la tabla periódica
    QRect propiedades; ///< marco de la ventana de propiedades
    QRect vista3d;     ///< marco de la ventana 3D
};

/** @brief Coloca la tabla arriba a la izquierda y las propiedades a su derecha dentro de @p area [px]. Cada
 * ventana toma su tamaño preferido si cabe y encoge hasta su mínimo si no; si las propiedades no caben al
 * lado de la tabla ni en su tamaño mínimo, se escalonan sobre ella (arrimadas a la derecha y un poco más
 * abajo), de modo que las dos queden dentro del área siempre que quepan en ella. La ventana 3D va bajo la
 * tabla, con su ancho, y baja hasta el borde inferior de las propiedades; si ahí no cabe a su alto mínimo,
 * sube (tapando el pie de la tabla, por detrás de ella) hasta quedar dentro del área. */
TDisposicionInicial DisposicionInicial(QSize area, QSize tablaPreferida, QSize tablaMinima,
                                       QSize propiedadesPreferida, QSize propiedadesMinima,
                                       QSize vista3dMinima = {});
