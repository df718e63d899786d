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

TDisposicionInicial DisposicionInicial(QSize area, const TTamanosIniciales& t)
{
    TDisposicionInicial d;
    d.tabla = QRect(0, 0, Ajustar(t.tablaPreferida.width(), t.tablaMinima.width(), area.width()),
                    Ajustar(t.tablaPreferida.height(), t.tablaMinima.height(), area.height()));

    // La columna de la derecha: las propiedades y, debajo, la calculadora.
    const int libre = area.width() - d.tabla.width();
    int x = d.tabla.width();
    int y = 0;
    int ancho = std::min(t.propiedadesPreferida.width(), libre);
    if (libre < t.propiedadesMinima.width()) {
        ancho = Ajustar(t.propiedadesPreferida.width(), t.propiedadesMinima.width(), area.width());
        x = std::max(0, area.width() - ancho);
        y = std::clamp(area.height() - t.propiedadesMinima.height(), 0, kEscalon);
    }
    // Las dos a su alto preferido si caben; si no, encoge primero la calculadora y luego las propiedades, sin
    // bajar de sus mínimos.
    const int disponible = area.height() - y;
    const int altoCalculadora = Ajustar(t.calculadoraPreferida.height(), t.calculadoraMinima.height(),
                                        disponible - t.propiedadesMinima.height());
    const int altoPropiedades =
        Ajustar(t.propiedadesPreferida.height(), t.propiedadesMinima.height(), disponible - altoCalculadora);
    d.propiedades = QRect(x, y, ancho, altoPropiedades);
    d.calculadora =
        QRect(x, d.propiedades.bottom() + 1,
              Ajustar(t.calculadoraPreferida.width(), t.calculadoraMinima.width(), area.width() - x),
              altoCalculadora);
    // Si no cabe a la derecha, se arrima al borde derecho del área; si ni a sus mínimos caben una sobre otra,
    // sube sobre las propiedades hasta quedar dentro.
    if (d.calculadora.right() >= area.width())
        d.calculadora.moveLeft(std::max(0, area.width() - d.calculadora.width()));
    if (d.calculadora.bottom() >= area.height())
        d.calculadora.moveBottom(std::max(altoCalculadora, area.height()) - 1);

    // La 3D, bajo la tabla hasta el borde inferior de la columna de la derecha. Si ahí no cabe a su alto
    // mínimo, sube lo justo para quedar dentro del área, por detrás de la tabla (se ve lo que asoma y se trae
    // al frente con un clic).
    const int abajo = std::min(std::max(d.propiedades.bottom(), d.calculadora.bottom()) + 1, area.height());
    const int arriba = std::min(d.tabla.height(), std::max(0, abajo - t.vista3dMinima.height()));
    d.vista3d = QRect(0, arriba, std::max(d.tabla.width(), t.vista3dMinima.width()),
                      std::max(abajo - arriba, t.vista3dMinima.height()));
    return d;
}
