// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLabel;
class QToolButton;
class QWidget;

/** @brief Panel de título de las ventanas de un elemento ("26 - Hierro - Fe"): el texto centrado y en negrita
 * sobre el color de resalte, con "--" hasta que se rellena. Los botones de navegación van encima. */
QLabel* NuevoTituloElemento(QWidget* padre);

/** @brief Botón de navegación sobre @p titulo: flecha dibujada hacia atrás o adelante (con tope si
 * @p extremo), sin relieve, accesible con el teclado y con @p pista como ayuda y nombre accesible. Bajo el
 * ratón el estilo lo pinta con el color del título oscurecido, para que la flecha blanca siga viéndose. */
QToolButton* NuevoBotonTitulo(QLabel* titulo, const QString& nombre, const QString& pista, bool atras,
                              bool extremo);
