// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/tfcalculadoramasa.h"

#include "core/estadoaplicacion.h"
#include "core/navegacion.h"

TFCalculadoraMasa::TFCalculadoraMasa(EstadoAplicacion& estado, TNavegacion& navegacion, QWidget* padre)
    : QWidget(padre), estado_(estado), navegacion_(navegacion)
{
    setObjectName(QStringLiteral("TFCalculadoraMasa"));
    setWindowTitle(QStringLiteral("Calculadora de pesos"));
}

TFCalculadoraMasa::~TFCalculadoraMasa() = default;

void TFCalculadoraMasa::iniciar()
{
}

void TFCalculadoraMasa::recibir(const TEntrega& entrega)
{
    Q_UNUSED(entrega);
}
