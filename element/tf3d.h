// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "element/unitescena3d.h"

#include <QWidget>

class TNavegacion;
struct EstadoAplicacion;

/** @brief Ventana 3D: el elemento seleccionado como modelo de anillos, un anillo por subnivel ocupado y una
 * esfera por electrón. MostrarEn3D la rellena. */
class TF3D : public QWidget
{
    Q_OBJECT
public:
    TF3D(EstadoAplicacion& estado, TNavegacion& navegacion, QWidget* padre = nullptr);
    ~TF3D() override;

    /// Lo que hace la ventana al crearse: se rellena refrescando todas las vistas.
    void iniciar();

    /** @brief Reconstruye el modelo con estas cuentas de electrones por subnivel y nivel (índice = nivel − 1);
     * solo cuentan s 1..7, p 2..7, d 3..6 y f 4..5. */
    void pintarElemento(const TCuentasNiveles& s, const TCuentasNiveles& p, const TCuentasNiveles& d,
                        const TCuentasNiveles& f);

private:
    friend void MostrarEn3D(TF3D& v, const TElemento& e);

    EstadoAplicacion& estado_;
    TNavegacion& navegacion_;
};

/** @brief Llena @p v con el modelo de la configuración electrónica de @p e. */
void MostrarEn3D(TF3D& v, const TElemento& e);
