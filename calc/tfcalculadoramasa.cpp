// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/tfcalculadoramasa.h"

#include "calc/unitpesos.h"
#include "core/estadoaplicacion.h"
#include "core/navegacion.h"
#include "core/unitnumeros.h"
#include "element/dibtarta.h"
#include "element/unitisotopos.h"
#include "tables/dibiconos.h"

#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

/** Rejilla de la composición que pide el tamaño de sus columnas y de unas filas, medido con su letra: la
 * disposición inicial coloca la ventana con lo que pida. */
class TRejillaComposicion : public QTableWidget
{
public:
    // Starts with no rows and three columns; the two row counts are kept only for the size hints
    // below.
    TRejillaComposicion(int filasPreferidas, int filasMinimas, QWidget* padre)
        : QTableWidget(0, 3, padre), filasPreferidas_(filasPreferidas), filasMinimas_(filasMinimas)
    {
    }

    // Preferred size fits filasPreferidas_ rows and minimum size filasMinimas_ rows, both measured
    // from the current column widths, so they are only right once crearLista has set those widths.
    QSize sizeHint() const override { return medida(filasPreferidas_); }
    QSize minimumSizeHint() const override { return medida(filasMinimas_); }

private:
    // Width is the sum of the column widths plus both frame edges plus a vertical scroll bar, so
    // the bar never covers a column. Height is the header plus filas rows of the default row
    // height. Example: columns of 150, 90 and 120 with no frame and a 16-pixel bar give 376 wide;
    // a 24-pixel header and 8 rows of 21 give 192 high.
    QSize medida(int filas) const
    {
        int ancho = 0;
        for (int c = 0; c < columnCount(); ++c)
            ancho += columnWidth(c);
        // frameWidth is the width of one side, so it is counted twice.
        const int marcos = 2 * frameWidth();
        return {ancho + marcos + verticalScrollBar()->sizeHint().width(),
                horizontalHeader()->sizeHint().height() + filas * verticalHeader()->defaultSectionSize() +
                    marcos};
    }

    int filasPreferidas_;
    int filasMinimas_;
};

} // namespace

// The mass table is built once from the element catalog in the shared state; every calculation
// looks symbols up in it.
TFCalculadoraMasa::TFCalculadoraMasa(EstadoAplicacion& estado, TNavegacion& navegacion, QWidget* padre)
    : QWidget(padre), estado_(estado), navegacion_(navegacion),
      tabla_(std::make_unique<TTablaMasas>(estado.ListaPrincipal))
{
    setObjectName(QStringLiteral("TFCalculadoraMasa"));
    setWindowTitle(QStringLiteral("Calculadora masa atómica"));
    setWindowIcon(Icono(QStringLiteral("calculadora")));

    // The ampersand makes Alt+M a shortcut, and setBuddy below sends it to the formula field.
    l1 = new QLabel(QStringLiteral("Fórmula &molecular:"), this);
    l1->setObjectName(QStringLiteral("l1"));
    edt1 = new QLineEdit(this);
    edt1->setObjectName(QStringLiteral("edt1"));
    edt1->setClearButtonEnabled(true);
    edt1->setToolTip(QStringLiteral("Símbolos de los elementos con su número de átomos detrás; los grupos "
                                    "entre paréntesis pueden llevar también un número. Intro calcula."));
    edt1->setPlaceholderText(QStringLiteral("Pb3(AsO4)2"));
    // El ejemplo ocupa lo que una fórmula corriente; más larga, el campo se desplaza.
    edt1->setMinimumWidth(edt1->fontMetrics().horizontalAdvance(u'M') * 12);
    l1->setBuddy(edt1);
    l3 = new QLabel(QStringLiteral("Ejemplo: Pb3(AsO4)2"), this);
    l3->setObjectName(QStringLiteral("l3"));
    QFont cursiva = l3->font();
    cursiva.setItalic(true);
    l3->setFont(cursiva);
    btn1 = new QPushButton(Icono(QStringLiteral("calculadora")), QStringLiteral("&Calcular masa"), this);
    btn1->setObjectName(QStringLiteral("btn1"));
    btn1->setToolTip(QStringLiteral("Calculate atomic weight"));
    // With auto-default off, the button does not act as the default button. Enter in the field
    // reaches btn1Click through returnPressed, which is connected at the end.
    btn1->setAutoDefault(false);

    l2 = new QLabel(QStringLiteral("Masa atómica total:"), this);
    l2->setObjectName(QStringLiteral("l2"));
    pnlTotal = new QLabel(this);
    pnlTotal->setObjectName(QStringLiteral("pnlTotal"));
    pnlTotal->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The filled background is needed for the palette's Window colour to be painted behind the
    // text.
    pnlTotal->setAutoFillBackground(true);
    QPalette paleta = pnlTotal->palette();
    paleta.setColor(QPalette::Window, QColor(0x00, 0xFF, 0x00));
    paleta.setColor(QPalette::WindowText, Qt::black);
    pnlTotal->setPalette(paleta);
    QFont negrita = pnlTotal->font();
    negrita.setBold(true);
    pnlTotal->setFont(negrita);
    // An inner margin of one sixth of a text line keeps the bold total off the sunken frame; for
    // example, an 18-pixel line gives 3 pixels.
    pnlTotal->setMargin(pnlTotal->fontMetrics().height() / 6);
    pnlTotal->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pnlTotal->setToolTip(QStringLiteral("Masa molar de la fórmula, en g/mol"));
    pnlTotal->setAccessibleName(QStringLiteral("Masa atómica total"));
    lMotivo = new QLabel(this);
    lMotivo->setObjectName(QStringLiteral("lMotivo"));
    lMotivo->setWordWrap(true);
    // Hidden until mostrarFallo has a reason to show; a successful calculation hides it again.
    lMotivo->hide();

    pgc1 = new QTabWidget(this);
    pgc1->setObjectName(QStringLiteral("pgc1"));
    pgc1->addTab(crearLista(), QStringLiteral("Lista"));
    pgc1->addTab(crearGrafica(), QStringLiteral("Gráfica"));
    // Lista (0) and Grafica (1) are the indexes the two addTab calls produced, so the enum must
    // follow the order of those calls.
    pgc1->setTabToolTip(Lista, QStringLiteral("Masa que aporta cada elemento y su parte del total"));
    pgc1->setTabToolTip(Grafica, QStringLiteral("Parte de la masa total que aporta cada elemento"));

    // Row 0 holds the label, the field and the button. The example sits under the field and
    // button, the total spans the same two columns, and the failure reason spans all three. Only
    // column 1 stretches, so the field takes any extra width.
    auto* rejilla = new QGridLayout;
    rejilla->addWidget(l1, 0, 0);
    rejilla->addWidget(edt1, 0, 1);
    rejilla->addWidget(btn1, 0, 2);
    rejilla->addWidget(l3, 1, 1, 1, 2);
    rejilla->addWidget(l2, 2, 0);
    rejilla->addWidget(pnlTotal, 2, 1, 1, 2);
    rejilla->addWidget(lMotivo, 3, 0, 1, 3);
    rejilla->setColumnStretch(1, 1);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(rejilla);
    // With stretch factor 1 the tabs take all extra height, and the grid keeps its natural height.
    raiz->addWidget(pgc1, 1);

    setTabOrder(edt1, btn1);
    setTabOrder(btn1, pgc1);
    // Focus given to the window goes to the formula field.
    setFocusProxy(edt1);

    connect(btn1, &QPushButton::clicked, this, &TFCalculadoraMasa::btn1Click);
    connect(edt1, &QLineEdit::returnPressed, this, &TFCalculadoraMasa::btn1Click);
}

TFCalculadoraMasa::~TFCalculadoraMasa() = default;

QWidget* TFCalculadoraMasa::crearLista()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("ts1"));
    auto* capa = new QVBoxLayout(pagina);
    capa->setContentsMargins(0, 0, 0, 0);
    // Preferred height is 8 rows and minimum height is 3 rows, using the row height set below.
    auto* rejilla = new TRejillaComposicion(8, 3, pagina);
    Composicion = rejilla;
    Composicion->setObjectName(QStringLiteral("Composicion"));
    Composicion->setAccessibleName(QStringLiteral("Composición en masa"));
    Composicion->setHorizontalHeaderLabels(
        {QStringLiteral("Elemento"), QStringLiteral("Porcentaje"), QStringLiteral("Masa")});
    Composicion->verticalHeader()->hide();
    // El marco de la pestaña ya la rodea.
    Composicion->setFrameShape(QFrame::NoFrame);
    Composicion->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Composicion->setSelectionBehavior(QAbstractItemView::SelectRows);
    Composicion->setWordWrap(false);
    Composicion->setToolTip(
        QStringLiteral("Masa que aporta cada elemento a la fórmula y su parte del total"));
    Composicion->horizontalHeader()->setHighlightSections(false);
    Composicion->horizontalHeader()->setStretchLastSection(true);
    const QFontMetrics letra = Composicion->fontMetrics();
    // Rows are one and a half text lines high, for example 24 pixels for a 16-pixel line. This is
    // also the height the grid's size hints multiply.
    Composicion->verticalHeader()->setDefaultSectionSize(letra.height() + letra.height() / 2);
    // Columnas a la medida de lo más largo que pueden mostrar: el nombre más largo del catálogo, un
    // porcentaje y una masa con todas sus cifras.
    int nombre = letra.horizontalAdvance(QStringLiteral("Elemento"));
    // The header text is the floor, so the column never gets narrower than its title.
    for (const TElemento& e : estado_.ListaPrincipal)
        nombre = std::max(nombre, letra.horizontalAdvance(e.Nombre));
    // Each column gets three average characters of padding on top of its measured text.
    const int relleno = 3 * letra.averageCharWidth();
    Composicion->setColumnWidth(0, nombre + relleno);
    Composicion->setColumnWidth(1, letra.horizontalAdvance(QStringLiteral("100.00 %")) + relleno);
    Composicion->setColumnWidth(2, letra.horizontalAdvance(QStringLiteral("9999,99999999")) + relleno);
    capa->addWidget(Composicion);
    return pagina;
}

QWidget* TFCalculadoraMasa::crearGrafica()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("ts2"));
    auto* capa = new QVBoxLayout(pagina);
    capa->setContentsMargins(0, 0, 0, 0);
    // The view created below takes this chart.
    auto* grafico = new QChart;
    grafico->setTitle(QStringLiteral("Porcentajes en masa atómica"));
    // La pestaña es pequeña: todo su sitio es para la tarta y sus rótulos.
    grafico->setMargins(QMargins(2, 2, 2, 2));
    grafico->layout()->setContentsMargins(0, 0, 0, 0);
    grafico->setBackgroundRoundness(0);
    // There is no legend; each slice shows its own label, which btn1Click turns on.
    grafico->legend()->hide();
    grafico->setLocalizeNumbers(true);
    // The series is parented to the chart and then added to it; btn1Click empties and refills it
    // on each calculation.
    Series1 = new QPieSeries(grafico);
    Series1->setObjectName(QStringLiteral("Series1"));
    grafico->addSeries(Series1);
    cht1 = new QChartView(grafico, pagina);
    cht1->setObjectName(QStringLiteral("cht1"));
    cht1->setRenderHint(QPainter::Antialiasing);
    cht1->setFrameShape(QFrame::NoFrame);
    // There is no rubber band and no dragging, so the view only displays.
    cht1->setRubberBand(QChartView::NoRubberBand);
    cht1->setDragMode(QGraphicsView::NoDrag);
    cht1->setToolTip(QStringLiteral("Parte de la masa total que aporta cada elemento, en tanto por ciento"));
    // La rejilla marca el tamaño de la ventana; la gráfica se conforma con lo que haya.
    cht1->setMinimumSize(fontMetrics().height() * 8, fontMetrics().height() * 6);
    // With the Ignored policy the view takes whatever size the tab gives it, down to the minimum
    // above, and never asks for more.
    cht1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Whenever the plot area changes, for example on a resize, the labels are laid out again for
    // the new rectangle.
    connect(grafico, &QChart::plotAreaChanged, this, &TFCalculadoraMasa::disponerGrafica);
    capa->addWidget(cht1);
    return pagina;
}

void TFCalculadoraMasa::disponerGrafica()
{
    // Works from the series as it is now and the chart's current plot area.
    DisponerRotulosTarta(*Series1, cht1->chart()->plotArea());
}

void TFCalculadoraMasa::iniciar()
{
    // Nada que rellenar: la ventana no sigue al elemento seleccionado y empieza con la fórmula vacía.
}

void TFCalculadoraMasa::recibir(const TEntrega& entrega)
{
    // A delivery without a symbol leaves the formula untouched.
    if (entrega.Simbolo.isEmpty()) return;
    // Se añade al final sin tocar lo escrito, como si el usuario lo tecleara: así se puede deshacer.
    edt1->end(false);
    // The text goes in as if typed: for example, "H2" plus "O" gives "H2O" with the cursor after
    // the O.
    edt1->insert(entrega.Simbolo);
    edt1->setFocus();
}

void TFCalculadoraMasa::btn1Click()
{
    const QString texto = edt1->text();
    const QStringView formula = RecortarFormula(texto);
    // The pie is emptied before calculating, so a failed formula leaves no stale slices.
    Series1->clear();
    // r carries either Fallo or the total and the per-element composition.
    const TResultadoMasa r = CalcularMasa(formula, *tabla_);
    if (r.Fallo) {
        // La posición se cuenta en la fórmula recortada; en el campo va tras los blancos de delante.
        const int delante = int(formula.data() - texto.data());
        // A negative position means the failure has no place in the text; -1 passes that on, so
        // nothing is selected.
        mostrarFallo(ExplicarFallo(*r.Fallo, formula),
                     r.Fallo->Posicion < 0 ? -1 : delante + r.Fallo->Posicion);
        return;
    }
    // A successful result hides the old reason and restores the tooltip, which mostrarFallo had
    // replaced.
    lMotivo->clear();
    lMotivo->hide();
    pnlTotal->setText(FormatoGeneral(r.Total));
    pnlTotal->setToolTip(QStringLiteral("Masa molar de la fórmula, en g/mol"));

    // Rows of filas and of r.Composicion are read by the same index k, so both lists must be in
    // the same order and have the same length.
    const std::vector<TFilaComposicion> filas = TextosComposicion(r, estado_.ListaPrincipal);
    Composicion->setRowCount(int(filas.size()));
    for (int k = 0; k < int(filas.size()); ++k) {
        const TFilaComposicion& f = filas[std::size_t(k)];
        auto* nombre = new QTableWidgetItem(f.Nombre);
        // The tooltip reads like "O: 2 átomos", with the count taken from the calculation result.
        nombre->setToolTip(
            QStringLiteral("%1: %2 átomos").arg(f.Simbolo).arg(r.Composicion[std::size_t(k)].Cantidad));
        auto* porcentaje = new QTableWidgetItem(f.Porcentaje);
        porcentaje->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* masa = new QTableWidgetItem(f.Masa);
        masa->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Composicion->setItem(k, 0, nombre);
        Composicion->setItem(k, 1, porcentaje);
        Composicion->setItem(k, 2, masa);
        // Una porción sin masa no se vería y su rótulo no señalaría nada.
        if (r.Composicion[std::size_t(k)].Masa > 0)
            Series1->append(f.Rotulo, r.Composicion[std::size_t(k)].Masa)->setLabelVisible(true);
    }
    // Laid out again by hand, because refilling the series need not change the plot area and so
    // may not fire plotAreaChanged.
    disponerGrafica();
}

void TFCalculadoraMasa::mostrarFallo(const QString& motivo, int posicion)
{
    // The table is emptied and the total replaced, but the formula text stays as typed; a position
    // of -1 only focuses the field.
    Composicion->setRowCount(0);
    pnlTotal->setText(QString::fromUtf16(TextoFormulaIncorrecta));
    pnlTotal->setToolTip(motivo);
    lMotivo->setText(motivo);
    lMotivo->show();
    // Lo escrito se queda; el cursor señala lo que falla para corregirlo sin buscarlo.
    if (posicion >= 0) edt1->setSelection(posicion, 1);
    edt1->setFocus();
}
