// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/tfcaracterionico.h"

#include "core/estadoaplicacion.h"
#include "core/navegacion.h"
#include "element/tfinforme.h"
#include "element/unitinforme.h"
#include "tables/dibiconos.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Slice colours, shared by the window and the printed sheet: green for ionic, blue for covalent.
const QColor kColorIonico(0, 255, 0);
const QColor kColorCovalente(0, 102, 204);

/// Rellena @p serie con las porciones de @p c: "Iónico" si hay algo iónico y "Covalente" si no es todo
/// iónico.
void LlenarTarta(QPieSeries& serie, const TCaracterIonico& c)
{
    // Cleared first, so a result with calculado false leaves an empty pie.
    serie.clear();
    if (!c.calculado) return;
    // Each slice gets a white border and a visible label such as "Iónico 30,00 %", with two
    // decimals in the current locale's format.
    const auto porcion = [&serie](const QString& nombre, double valor, const QColor& color) {
        QPieSlice* s = serie.append(nombre, valor);
        s->setColor(color);
        s->setBorderColor(Qt::white);
        s->setLabel(nombre + QStringLiteral(" ") + QLocale().toString(valor, 'f', 2) + QStringLiteral(" %"));
        s->setLabelVisible(true);
    };
    // At 100 % ionic only the ionic slice is added, and at 0 % only the covalent one. For example,
    // 30 % gives both slices.
    if (c.porcentajeIonico > 0) porcion(QStringLiteral("Iónico"), c.porcentajeIonico, kColorIonico);
    if (c.porcentajeIonico < 100)
        porcion(QStringLiteral("Covalente"), c.porcentajeCovalente, kColorCovalente);
}

QChart* NuevaTarta(QPieSeries* serie)
{
    auto* grafica = new QChart;
    grafica->addSeries(serie);
    grafica->legend()->hide();
    grafica->setBackgroundVisible(false);
    grafica->setMargins(QMargins(4, 4, 4, 4));
    serie->setPieSize(0.6);
    return grafica;
}

// Builds the sheet as HTML for DibujarPaginaHtml: a title, a two-column table of labels and
// values, and a last line with the formula, its exponent and its solution.
QString HtmlFichaIonico(const TFichaIonico& f)
{
    // Los valores conservan sus blancos: la línea de un elemento lleva dos entre número, nombre y símbolo.
    const auto fila = [](const QString& rotulo, const QString& valor) {
        // Labels and values are HTML-escaped, so a < or & in a value shows as text.
        return QStringLiteral("<tr><td width=\"45%\"><span style=\"color:#4a4a4a\">%1</span></td>"
                              "<td><b><span style=\"white-space:pre-wrap\">%2</span></b></td></tr>")
            .arg(rotulo.toHtmlEscaped(), valor.toHtmlEscaped());
    };
    QString html = QStringLiteral("<html><body><h1 style=\"font-size:24px\">Carácter iónico porcentual</h1>");
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">");
    html += fila(QStringLiteral("Elemento A"), f.elementoA) +
            fila(QStringLiteral("Electronegatividad:"), f.electronegatividadA);
    html += fila(QStringLiteral("Elemento B"), f.elementoB) +
            fila(QStringLiteral("Electronegatividad:"), f.electronegatividadB);
    html += fila(QStringLiteral("Diferencia de electronegatividad:"), f.diferencia) +
            fila(QStringLiteral("Tipo de enlace:"), f.tipo) +
            fila(QStringLiteral("Porcentaje de carácter iónico:"), f.ionico) +
            fila(QStringLiteral("Porcentaje de carácter covalente:"), f.covalente);
    html += QStringLiteral(
                "</table><p style=\"font-size:16px\">% enlace iónico = 100 · (1 − e<sup>−%1 / 4</sup>) "
                "%2</p></body></html>")
                .arg(f.exponente.toHtmlEscaped(), f.solucion.toHtmlEscaped());
    return html;
}

} // namespace

TFCaracterIonico::TFCaracterIonico(EstadoAplicacion& estado, TNavegacion& navegacion, QWidget* padre)
    : QWidget(padre), estado_(estado), navegacion_(navegacion)
{
    setObjectName(QStringLiteral("TFCaracterIonico"));
    setWindowTitle(QStringLiteral("Caracter iónico porcentual"));
    setWindowIcon(Icono(QStringLiteral("caracter-ionico")));

    // Builds one side: a group with the element list and, below it, a row holding the
    // electronegativity label. lista and electroneg are handed back through the references, so the
    // caller's members are set.
    const auto lado = [this](const QString& titulo, const QString& nombreLista, QListWidget*& lista,
                             QLabel*& electroneg, bool ladoA) {
        auto* grupo = new QGroupBox(titulo, this);
        lista = new QListWidget(grupo);
        lista->setObjectName(nombreLista);
        lista->setToolTip(
            QStringLiteral("Elija un elemento (también con las flechas o tecleando su número)"));
        // Row n-1 holds catalog element n (1..NumElementos); the fila + 1 lookup below relies on
        // this.
        for (int n = 1; n <= NumElementos; ++n)
            lista->addItem(LineaElementoIonico(estado_.ListaPrincipal[n]));
        // Row -1 means no selection and is ignored. The side's label is written before calcular,
        // because calcular reads the text of both labels.
        connect(lista, &QListWidget::currentRowChanged, this, [this, ladoA](int fila) {
            if (fila < 0) return;
            // lEA and lEB are read through this when the row changes, and both exist by then.
            QLabel* etiqueta = ladoA ? lEA : lEB;
            etiqueta->setText(TextoElectronegatividad(estado_.ListaPrincipal[fila + 1].Electronegatividad));
            calcular();
        });
        // Shows "--" until an element is chosen.
        electroneg = new QLabel(QStringLiteral("--"), grupo);
        electroneg->setObjectName(ladoA ? QStringLiteral("lEA") : QStringLiteral("lEB"));
        QFont negrita = electroneg->font();
        negrita.setBold(true);
        electroneg->setFont(negrita);
        auto* capa = new QVBoxLayout(grupo);
        capa->addWidget(lista, 1);
        auto* fila = new QHBoxLayout;
        fila->addWidget(new QLabel(QStringLiteral("Electronegatividad"), grupo));
        fila->addStretch();
        fila->addWidget(electroneg);
        capa->addLayout(fila);
        return grupo;
    };
    QGroupBox* grupoA =
        lado(QStringLiteral("Elemento A"), QStringLiteral("listaelementoA"), listaelementoA, lEA, true);
    QGroupBox* grupoB =
        lado(QStringLiteral("Elemento B"), QStringLiteral("listaElementoB"), listaElementoB, lEB, false);

    auto* resultados = new QGridLayout;
    // Adds one result row: a plain label in column 0 and a bold, selectable value in column 1,
    // which is returned so the caller can store it.
    const auto resultado = [&](int fila, const QString& rotulo, const QString& nombre) {
        auto* valor = new QLabel(QStringLiteral("--"), this);
        valor->setObjectName(nombre);
        valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont negrita = valor->font();
        negrita.setBold(true);
        valor->setFont(negrita);
        resultados->addWidget(new QLabel(rotulo, this), fila, 0);
        resultados->addWidget(valor, fila, 1);
        return valor;
    };
    lDif = resultado(0, QStringLiteral("Diferencia de electronegatividad:"), QStringLiteral("lDif"));
    lCI = resultado(1, QStringLiteral("Porcentaje de carácter iónico:"), QStringLiteral("lCI"));
    lCC = resultado(2, QStringLiteral("Porcentaje de carácter covalente:"), QStringLiteral("lCC"));
    ltipo = resultado(3, QStringLiteral("Tipo de enlace:"), QStringLiteral("ltipo"));
    resultados->setColumnStretch(1, 1);

    auto* grupoGrafica = new QGroupBox(QStringLiteral("Carácter del enlace"), this);
    // Created without a parent; NuevaTarta hands it to the chart.
    serie_ = new QPieSeries;
    cht1 = new QChartView(NuevaTarta(serie_), grupoGrafica);
    cht1->setObjectName(QStringLiteral("cht1"));
    cht1->setRenderHint(QPainter::Antialiasing);
    cht1->setMinimumSize(260, 200);
    btn1 = new QPushButton(Icono(QStringLiteral("imprimir")), QStringLiteral("&Imprimir"), grupoGrafica);
    btn1->setObjectName(QStringLiteral("btn1"));
    btn1->setToolTip(
        QStringLiteral("Vista previa de la hoja de este cálculo, para imprimirla o guardarla en PDF"));
    connect(btn1, &QPushButton::clicked, this, &TFCaracterIonico::imprimir);
    auto* capaGrafica = new QVBoxLayout(grupoGrafica);
    capaGrafica->addWidget(cht1, 1);
    capaGrafica->addWidget(btn1, 0, Qt::AlignRight);

    auto* elementos = new QHBoxLayout;
    elementos->addWidget(grupoA);
    elementos->addWidget(grupoB);
    auto* izquierda = new QVBoxLayout;
    izquierda->addLayout(elementos, 1);
    izquierda->addLayout(resultados);
    auto* raiz = new QHBoxLayout(this);
    raiz->addLayout(izquierda, 1);
    raiz->addWidget(grupoGrafica, 1);

    setTabOrder(listaelementoA, listaElementoB);
    setTabOrder(listaElementoB, btn1);
}

TFCaracterIonico::~TFCaracterIonico() = default;

void TFCaracterIonico::iniciar()
{
    // When a row changes, its handler writes that side's label and recalculates. Side A goes
    // first, so the second call gives the calculation with both elements set.
    listaelementoA->setCurrentRow(0);
    listaElementoB->setCurrentRow(0);
}

void TFCaracterIonico::recibir(const TEntrega& entrega)
{
    // An element number outside 1..NumElementos leaves that side as it is.
    if (entrega.Elemento >= 1 && entrega.Elemento <= NumElementos) elegir(true, entrega.Elemento);
    if (entrega.OtroElemento >= 1 && entrega.OtroElemento <= NumElementos)
        elegir(false, entrega.OtroElemento);
}

void TFCaracterIonico::elegir(bool ladoA, int numero)
{
    QListWidget* lista = ladoA ? listaelementoA : listaElementoB;
    // Row numero-1 holds element numero; the list's row-change handler then writes the label and
    // recalculates.
    lista->setCurrentRow(numero - 1);
    // Scrolled so the chosen element sits in the middle of the list.
    lista->scrollToItem(lista->currentItem(), QAbstractItemView::PositionAtCenter);
}

void TFCaracterIonico::calcular()
{
    // Si falla (un texto guardado que no es un número), no cambia ninguna etiqueta de resultado.
    const TCaracterIonico c = CalcularCaracterIonico(lEA->text(), lEB->text());
    // Stored so that ficha() and calculo() report exactly what the labels show.
    calculo_ = c;
    // Both electronegativity labels are rewritten with the text the calculation returns from them.
    lEA->setText(c.electronegatividadA);
    lEB->setText(c.electronegatividadB);
    lDif->setText(c.diferencia);
    lCI->setText(c.ionico);
    lCC->setText(c.covalente);
    ltipo->setText(c.tipo);
    LlenarTarta(*serie_, c);
}

TFichaIonico TFCaracterIonico::ficha() const
{
    // A list with no current item gives an empty line.
    const auto linea = [](const QListWidget* l) {
        return l->currentItem() ? l->currentItem()->text() : QString();
    };
    return FichaCaracterIonico(linea(listaelementoA), linea(listaElementoB), calculo_);
}

void TFCaracterIonico::imprimir()
{
    const TFichaIonico f = ficha();
    // Modal: exec returns only when the preview is closed.
    TFReportPreview vista(InformeCaracterIonico(f), this);
    // Adds the maximized flag to the window state, keeping any other flags.
    vista.setWindowState(vista.windowState() | Qt::WindowMaximized);
    vista.exec();
}

TInformeImprimible InformeCaracterIonico(const TFichaIonico& ficha)
{
    TInformeImprimible informe;
    informe.titulo = QStringLiteral("Carácter iónico porcentual");
    informe.nombrePdf = QStringLiteral("Carácter iónico");
    // The sheet is copied into the lambda, so the report can be drawn after this window and its
    // data are gone.
    informe.dibujar = [ficha](QPagedPaintDevice& d) { return DibujarFichaIonico(ficha, d); };
    return informe;
}

bool DibujarFichaIonico(const TFichaIonico& ficha, QPagedPaintDevice& dispositivo)
{
    // DibujarPaginaHtml's boolean result is returned as it is; the lambda draws the pie into the
    // free rectangle (hueco) it receives.
    return DibujarPaginaHtml(dispositivo, HtmlFichaIonico(ficha), PieInforme(),
                             [&ficha](QPainter& p, const QRectF& hueco) {
                                 // La tarta como dibujo vectorial: una gráfica igual a la de la ventana,
                                 // pintada en el hueco.
                                 if (!ficha.calculo.calculado) return;
                                 // Once NuevaTarta adds the series, the chart owns it, and once
                                 // addItem runs, the scene owns the chart. The scene deletes both
                                 // when it goes out of scope at the end of the lambda.
                                 auto* serie = new QPieSeries;
                                 LlenarTarta(*serie, ficha.calculo);
                                 QGraphicsScene escena;
                                 QChart* grafica = NuevaTarta(serie);
                                 escena.addItem(grafica);
                                 // Más ancha que alta: los rótulos de fuera de la tarta necesitan sitio a los
                                 // lados.
                                 const QRectF destino(hueco.left(), hueco.top(), hueco.width(),
                                                      std::min(hueco.height(), hueco.width() * 0.55));
                                 // The chart is laid out at the origin at the target size, and the
                                 // scene rect matches it, so render maps it one to one onto
                                 // destino. Example: a 500×400 hole gives 500×275, since 0.55 ×
                                 // 500 = 275 is less than 400.
                                 grafica->setGeometry(QRectF(QPointF(0, 0), destino.size()));
                                 escena.setSceneRect(grafica->geometry());
                                 escena.render(&p, destino, escena.sceneRect());
                             });
}
