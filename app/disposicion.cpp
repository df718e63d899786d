// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/disposicion.h"

#include <algorithm>

namespace {

/// Lo que se baja la ventana escalonada para que se vea la barra de título de la de debajo [px].
constexpr int kEscalon = 30;

/// @p preferido recortado a @p disponible, sin bajar de @p minimo.
int Ajustar(int preferido, int minimo, int disponible)
{
    return std::max(minimo, std::min(preferido, disponible));
}

} // namespace

TDisposicionInicial DisposicionInicial(QSize area, QSize tablaPreferida, QSize tablaMinima,
                                       QSize propiedadesPreferida, QSize propiedadesMinima,
                                       QSize vista3dMinima)
{
    TDisposicionInicial d;
    d.tabla = QRect(0, 0, Ajustar(tablaPreferida.width(), tablaMinima.width(), area.width()),
                    Ajustar(tablaPreferida.height(), tablaMinima.height(), area.height()));

    const int libre = area.width() - d.tabla.width();
    if (libre >= propiedadesMinima.width()) {
        d.propiedades =
            QRect(d.tabla.width(), 0, std::min(propiedadesPreferida.width(), libre),
                  Ajustar(propiedadesPreferida.height(), propiedadesMinima.height(), area.height()));
    } else {
        const int ancho = Ajustar(propiedadesPreferida.width(), propiedadesMinima.width(), area.width());
        const int y = std::clamp(area.height() - propiedadesMinima.height(), 0, kEscalon);
        const int alto =
            Ajustar(propiedadesPreferida.height(), propiedadesMinima.height(), area.height() - y);
        d.propiedades = QRect(std::max(0, area.width() - ancho), y, ancho, alto);
    }

    // Bajo la tabla si cabe a su alto mínimo; si no, sube lo justo para quedar dentro del área, por detrás
    // de la tabla (se ve lo que asoma y se trae al frente con un clic).
    const int abajo = std::min(d.propiedades.bottom() + 1, area.height());
    const int arriba = std::min(d.tabla.height(), std::max(0, abajo - vista3dMinima.height()));
    d.vista3d = QRect(0, arriba, std::max(d.tabla.width(), vista3dMinima.width()),
                      std::max(abajo - arriba, vista3dMinima.height()));
    return d;
}
