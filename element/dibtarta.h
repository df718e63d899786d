// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPieSeries;
class QRectF;

/** @brief Coloca la tarta @p serie en el área de dibujo @p area de su gráfica (DisponerTarta con las medidas
 * reales de los rótulos): la gira, le da el tamaño y alarga los brazos de los rótulos para que todos quepan
 * sin montarse. Se llama cada vez que cambia el área. */
void DisponerRotulosTarta(QPieSeries& serie, const QRectF& area);
