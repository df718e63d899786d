// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class TNavegacion;
struct EstadoAplicacion;
struct TEntrega;

/** @brief Conversor de unidades: convierte un valor entre las unidades de una magnitud. */
class TFConversor : public QWidget
{
    Q_OBJECT
public:
    TFConversor(EstadoAplicacion& estado, TNavegacion& navegacion, QWidget* padre = nullptr);
    ~TFConversor() override;

    /// Lo que hace la ventana al crearse.
    void iniciar();

    /// Aplica lo que otra ventana le entrega al abrirla.
    void recibir(const TEntrega& entrega);

private:
    EstadoAplicacion& estado_;
    TNavegacion& navegacion_;
};
