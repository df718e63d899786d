// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <memory>

class QChartView;
class QLabel;
class QLineEdit;
class QPieSeries;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TNavegacion;
class TTablaMasas;
struct EstadoAplicacion;
struct TEntrega;

/** @brief Calculadora de masas moleculares: la masa molar de una fórmula y su composición en masa, en lista
 * y en gráfica de tarta. */
class TFCalculadoraMasa : public QWidget
{
    Q_OBJECT
public:
    TFCalculadoraMasa(EstadoAplicacion& estado, TNavegacion& navegacion, QWidget* padre = nullptr);
    ~TFCalculadoraMasa() override;

    /// Lo que hace la ventana al crearse.
    void iniciar();

    /// Aplica lo que otra ventana le entrega al abrirla: el símbolo que trae se añade al final de la fórmula.
    void recibir(const TEntrega& entrega);

    /// Pestañas, en el orden en que se muestran.
    enum Pestana { Lista, Grafica };

    /** @brief Calcula la fórmula escrita: el total, la lista y la gráfica, o "Fórmula incorrecta" y el
     * motivo, con el cursor en lo que falla. */
    void btn1Click();

private:
    QWidget* crearLista();
    QWidget* crearGrafica();
    /// Giro y tamaño de la tarta y brazos de los rótulos para que quepan en el área sin montarse.
    void disponerGrafica();
    void mostrarFallo(const QString& motivo, int posicion);

    EstadoAplicacion& estado_;
    TNavegacion& navegacion_;
    /// El catálogo no cambia tras el arranque: se prepara una vez para no buscar en 118 filas cada símbolo.
    std::unique_ptr<TTablaMasas> tabla_;

    QLabel* l1 = nullptr;
    QLineEdit* edt1 = nullptr;
    QLabel* l3 = nullptr;
    QPushButton* btn1 = nullptr;
    QLabel* l2 = nullptr;
    QLabel* pnlTotal = nullptr;
    QLabel* lMotivo = nullptr;
    QTabWidget* pgc1 = nullptr;
    QTableWidget* Composicion = nullptr;
    QChartView* cht1 = nullptr;
    QPieSeries* Series1 = nullptr;
};
