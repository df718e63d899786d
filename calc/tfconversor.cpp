// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/tfconversor.h"

#include "core/estadoaplicacion.h"
#include "core/navegacion.h"

TFConversor::TFConversor(EstadoAplicacion& estado, TNavegacion& navegacion, QWidget* padre)
    : QWidget(padre), estado_(estado), navegacion_(navegacion)
{
    setObjectName(QStringLiteral("TFConversor"));
    setWindowTitle(QStringLiteral("Conversor de unidades"));
}

TFConversor::~TFConversor() = default;

void TFConversor::iniciar()
{
}

void TFConversor::recibir(const TEntrega& entrega)
{
    Q_UNUSED(entrega);
}
