// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class TNavegacion;
struct EstadoAplicacion;
struct TEntrega;

/** @brief Carácter iónico de un enlace entre dos elementos. */
class TFCaracterIonico : public QWidget
{
    Q_OBJECT
public:
    TFCaracterIonico(EstadoAplicacion& estado, TNavegacion& navegacion, QWidget* padre = nullptr);
    ~TFCaracterIonico() override;

    /// Lo que hace la ventana al crearse.
    void iniciar();

    /// Aplica lo que otra ventana le entrega al abrirla.
    void recibir(const TEntrega& entrega);

private:
    EstadoAplicacion& estado_;
    TNavegacion& navegacion_;
};
