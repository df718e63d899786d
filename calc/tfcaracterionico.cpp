// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/tfcaracterionico.h"

#include "core/estadoaplicacion.h"
#include "core/navegacion.h"

TFCaracterIonico::TFCaracterIonico(EstadoAplicacion& estado, TNavegacion& navegacion, QWidget* padre)
    : QWidget(padre), estado_(estado), navegacion_(navegacion)
{
    setObjectName(QStringLiteral("TFCaracterIonico"));
    setWindowTitle(QStringLiteral("Carácter iónico porcentual"));
}

TFCaracterIonico::~TFCaracterIonico() = default;

void TFCaracterIonico::iniciar()
{
}

void TFCaracterIonico::recibir(const TEntrega& entrega)
{
    Q_UNUSED(entrega);
}
