// SPDX-License-Identifier: GPL-3.0-or-later
#include "element/dibtarta.h"

#include "element/unitisotopos.h"

#include <QFontMetricsF>
#include <QPieSeries>
#include <QPieSlice>
#include <QRectF>

#include <vector>

void DisponerRotulosTarta(QPieSeries& serie, const QRectF& area)
{
    const QList<QPieSlice*> porciones = serie.slices();
    std::vector<TPorcionTarta> medidas;
    for (const QPieSlice* p : porciones) {
        const QFontMetricsF letra(p->labelFont());
        // Con el margen de una unidad por lado del documento en que la gráfica escribe el rótulo.
        medidas.push_back({p->value(), letra.horizontalAdvance(p->label()) + 4, letra.height() + 2});
    }
    const TDisposicionTarta d = DisponerTarta(area.width(), area.height(), medidas);
    serie.setPieStartAngle(d.giro);
    serie.setPieEndAngle(d.giro + 360);
    if (area.isEmpty()) return;
    serie.setPieSize(d.tamano);
    for (qsizetype i = 0; i < porciones.size(); ++i)
        porciones[i]->setLabelArmLengthFactor(d.brazos[std::size_t(i)]);
}
