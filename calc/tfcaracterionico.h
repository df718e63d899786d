// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/unitionico.h"
#include "element/tfinforme.h"

#include <QWidget>

class QChartView;
class QLabel;
class QListWidget;
class QPagedPaintDevice;
class QPieSeries;
class QPushButton;
class TNavegacion;
struct EstadoAplicacion;
struct TEntrega;

/** @brief Ventana de carácter iónico: dos listas de elementos, sus electronegatividades, la diferencia, los
 * porcentajes iónico y covalente del enlace, su tipo y una tarta con los dos; "Imprimir" lleva la hoja a la
 * vista previa. Cada cambio de elemento recalcula. */
class TFCaracterIonico : public QWidget
{
    Q_OBJECT
public:
    TFCaracterIonico(EstadoAplicacion& estado, TNavegacion& navegacion, QWidget* padre = nullptr);
    ~TFCaracterIonico() override;

    /// Lo que hace la ventana al crearse: hidrógeno en los dos lados y el cálculo.
    void iniciar();

    /// Pone en A y B los elementos que se entregan (los que no vienen se quedan como están) y recalcula.
    void recibir(const TEntrega& entrega);

    /// Elige el elemento de número @p numero (1..118) en el lado A (@p ladoA) o en el B, y recalcula.
    void elegir(bool ladoA, int numero);

    /// La hoja imprimible de lo que muestra ahora la ventana.
    TFichaIonico ficha() const;

    /// El último cálculo (lo que muestran las etiquetas).
    const TCaracterIonico& calculo() const { return calculo_; }

private:
    void calcular();
    void imprimir();

    EstadoAplicacion& estado_;
    TNavegacion& navegacion_;
    TCaracterIonico calculo_;

    QListWidget* listaelementoA = nullptr;
    QListWidget* listaElementoB = nullptr;
    QLabel* lEA = nullptr;
    QLabel* lEB = nullptr;
    QLabel* lDif = nullptr;
    QLabel* lCI = nullptr;
    QLabel* lCC = nullptr;
    QLabel* ltipo = nullptr;
    QChartView* cht1 = nullptr;
    QPieSeries* serie_ = nullptr;
    QPushButton* btn1 = nullptr;
};

/** @brief Dibuja la hoja de carácter iónico en la página actual de @p dispositivo (ya preparado en A4), con
 * la tarta como dibujo vectorial. @return false si no se pudo empezar a pintar. */
bool DibujarFichaIonico(const TFichaIonico& ficha, QPagedPaintDevice& dispositivo);

/// La hoja de carácter iónico como informe de una página, para la vista previa o para guardarla en PDF.
TInformeImprimible InformeCaracterIonico(const TFichaIonico& ficha);
