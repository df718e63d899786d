// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/unitgases.h"

#include <QWidget>

#include <array>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QToolButton;
class TNavegacion;
struct EstadoAplicacion;
struct TEntrega;

/** @brief Calculadora de gases: la ley combinada, la ecuación de los gases ideales y las leyes de
 * Charles-Gay-Lussac y de Boyle-Mariotte, cada una en su panel con un campo y una lista de unidades por
 * variable y un botón "?" que despeja esa variable de las demás. */
class TFCalculadoraGases : public QWidget
{
    Q_OBJECT
public:
    TFCalculadoraGases(EstadoAplicacion& estado, TNavegacion& navegacion, QWidget* padre = nullptr);
    ~TFCalculadoraGases() override;

    /// Lo que hace la ventana al crearse: todas las unidades en la base y el panel de los gases ideales.
    void iniciar();

    /// No recibe nada de otras ventanas.
    void recibir(const TEntrega& entrega);

    /// Muestra el panel de @p ley, como sus botones de la barra de la izquierda.
    void mostrarLey(TLeyGas ley);

    /** @brief Despeja la variable @p buscada de @p ley con lo que hay en los campos y escribe el resultado
     * en su campo. Si no se puede, lo explica en un mensaje y no cambia ningún campo.
     *  @return true si se calculó. */
    bool resolver(TLeyGas ley, int buscada);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    /// Los controles de una variable de un panel.
    struct TControlesVariable
    {
        QLineEdit* campo = nullptr;
        QComboBox* unidades = nullptr; ///< nulo para los moles y la constante
        QLabel* simbolo = nullptr;     ///< su símbolo en la ley dibujada (nulo para la constante)
    };
    QWidget* crearPanel(TLeyGas ley);
    void resaltar(QLabel* simbolo, bool resaltado);
    /// Mensaje de un cálculo que no se pudo hacer.
    void avisar(const QString& texto);

    EstadoAplicacion& estado_;
    TNavegacion& navegacion_;
    QStackedWidget* paneles_ = nullptr;
    QButtonGroup* botonesLey_ = nullptr;
    std::array<std::vector<TControlesVariable>, 4> controles_;
};
