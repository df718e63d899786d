// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/tfcalculadoragases.h"

#include "core/estadoaplicacion.h"
#include "core/navegacion.h"

TFCalculadoraGases::TFCalculadoraGases(EstadoAplicacion& estado, TNavegacion& navegacion, QWidget* padre)
    : QWidget(padre), estado_(estado), navegacion_(navegacion)
{
    setObjectName(QStringLiteral("TFCalculadoraGases"));
    setWindowTitle(QStringLiteral("Calculadora de gases"));
}

TFCalculadoraGases::~TFCalculadoraGases() = default;

void TFCalculadoraGases::iniciar() {}

void TFCalculadoraGases::recibir(const TEntrega& entrega)
{
    Q_UNUSED(entrega);
}
