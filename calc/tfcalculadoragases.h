// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class TNavegacion;
struct EstadoAplicacion;
struct TEntrega;

/** @brief Calculadora de gases: resuelve las leyes de los gases. */
class TFCalculadoraGases : public QWidget
{
    Q_OBJECT
public:
    TFCalculadoraGases(EstadoAplicacion& estado, TNavegacion& navegacion, QWidget* padre = nullptr);
    ~TFCalculadoraGases() override;

    /// Lo que hace la ventana al crearse.
    void iniciar();

    /// Aplica lo que otra ventana le entrega al abrirla.
    void recibir(const TEntrega& entrega);

private:
    EstadoAplicacion& estado_;
    TNavegacion& navegacion_;
};
