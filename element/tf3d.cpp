// SPDX-License-Identifier: GPL-3.0-or-later
#include "element/tf3d.h"

#include "core/estadoaplicacion.h"
#include "core/navegacion.h"

TF3D::TF3D(EstadoAplicacion& estado, TNavegacion& navegacion, QWidget* padre)
    : QWidget(padre), estado_(estado), navegacion_(navegacion)
{
    setObjectName(QStringLiteral("TF3D"));
    setWindowTitle(QStringLiteral("Representación 3D de la estructura electrónica"));
}

TF3D::~TF3D() = default;

void TF3D::iniciar()
{
    navegacion_.Seleccionar(estado_.ElementoSeleccionado);
}

void TF3D::pintarElemento(const TCuentasNiveles&, const TCuentasNiveles&, const TCuentasNiveles&,
                          const TCuentasNiveles&)
{
}

void MostrarEn3D(TF3D& v, const TElemento& e)
{
    Q_UNUSED(v);
    Q_UNUSED(e);
}
