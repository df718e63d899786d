// SPDX-License-Identifier: GPL-3.0-or-later
#include "element/tfisotopos.h"

#include "core/estadoaplicacion.h"
#include "core/navegacion.h"

TFIsotopos::TFIsotopos(EstadoAplicacion& estado, TNavegacion& navegacion, QWidget* padre)
    : QWidget(padre), estado_(estado), navegacion_(navegacion)
{
    setObjectName(QStringLiteral("TFIsotopos"));
    setWindowTitle(QStringLiteral("Isotopos"));
}

TFIsotopos::~TFIsotopos() = default;

void TFIsotopos::iniciar()
{
    navegacion_.Seleccionar(estado_.ElementoSeleccionado);
}

void MostrarEnIsotopos(TFIsotopos& v, int numero)
{
    Q_UNUSED(v);
    Q_UNUSED(numero);
}
