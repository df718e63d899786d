// SPDX-License-Identifier: GPL-3.0-or-later
#include "element/tfinforme.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMarginsF>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

/// QTextDocument compone a 96 ppp: el pintor se escala por resolución / 96 para llenar la página.
constexpr qreal kPppDocumento = 96.0;
/// Alto reservado al pie de la página, a 96 ppp: rótulo y raya.
constexpr qreal kAltoPie = 28.0;
/// Separación entre el cuerpo y el pie, a 96 ppp.
constexpr qreal kHuecoPie = 8.0;
/// Tamaños de letra en píxeles de 96 ppp, para no depender de la resolución de la pantalla.
constexpr int kLetra = 12;
constexpr int kLetraTitulo = 24;
constexpr int kLetraDatos = 11;

const QString kColorRotulo = QStringLiteral("#4a4a4a");
const QString kColorFondo = QStringLiteral("#eef1f5");

/// Texto con los blancos y saltos tal como vienen.
QString Literal(const QString& texto)
{
    return QStringLiteral("<span style=\"white-space:pre-wrap\">%1</span>").arg(texto.toHtmlEscaped());
}

/** Tabla de datos de una línea con @p porFila pares rótulo-valor por fila. Las celdas vacías llevan un blanco
 * duro: una fila a medias sin él descoloca las rayas que siguen a la tabla. */
QString TablaDatos(const QList<TDatoInforme>& datos, int porFila)
{
    // Anchos en tanto por ciento del rótulo y del valor de un par.
    const int anchoRotulo = porFila == 1 ? 36 : 36 / porFila * 2;
    // Integer arithmetic gives each pair its share of the width: with two pairs per row the label
    // gets 36 / 2 * 2 = 36 % and the value 100 / 2 − 36 = 14 %; with one pair it is 36 % and 64 %;
    // with three it is 24 % and 33 − 24 = 9 %.
    const int anchoValor = 100 / porFila - anchoRotulo;
    QString html = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">");
    // Rows advance by porFila, so the last row may be short and is padded on the inner loop; an
    // empty list yields a table with no rows.
    for (qsizetype k = 0; k < datos.size(); k += porFila) {
        html += QStringLiteral("<tr>");
        for (qsizetype j = k; j < k + porFila; ++j) {
            const bool hay = j < datos.size();
            // The six strings fill %1..%6 in one pass, so a percent sign inside a label or value
            // is not taken as another placeholder; labels are escaped here and values through
            // Literal, which also keeps their line breaks.
            html += QStringLiteral("<td width=\"%1%\"><span style=\"font-size:%3px; color:%4\">%5</span></td>"
                                   "<td width=\"%2%\"><span style=\"font-size:%3px\"><b>%6</b></span></td>")
                        .arg(QString::number(anchoRotulo), QString::number(anchoValor),
                             QString::number(kLetraDatos), kColorRotulo,
                             hay ? datos[j].rotulo.toHtmlEscaped() : QStringLiteral("&nbsp;"),
                             hay ? Literal(datos[j].valor) : QStringLiteral("&nbsp;"));
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

/// Rejilla de niveles y subniveles, con la columna de totales destacada.
QString TablaRejilla(const TFichaElemento& f)
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
                                  "style=\"border-collapse:collapse; border-color:#808080\">");
    html += QStringLiteral("<tr><th bgcolor=\"%1\"></th>").arg(kColorFondo);
    for (const QString& c : f.columnasRejilla)
        html += QStringLiteral("<th bgcolor=\"%1\" width=\"%2\" align=\"center\">%3</th>")
                    .arg(kColorFondo, QString::number(c.size() > 1 ? 48 : 32), c);
    html += QStringLiteral("</tr>");
    for (size_t n = 0; n < f.rejilla.size(); ++n) {
        html += QStringLiteral("<tr><th bgcolor=\"%1\" width=\"22\" align=\"center\">%2</th>")
                    .arg(kColorFondo, f.filasRejilla.value(qsizetype(n)));
        for (size_t c = 0; c < f.rejilla[n].size(); ++c) {
            // Only the last cell of each row is treated as the total and set in bold; a row with
            // no cells produces just its heading.
            const bool total = c + 1 == f.rejilla[n].size();
            html += QStringLiteral("<td align=\"center\">%1%2%3</td>")
                        .arg(total ? QStringLiteral("<b>") : QString(), f.rejilla[n][c].toHtmlEscaped(),
                             total ? QStringLiteral("</b>") : QString());
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString Memo(const TMemoInforme& m)
{
    // The label goes in bold on its own paragraph with a small gap below, and the text keeps its
    // spaces and line breaks through Literal.
    return QStringLiteral(
               "<p style=\"margin-top:8px; margin-bottom:2px\"><b>%1</b></p><p style=\"margin:0\">%2</p>")
        .arg(m.rotulo.toHtmlEscaped(), Literal(m.texto));
}

/// Cuerpo de la ficha (todo salvo el pie) en HTML.
QString HtmlFicha(const TFichaElemento& f)
{
    QString html = QStringLiteral("<html><body>");
    // The title sits in a full-width shaded band, one cell with six pixels of padding, using the
    // title font size.
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"6\" bgcolor=\"%1\"><tr><td>"
                           "<span style=\"font-size:%2px; font-weight:bold\">%3</span></td></tr></table>")
                .arg(kColorFondo, QString::number(kLetraTitulo), Literal(f.titulo));
    html +=
        QStringLiteral("<p style=\"margin-top:6px; margin-bottom:6px\">%1</p>").arg(Literal(f.descripcion));
    // General data and properties take two pairs per row, while discovery data takes one pair per
    // row so long values get the wider 64 % column.
    html += QStringLiteral("<hr/>") + TablaDatos(f.generales, 2);
    html += QStringLiteral("<hr/>") + TablaDatos(f.propiedades, 2);
    html += QStringLiteral("<hr/>") + TablaDatos(f.descubrimiento, 1);
    html += QStringLiteral("<hr/>");
    // La estructura a la izquierda y su desglose por niveles a la derecha.
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                           "<td valign=\"top\"><p style=\"margin-bottom:2px\"><b>%1</b></p><p>%2</p></td>"
                           "<td width=\"300\" valign=\"top\" align=\"right\">%3</td></tr></table>")
                .arg(f.estructura.rotulo.toHtmlEscaped(), Literal(f.estructura.texto), TablaRejilla(f));
    for (const TMemoInforme& m : f.memos)
        html += Memo(m);
    return html + QStringLiteral("</body></html>");
}

} // namespace

void PrepararPaginaFicha(QPagedPaintDevice& dispositivo)
{
    // Every page drawn through this layout is A4 portrait with 12 mm margins, so width() and
    // height() of the device later give the printable area inside those margins.
    dispositivo.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
}

bool DibujarFicha(const TFichaElemento& ficha, QPagedPaintDevice& dispositivo)
{
    // No callback is passed for the space below the text, so nothing is drawn under the body.
    return DibujarPaginaHtml(dispositivo, HtmlFicha(ficha), ficha.pie);
}

bool DibujarPaginaHtml(QPagedPaintDevice& dispositivo, const QString& html, const QString& pie,
                       const std::function<void(QPainter&, const QRectF&)>& debajo)
{
    QPainter p;
    // If the device cannot be opened, for example an unwritable PDF path, nothing is drawn and the
    // failure is reported as false.
    if (!p.begin(&dispositivo)) return false;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Medidas del área imprimible en píxeles de 96 ppp.
    const qreal escala = dispositivo.logicalDpiX() / kPppDocumento;
    const qreal ancho = dispositivo.width() / escala;
    const qreal alto = dispositivo.height() / escala;
    const qreal altoCuerpo = alto - kAltoPie - kHuecoPie;

    QFont letra = p.font();
    letra.setPixelSize(kLetra);
    QTextDocument documento;
    documento.setDefaultFont(letra);
    documento.setDocumentMargin(0);
    documento.setHtml(html);

    // Si los textos largos no caben, se compone más ancho y se reduce todo junto: se busca por bisección la
    // mayor reducción con la que el cuerpo cabe en su alto. Con altoCuerpo / (alto del documento) ya
    // cabe, porque al ensanchar la composición su alto solo puede bajar.
    qreal reduccion = 1.0;
    documento.setTextWidth(ancho);
    if (documento.size().height() > altoCuerpo) {
        // Example: a body 1200 px tall at 703 px width starts with cabe = 996 / 1200 ≈ 0.83 and
        // noCabe = 1. The first midpoint, 0.915, lays out at 703 / 0.915 ≈ 768 px; if the new
        // height times 0.915 is at most 996, cabe becomes 0.915, otherwise noCabe does.
        qreal cabe = altoCuerpo / documento.size().height();
        qreal noCabe = 1.0;
        // Ten halvings shrink the interval to 1/1024 of its first size; cabe always holds a
        // reduction that was measured to fit.
        for (int paso = 0; paso < 10; ++paso) {
            const qreal medio = (cabe + noCabe) / 2;
            documento.setTextWidth(ancho / medio);
            (documento.size().height() * medio <= altoCuerpo ? cabe : noCabe) = medio;
        }
        reduccion = cabe;
        // The last trial may have been a midpoint that did not fit, so the layout is redone at the
        // accepted reduction before drawing and before altoTexto is read.
        documento.setTextWidth(ancho / reduccion);
    }

    p.save();
    // save/restore confines this combined scaling to the body, so the footer is drawn later at the
    // unreduced scale.
    p.scale(escala * reduccion, escala * reduccion);
    QAbstractTextDocumentLayout::PaintContext contexto;
    // The clip is in the reduced document's coordinates; after scaling it covers exactly the body
    // height, so content past it is not painted over the footer.
    contexto.clip = QRectF(0, 0, ancho / reduccion, altoCuerpo / reduccion);
    documento.documentLayout()->draw(&p, contexto);
    p.restore();
    // altoTexto is in 96 ppp page units, the same units as the footer and the space passed to
    // debajo.
    const qreal altoTexto = documento.size().height() * reduccion;

    // Pie: el rótulo encima de una raya horizontal, al final de la página.
    p.scale(escala, escala);
    QFont letraPie = letra;
    letraPie.setPixelSize(kLetra - 1);
    letraPie.setItalic(true);
    p.setFont(letraPie);
    p.setPen(Qt::black);
    // The label box ends 6 px above the bottom of the footer band, and the rule drawn at alto − 2
    // sits in that gap below the bottom-aligned text.
    const QRectF rotuloPie(0, alto - kAltoPie, ancho, kAltoPie - 6);
    p.drawText(rotuloPie, Qt::AlignLeft | Qt::AlignBottom, pie);
    p.setPen(QPen(Qt::black, 1.0));
    p.drawLine(QPointF(0, alto - 2), QPointF(ancho, alto - 2));

    if (debajo) {
        // The free space starts kHuecoPie below the drawn text and ends at the body limit; when
        // the text fills the body its height is zero or negative and the callback is skipped.
        const QRectF hueco(0, altoTexto + kHuecoPie, ancho, altoCuerpo - altoTexto - kHuecoPie);
        if (hueco.height() > 0) debajo(p, hueco);
    }
    return p.end();
}

TInformeImprimible InformeFicha(const TFichaElemento& ficha)
{
    TInformeImprimible informe;
    informe.titulo = ficha.titulo;
    // value(0) gives a default item when there is no data, so the suggested PDF name is then
    // empty.
    informe.nombrePdf = ficha.datos().value(0).valor;
    // The sheet is captured by value, so the report can be drawn again, for instance on each
    // preview refresh, after the caller's sheet is gone.
    informe.dibujar = [ficha](QPagedPaintDevice& d) { return DibujarFicha(ficha, d); };
    return informe;
}

bool GuardarInformePdf(const TInformeImprimible& informe, const QString& ruta)
{
    QPdfWriter pdf(ruta);
    // The PDF uses 300 dpi, so the drawing scale becomes 3.125 and the fixed 96 ppp letter sizes
    // keep their printed size.
    pdf.setResolution(300);
    pdf.setTitle(informe.titulo);
    pdf.setCreator(QStringLiteral("Elemira 2012"));
    PrepararPaginaFicha(pdf);
    return informe.dibujar(pdf);
}

bool GuardarFichaPdf(const TFichaElemento& ficha, const QString& ruta)
{
    return GuardarInformePdf(InformeFicha(ficha), ruta);
}

TFReportPreview::TFReportPreview(const TFichaElemento& ficha, QWidget* padre)
    : TFReportPreview(InformeFicha(ficha), padre)
{
}

TFReportPreview::TFReportPreview(TInformeImprimible informe, QWidget* padre)
    : QDialog(padre), informe_(std::move(informe)),
      impresora_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("TFReportPreview"));
    setWindowTitle(TituloVistaPrevia());
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    impresora_->setDocName(informe_.titulo);
    // The preview and the printed output use the same A4 layout as the PDF, so all three show the
    // same page.
    PrepararPaginaFicha(*impresora_);

    btn1_prew =
        new QPushButton(QIcon::fromTheme(QStringLiteral("document-print")), QStringLiteral("Imprimir"));
    btn1_prew->setObjectName(QStringLiteral("btn1_prew"));
    btn2_prew = new QPushButton(QStringLiteral("Configurar impresora"));
    btn2_prew->setObjectName(QStringLiteral("btn2_prew"));
    btnGuardarPdf =
        new QPushButton(QIcon::fromTheme(QStringLiteral("document-save-as")), QStringLiteral("Guardar PDF…"));
    btnGuardarPdf->setObjectName(QStringLiteral("btnGuardarPdf"));

    btn10_prew = new QToolButton;
    btn10_prew->setObjectName(QStringLiteral("btn10_prew"));
    btn10_prew->setIcon(QIcon::fromTheme(QStringLiteral("zoom-in")));
    btn10_prew->setText(QStringLiteral("+"));
    btn10_prew->setToolTip(QStringLiteral("Ampliar"));
    btn9_prew = new QToolButton;
    btn9_prew->setObjectName(QStringLiteral("btn9_prew"));
    btn9_prew->setIcon(QIcon::fromTheme(QStringLiteral("zoom-out")));
    btn9_prew->setText(QStringLiteral("−"));
    btn9_prew->setToolTip(QStringLiteral("Reducir"));
    lblZoom = new QLabel;
    lblZoom->setObjectName(QStringLiteral("lblZoom"));
    lblZoom->setMinimumWidth(lblZoom->fontMetrics().horizontalAdvance(QStringLiteral("0000 %")));
    lblZoom->setAlignment(Qt::AlignCenter);
    btn6_prew = new QPushButton(QStringLiteral("Cancelar"));
    btn6_prew->setObjectName(QStringLiteral("btn6_prew"));

    auto* barra = new QHBoxLayout;
    barra->addWidget(btn1_prew);
    barra->addWidget(btn2_prew);
    barra->addWidget(btnGuardarPdf);
    barra->addStretch();
    barra->addWidget(btn10_prew);
    barra->addWidget(lblZoom);
    barra->addWidget(btn9_prew);
    barra->addWidget(btn6_prew);

    // The widget is created without a parent and gets the dialog as parent only when it is added
    // to the layout below.
    QRPreview1 = new QPrintPreviewWidget(impresora_.get());
    QRPreview1->setObjectName(QStringLiteral("QRPreview1"));
    QRPreview1->setZoomMode(QPrintPreviewWidget::CustomZoom);
    // The preview asks for a repaint on each update, and every repaint calls the drawing function
    // again; its success result is not used here.
    connect(QRPreview1, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* impresora) { informe_.dibujar(*impresora); });

    auto* columna = new QVBoxLayout(this);
    columna->addLayout(barra);
    columna->addWidget(QRPreview1, 1);

    connect(btn1_prew, &QPushButton::clicked, this, &TFReportPreview::imprimir);
    connect(btn2_prew, &QPushButton::clicked, this, &TFReportPreview::configurarImpresora);
    connect(btnGuardarPdf, &QPushButton::clicked, this, &TFReportPreview::pedirPdf);
    connect(btn10_prew, &QToolButton::clicked, this, [this] { cambiarZoom(zoom_ + PasoZoom); });
    connect(btn9_prew, &QToolButton::clicked, this, [this] { cambiarZoom(zoom_ - PasoZoom); });
    connect(btn6_prew, &QPushButton::clicked, this, &TFReportPreview::reject);

    // Starting at 100 sets the zoom factor, the label text and the enabled state of the zoom-out
    // button in one place.
    cambiarZoom(100);
    resize(900, 1000);
}

// Members such as the printer are destroyed before the QWidget base deletes its children, so
// without this delete the preview would outlive the printer.
TFReportPreview::~TFReportPreview()
{
    // La vista usa la impresora: se va antes que ella.
    delete QRPreview1;
}

void TFReportPreview::cambiarZoom(int nuevo)
{
    // The zoom is clamped only from below, at ZoomMinimo, so the zoom-out button cannot go lower,
    // while zooming in has no cap here.
    zoom_ = std::max(ZoomMinimo, nuevo);
    QRPreview1->setZoomFactor(zoom_ / 100.0);
    lblZoom->setText(QStringLiteral("%1 %").arg(zoom_));
    btn9_prew->setEnabled(zoom_ > ZoomMinimo);
}

void TFReportPreview::imprimir()
{
    // Sin impresoras instaladas, la impresora por defecto es un PDF sin nombre: se pregunta dónde guardarlo.
    if (impresora_->outputFormat() == QPrinter::PdfFormat && impresora_->outputFileName().isEmpty()) {
        pedirPdf();
        return;
    }
    QRPreview1->print();
}

void TFReportPreview::configurarImpresora()
{
    QPrintDialog dialogo(impresora_.get(), this);
    dialogo.setWindowTitle(QStringLiteral("Configurar impresora"));
    // Solo se eligen impresora y papel: imprimir es cosa del botón "Imprimir".
    if (dialogo.exec() == QDialog::Accepted) QRPreview1->updatePreview();
}

void TFReportPreview::pedirPdf()
{
    // The suggestion is the report's PDF name in the user's home folder; with an empty name it is
    // just ".pdf" there.
    const QString sugerido = QDir::home().filePath(informe_.nombrePdf + QStringLiteral(".pdf"));
    const QString ruta = QFileDialog::getSaveFileName(this, QStringLiteral("Guardar PDF"), sugerido,
                                                      QStringLiteral("Documentos PDF (*.pdf)"));
    // A cancelled dialog returns an empty path, and nothing is written.
    if (!ruta.isEmpty()) guardarPdf(ruta);
}

bool TFReportPreview::guardarPdf(const QString& ruta)
{
    if (GuardarInformePdf(informe_, ruta)) return true;
    QMessageBox::warning(
        this, QStringLiteral("Guardar PDF"),
        QStringLiteral("No se pudo escribir el fichero %1").arg(QDir::toNativeSeparators(ruta)));
    return false;
}

void MostrarInforme(const TElemento& e, QWidget* padre)
{
    // The dialog lives on the stack and exec() blocks until it closes, so the sheet built here
    // only has to last for that call; the report keeps its own copy.
    TFReportPreview vista(FichaElemento(e), padre);
    vista.setWindowState(vista.windowState() | Qt::WindowMaximized);
    vista.exec();
}

void TFReport::previsualizarFicha(const TElemento& e, QWidget* padre) const
{
    MostrarInforme(e, padre);
}
