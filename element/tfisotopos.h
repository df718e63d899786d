// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tiposisotopos.h"

#include <QWidget>

#include <array>

class QChartView;
class QGroupBox;
class QLabel;
class QPieSeries;
class QTabWidget;
class TCajaFilas;
class TNavegacion;
struct EstadoAplicacion;

/** @brief Ventana de isótopos: los isótopos naturales y radiactivos del elemento seleccionado y la gráfica de
 * sus abundancias. No guarda datos: MostrarEnIsotopos la rellena. */
class TFIsotopos : public QWidget
{
    Q_OBJECT
public:
    TFIsotopos(EstadoAplicacion& estado, TNavegacion& navegacion, QWidget* padre = nullptr);
    ~TFIsotopos() override;

    /// Lo que hace la ventana al crearse: se rellena seleccionando otra vez el elemento actual y se abre en
    /// «Isótopos naturales».
    void iniciar();

    /// Pestañas, en el orden en que se muestran.
    enum Pestana { Naturales, Radiactivos, Grafica };
    QTabWidget* pestanas() const { return pgc1; }

    /// Celdas de una fila: las columnas de los isótopos naturales y de los radiactivos.
    static constexpr int ColumnasNaturales = 5;
    static constexpr int ColumnasRadiactivos = 6;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    friend void MostrarEnIsotopos(TFIsotopos& v, int numero);

    /// Dentro de un área de subventanas, mete el marco entero en lo que se ve del área, encogiéndolo si
    /// hace falta: en una pantalla pequeña las listas se desplazan en vez de quedar cortadas por el borde.
    void encajarEnArea();

    QWidget* crearNaturales();
    QWidget* crearRadiactivos();
    QWidget* crearGrafica();
    QGroupBox* crearLeyenda(QWidget* padre);
    /// Giro y tamaño de la tarta y brazos de los rótulos para que todos quepan, sin montarse, en el área de
    /// la gráfica; se repite cada vez que el área cambia.
    void disponerGrafica();

    EstadoAplicacion& estado_;
    TNavegacion& navegacion_;
    int altoLinea_ = 20; ///< [px] de una línea de texto de las filas: 20, o más si la letra no cabe
    bool encajada_ = false;

    QTabWidget* pgc1 = nullptr;
    QWidget* ts1 = nullptr;
    QWidget* ts2 = nullptr;
    QWidget* ts3 = nullptr;

    QLabel* l1 = nullptr;
    TCajaFilas* cajaNaturales_ = nullptr;
    QWidget* pnln = nullptr;
    std::array<QWidget*, MaxIsotopos> filasNaturales_{}; ///< pnln1..pnln18
    /// [fila][columna]: lniso, lnmasa, lnabun, lnspin, lnmom
    std::array<std::array<QLabel*, ColumnasNaturales>, MaxIsotopos> celdasNaturales_{};

    QLabel* l2 = nullptr;
    TCajaFilas* cajaRadiactivos_ = nullptr;
    QWidget* pnlr = nullptr;
    std::array<QWidget*, MaxIsotopos> filasRadiactivas_{}; ///< pnlr1..pnlr18
    /// [fila][columna]: lriso, lrmasa, lrdecay, lrvida, lrspin, lrmom
    std::array<std::array<QLabel*, ColumnasRadiactivos>, MaxIsotopos> celdasRadiactivas_{};

    QChartView* cht1 = nullptr;
    QPieSeries* serie_ = nullptr;
};

/** @brief Llena @p v con los isótopos del elemento de número atómico @p numero (1..118): las filas de las
 * dos listas, los avisos cuando una está vacía (sin isótopos naturales tampoco hay gráfica) y una porción de
 * la gráfica por isótopo natural. Un número fuera de 1..118 no cambia nada. */
void MostrarEnIsotopos(TFIsotopos& v, int numero);
