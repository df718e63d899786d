// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class TNavegacion;
struct EstadoAplicacion;

/** @brief Ventana de isótopos: los isótopos naturales y radiactivos del elemento seleccionado y la gráfica de
 * sus abundancias. MostrarEnIsotopos la rellena. */
class TFIsotopos : public QWidget
{
    Q_OBJECT
public:
    TFIsotopos(EstadoAplicacion& estado, TNavegacion& navegacion, QWidget* padre = nullptr);
    ~TFIsotopos() override;

    /// Lo que hace la ventana al crearse: se rellena seleccionando otra vez el elemento actual.
    void iniciar();

private:
    friend void MostrarEnIsotopos(TFIsotopos& v, int numero);

    EstadoAplicacion& estado_;
    TNavegacion& navegacion_;
};

/** @brief Llena @p v con los isótopos del elemento de número atómico @p numero (1..118). */
void MostrarEnIsotopos(TFIsotopos& v, int numero);
