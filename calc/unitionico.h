// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/unitelementos.h"

#include <QString>

/*
 * Carácter iónico de un enlace según la fórmula de Pauling: con d la diferencia de electronegatividades,
 * el porcentaje iónico es (1 − e^(−d²/4)) × 100.
 */

/// Lo que muestra la ventana de carácter iónico tras un cálculo; "--" donde no hay dato.
struct TCaracterIonico
{
    QString electronegatividadA; ///< texto de lEA
    QString electronegatividadB; ///< texto de lEB
    QString diferencia;          ///< lDif: B − A en formato general
    QString ionico;              ///< lCI: porcentaje iónico y " %"
    QString covalente;           ///< lCC: porcentaje covalente y " %"
    QString tipo;                ///< "Covalente Apolar", "Covalente Polar" o "Ionico"
    bool calculado = false;      ///< false si falta una electronegatividad
    double porcentajeIonico = 0; ///< redondeado a centésimas
    double porcentajeCovalente = 0;
};

/** @brief Texto de la electronegatividad de un elemento tal como la muestra la ventana: la guardada, o "--"
 * si es la marca de dato ausente "-9999999". */
QString TextoElectronegatividad(const QString& guardada);

/** @brief El cálculo a partir de los textos de las dos electronegatividades (los de lEA y lEB). Un "0" cuenta
 * como dato ausente. El porcentaje se redondea a centésimas con empate al par.
 *  @throws ErrorConversion si un texto no es "--", "0" ni un número. */
TCaracterIonico CalcularCaracterIonico(const QString& electronegatividadA,
                                       const QString& electronegatividadB);

/// Línea de un elemento en las listas: número, dos blancos, nombre, dos blancos y símbolo.
QString LineaElementoIonico(const TElemento& e);

/// Lo que se imprime en la hoja de carácter iónico.
struct TFichaIonico
{
    QString elementoA, electronegatividadA;
    QString elementoB, electronegatividadB;
    QString diferencia, tipo, ionico, covalente;
    QString exponente; ///< "(" + diferencia + ")²"
    QString solucion;  ///< "= " + porcentaje iónico
    TCaracterIonico calculo;
};

/// La hoja de un cálculo con los elementos de las líneas @p lineaA y @p lineaB.
TFichaIonico FichaCaracterIonico(const QString& lineaA, const QString& lineaB, const TCaracterIonico& c);
