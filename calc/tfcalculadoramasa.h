// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class TNavegacion;
struct EstadoAplicacion;
struct TEntrega;

/** @brief Calculadora de masas moleculares: la masa molar de una fórmula y su composición. */
class TFCalculadoraMasa : public QWidget
{
    Q_OBJECT
public:
    TFCalculadoraMasa(EstadoAplicacion& estado, TNavegacion& navegacion, QWidget* padre = nullptr);
    ~TFCalculadoraMasa() override;

    /// Lo que hace la ventana al crearse.
    void iniciar();

    /// Aplica lo que otra ventana le entrega al abrirla.
    void recibir(const TEntrega& entrega);

private:
    EstadoAplicacion& estado_;
    TNavegacion& navegacion_;
};
