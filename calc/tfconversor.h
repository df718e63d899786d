// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TNavegacion;
struct EstadoAplicacion;
struct TEntrega;
struct TTipoMedidas;

/** @brief Conversor de unidades: el usuario elige un tipo de medidas, una unidad de origen y otra de destino,
 * y ve el valor convertido mientras escribe. La ventana de propiedades lo abre con una petición de conversión
 * que deja en el estado. */
class TFConversor : public QWidget
{
    Q_OBJECT
public:
    TFConversor(EstadoAplicacion& estado, TNavegacion& navegacion, QWidget* padre = nullptr);
    ~TFConversor() override;

    /// Lo que hace la ventana al crearse: lista los tipos, prepara los botones de grupos y aplica la petición
    /// pendiente (sin petición, abre el segundo tipo de la lista).
    void iniciar();

    /// Aplica la petición de conversión que haya en el estado (la entrega no lleva nada para el conversor).
    void recibir(const TEntrega& entrega);

    /// Convierte el valor escrito entre las unidades elegidas y muestra el resultado.
    void realizarConversion();

    /// Aplica la petición de conversión del estado y la vacía; sin petición no hace nada.
    void seleccionarPropiedad();

    /// Índices de la elección actual (0: ninguna): tipo 1..38 y sistema y unidad 1.. de origen y destino.
    int tipoActual() const { return TipoActual; }

    /// Botones de grupo que caben en la barra.
    static constexpr int NumBotones = 15;

    /// Texto del resultado cuando la conversión no puede hacerse.
    static const QString MensajeFueraDeRango;

private:
    void construir();
    void lstTipoClick();
    void tvOrigenChange(QTreeWidgetItem* nodo);
    void tvDestinoChange(QTreeWidgetItem* nodo);
    void cbbdecimalesChange();
    void btn1Click();
    void btn7Click();
    void CambiarTipoBotones(int tipo);
    void elegirTipo(int tipo);
    void actualizarTitulo();
    const TTipoMedidas* tipo() const;

    EstadoAplicacion& estado_;
    TNavegacion& navegacion_;

    int TipoActual = 0;
    int SistemaOrigen = 0;
    int MedidaOrigen = 0;
    int SistemaDestino = 0;
    int MedidaDestino = 0;

    QLabel* pnlTipo = nullptr;
    QListWidget* lstTipo = nullptr;
    QToolBar* tlb1 = nullptr;
    std::array<QToolButton*, NumBotones> botones_{};
    std::array<QMenu*, NumBotones> menus_{};
    QWidget* pnlOrigen = nullptr;
    QWidget* pnlDestino = nullptr;
    QLabel* lunidadesOrigen = nullptr;
    QLabel* lunidadesDestino = nullptr;
    QTreeWidget* tvOrigen = nullptr;
    QTreeWidget* tvDestino = nullptr;
    QLineEdit* edtinput = nullptr;
    QComboBox* cbbdecimales = nullptr;
    QToolButton* btn1 = nullptr;
    QLineEdit* edtoutput = nullptr;
    QToolButton* btn7 = nullptr;
    QTimer* tmr1 = nullptr;
};
