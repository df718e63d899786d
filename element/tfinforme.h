// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "element/unitinforme.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QPagedPaintDevice;
class QPainter;
class QRectF;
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

/** @brief Dibuja una página de informe: @p html como cuerpo (a 96 ppp, reducido lo justo si no cabe) y @p pie
 * encima de una raya al final de la página. Si se da @p debajo, se le pasa el pintor (en píxeles de 96 ppp) y
 * el hueco que queda entre el cuerpo y el pie, para dibujar ahí una figura. @return false si no se pudo
 * empezar a pintar. */
bool DibujarPaginaHtml(QPagedPaintDevice& dispositivo, const QString& html, const QString& pie,
                       const std::function<void(QPainter&, const QRectF&)>& debajo = {});

/// Un informe de una página: su título, el nombre que se propone para su PDF y cómo se dibuja.
struct TInformeImprimible
{
    QString titulo;
    QString nombrePdf; ///< sin extensión
    std::function<bool(QPagedPaintDevice&)> dibujar;
};

/// La ficha de un elemento como informe.
TInformeImprimible InformeFicha(const TFichaElemento& ficha);

/** @brief Escribe @p informe como un PDF A4 en @p ruta. @return false si no se pudo escribir. */
bool GuardarInformePdf(const TInformeImprimible& informe, const QString& ruta);

/** @brief Vista previa de un informe: la página tal como se imprimirá, con botones para imprimirla,
 * configurar la impresora, guardarla en PDF y cambiar el zoom. Guarda su propia copia de lo que imprime: lo
 * que se seleccione después no cambia una vista abierta. */
class TFReportPreview : public QDialog
{
    Q_OBJECT
public:
    explicit TFReportPreview(const TFichaElemento& ficha, QWidget* padre = nullptr);
    /// Vista previa de cualquier informe de una página.
    explicit TFReportPreview(TInformeImprimible informe, QWidget* padre = nullptr);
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

    TInformeImprimible informe_;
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
