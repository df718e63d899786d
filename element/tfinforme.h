// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "element/unitinforme.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPagedPaintDevice;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QToolButton;

/** @brief Deja @p dispositivo en A4 vertical con márgenes de 12 mm: el formato de la ficha. */
void PrepararPaginaFicha(QPagedPaintDevice& dispositivo);

/** @brief Dibuja @p ficha en la página actual de @p dispositivo (una impresora o un QPdfWriter ya preparado),
 * dentro de su área imprimible. Todo cabe en una página: si los textos largos no caben, la ficha entera se
 * reduce lo justo. @return false si no se pudo empezar a pintar en el dispositivo. */
bool DibujarFicha(const TFichaElemento& ficha, QPagedPaintDevice& dispositivo);

/** @brief Escribe @p ficha como un PDF de una página A4 en @p ruta. @return false si no se pudo escribir. */
bool GuardarFichaPdf(const TFichaElemento& ficha, const QString& ruta);

/** @brief Vista previa de un informe: la página tal como se imprimirá, con botones para imprimirla,
 * configurar la impresora, guardarla en PDF y cambiar el zoom. Guarda su propia copia de la ficha: lo que se
 * seleccione después no cambia una vista abierta. */
class TFReportPreview : public QDialog
{
    Q_OBJECT
public:
    explicit TFReportPreview(const TFichaElemento& ficha, QWidget* padre = nullptr);
    ~TFReportPreview() override;

    /// Zoom de la vista previa [%]; empieza en 100.
    int zoom() const { return zoom_; }
    /// Zoom más pequeño al que se puede reducir [%].
    static constexpr int ZoomMinimo = 20;
    /// Lo que cambia el zoom cada pulsación [puntos porcentuales].
    static constexpr int PasoZoom = 20;

    /// Impresora de la vista: la que usan "Imprimir" y "Configurar impresora".
    QPrinter& impresora() { return *impresora_; }

    /** @brief Guarda la ficha en @p ruta como PDF; si no se puede, lo avisa con un mensaje.
     *  @return true si se escribió. */
    bool guardarPdf(const QString& ruta);

private:
    void imprimir();
    void configurarImpresora();
    void pedirPdf();
    void cambiarZoom(int nuevo);

    TFichaElemento ficha_;
    std::unique_ptr<QPrinter> impresora_; // antes que la vista, que la usa
    int zoom_ = 100;

    QPushButton* btn1_prew = nullptr; // Imprimir
    QPushButton* btn2_prew = nullptr; // Configurar impresora
    QPushButton* btnGuardarPdf = nullptr;
    QToolButton* btn10_prew = nullptr; // ampliar
    QToolButton* btn9_prew = nullptr;  // reducir
    QLabel* lblZoom = nullptr;
    QPushButton* btn6_prew = nullptr; // Cancelar
    QPrintPreviewWidget* QRPreview1 = nullptr;
};

/** @brief Los informes imprimibles del programa. No se muestra nunca: cada informe se ve primero en su vista
 * previa, desde la que se imprime. Existe desde el arranque hasta el final. */
class TFReport
{
public:
    /// Ficha de datos de @p e en la vista previa, modal; vuelve cuando se cierra.
    void previsualizarFicha(const TElemento& e, QWidget* padre) const;
};

/** @brief Muestra la ficha de datos de @p e en la vista previa, de forma modal y maximizada; vuelve cuando se
 * cierra la vista. */
void MostrarInforme(const TElemento& e, QWidget* padre);
