// SPDX-License-Identifier: GPL-3.0-or-later
#include "element/tfisotopos.h"

#include "core/estadoaplicacion.h"
#include "core/navegacion.h"
#include "element/dibtarta.h"
#include "element/unitisotopos.h"
#include "tables/dibiconos.h"

#include <QAbstractTextDocumentLayout>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

/** Caja de desplazamiento de una lista de isótopos. Las filas se desplazan; la cabecera de columnas queda
 * fija arriba, en el margen de la caja, y se corre a lo ancho con ellas: cada título sigue sobre su columna
 * aunque la ventana sea estrecha y la lista se desplace de lado. */
class TCajaFilas : public QScrollArea
{
public:
    TCajaFilas(QWidget* cabecera, int altoCabecera, QWidget* filas, QWidget* padre)
        : QScrollArea(padre), cabecera_(cabecera), altoCabecera_(altoCabecera)
    {
        marco_ = new QWidget(this);
        cabecera_->setParent(marco_);
        setWidget(filas);
        // Las filas ocupan todo el ancho visible (sus colores alternos llegan al borde) y, si no caben, la
        // caja se desplaza.
        setWidgetResizable(true);
        setViewportMargins(0, altoCabecera_, 0, 0);
    }

    /// Alto de filas [px] que la caja pide para sí: lo que se ve sin desplazarse al abrir la ventana.
    void verFilas(int alto)
    {
        altoPedido_ = alto;
        updateGeometry();
    }

    /// Alto de las filas que se muestran [px]: la caja no crece más allá de ellas.
    void ajustarContenido(int alto)
    {
        altoContenido_ = alto;
        ajustarAlto();
    }

    QSize sizeHint() const override
    {
        const int marcos = 2 * frameWidth();
        return {widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() + marcos,
                altoCabecera_ + altoPedido_ + marcos};
    }

    QSize minimumSizeHint() const override
    {
        // Lo justo para la cabecera y un par de filas: el resto se ve desplazándose.
        const QSize base = QScrollArea::minimumSizeHint();
        return {base.width(), base.height() + altoCabecera_};
    }

protected:
    void resizeEvent(QResizeEvent* evento) override
    {
        QScrollArea::resizeEvent(evento);
        ajustarAlto();
    }

    void scrollContentsBy(int dx, int dy) override
    {
        QScrollArea::scrollContentsBy(dx, dy);
        colocarCabecera();
    }

    bool viewportEvent(QEvent* evento) override
    {
        // La zona visible cambia de tamaño también cuando aparece o desaparece una barra de desplazamiento,
        // sin que la caja cambie: la cabecera se recoloca con ella.
        if (evento->type() == QEvent::Resize) colocarCabecera();
        return QScrollArea::viewportEvent(evento);
    }

private:
    void colocarCabecera()
    {
        const QRect visible = viewport()->geometry();
        marco_->setGeometry(visible.x(), visible.y() - altoCabecera_, visible.width(), altoCabecera_);
        const int ancho = std::max(visible.width(), widget()->minimumSizeHint().width());
        cabecera_->setGeometry(-horizontalScrollBar()->value(), 0, ancho, altoCabecera_);
    }

    /// Con pocas filas la caja se ajusta a ellas (y a la barra horizontal, si las columnas no caben a lo
    /// ancho) en vez de enmarcar un hueco vacío.
    void ajustarAlto()
    {
        const int marcos = 2 * frameWidth();
        const bool barraHorizontal = widget()->minimumSizeHint().width() > width() - marcos;
        const int alto = marcos + altoCabecera_ + altoContenido_ +
                         (barraHorizontal ? horizontalScrollBar()->sizeHint().height() : 0);
        if (alto != maximumHeight()) setMaximumHeight(alto);
    }

    QWidget* cabecera_;
    int altoCabecera_;
    QWidget* marco_ = nullptr;
    int altoPedido_ = 0;
    int altoContenido_ = 0;
};

namespace {

/** Rótulo HTML que no recorta el superíndice de su primera línea. QLabel recorta el texto a la caja de sus
 * líneas, y el superíndice ("<sup>235</sup>U", "10<sup>6</sup> años") sube por encima de ella: perdía su
 * parte de arriba. Aquí el documento se dibuja sin recorte y encima de la primera línea queda sitio: el
 * margen de arriba del rótulo o, con alto de línea fijo, lo que sobra del paso. Todo lo demás (texto,
 * accesibilidad, medida) es el de QLabel. */
class TRotuloMarcado : public QLabel
{
public:
    /// @p altoLinea [px]: cada línea del texto mide eso (0: lo que pida la letra).
    explicit TRotuloMarcado(QWidget* padre, int altoLinea = 0) : QLabel(padre), altoLinea_(altoLinea)
    {
        setTextFormat(Qt::RichText);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        documento_.setDocumentMargin(0);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (mostrado_ != text() || documento_.defaultFont() != font()) {
            mostrado_ = text();
            documento_.setDefaultFont(font());
            documento_.setHtml(mostrado_);
            if (altoLinea_ > 0) {
                // Las líneas de una celda, al paso de las filas: una fila de tres líneas se lee como tres
                // filas.
                QTextCursor todo(&documento_);
                todo.select(QTextCursor::Document);
                QTextBlockFormat formato;
                formato.setLineHeight(altoLinea_, QTextBlockFormat::FixedHeight);
                todo.mergeBlockFormat(formato);
            }
        }
        QPainter pintor(this);
        QPoint origen = contentsRect().topLeft();
        // Con el alto fijo, cada línea lleva encima lo que sobra de su paso: se sube la mitad para que el
        // texto quede centrado en cada paso (y el superíndice sigue cabiendo sobre él).
        if (altoLinea_ > 0) origen.ry() -= (altoLinea_ - fontMetrics().lineSpacing()) / 2;
        pintor.translate(origen);
        QAbstractTextDocumentLayout::PaintContext contexto;
        contexto.palette = palette();
        contexto.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
        documento_.documentLayout()->draw(&pintor, contexto);
    }

private:
    int altoLinea_;
    QTextDocument documento_;
    QString mostrado_;
};

struct TColumna
{
    const char16_t* celda;    ///< nombre del panel de la celda, sin el número de fila
    const char16_t* rotulo;   ///< nombre de la etiqueta HTML que lleva dentro
    const char16_t* cabecera; ///< título de la columna
    const char16_t* pista;
};

const TColumna kColumnasNaturales[TFIsotopos::ColumnasNaturales] = {
    {u"pnlniso", u"lniso", u"Isótopo", u"Notación del isótopo: número másico y símbolo"},
    {u"pnlnmasa", u"lnmasa", u"Masa",
     u"Masa isotópica en unidades de masa atómica (u); entre paréntesis, la incertidumbre de las últimas "
     u"cifras"},
    {u"pnlnabun", u"lnabun", u"Abundancia (%)",
     u"Abundancia natural: de cada cien átomos del elemento, cuántos son de este isótopo"},
    {u"pnlnspin", u"lnspin", u"Spin", u"Espín nuclear y paridad"},
    {u"pnlnmom", u"lnmom", u"Momento", u"Momento magnético nuclear, en magnetones nucleares (µN)"},
};

const TColumna kColumnasRadiactivas[TFIsotopos::ColumnasRadiactivos] = {
    {u"pnlriso", u"lriso", u"Isótopo", u"Notación del isótopo: número másico y símbolo"},
    {u"pnlrmasa", u"lrmasa", u"Masa",
     u"Masa isotópica en unidades de masa atómica (u); entre paréntesis, la incertidumbre de las últimas "
     u"cifras"},
    {u"pnlrdecay", u"lrdecay", u"Modos de desintegración",
     u"Cómo se desintegra el isótopo y en qué proporción (las abreviaturas, en la leyenda)"},
    {u"pnlrvida", u"lrvida", u"Vida media", u"Tiempo en que se desintegra la mitad de los núcleos"},
    {u"pnlrspin", u"lrspin", u"Spin", u"Espín nuclear y paridad"},
    {u"pnlrmom", u"lrmom", u"Momento", u"Momento magnético nuclear, en magnetones nucleares (µN)"},
};

/// Hueco a cada lado del texto de una celda: proporcional a la letra, para que las columnas no se junten
/// a ninguna escala.
int Relleno(const QFontMetrics& letra)
{
    return std::max(4, letra.averageCharWidth());
}

/// Hueco sobre la primera línea de un rótulo suelto para su superíndice, que sube por encima de la línea.
int HuecoSuperindice(const QFontMetrics& letra)
{
    return std::max(1, letra.lineSpacing() / 4);
}

QFont Negrita(QFont letra)
{
    letra.setBold(true);
    return letra;
}

/// Ancho [px] de cada columna: el del texto más ancho de los 118 elementos o el de su título, con su hueco.
/// Medirlo todo una vez deja las columnas quietas al cambiar de elemento y alineadas con la cabecera.
template <std::size_t N> class TAnchos
{
public:
    TAnchos(const QFont& letra, const TColumna (&columnas)[N])
        : letra_(letra), relleno_(Relleno(QFontMetrics(letra)))
    {
        const QFontMetricsF negrita(Negrita(letra));
        for (std::size_t c = 0; c < N; ++c)
            anchos_[c] = negrita.horizontalAdvance(QString::fromUtf16(columnas[c].cabecera));
    }
    void medir(std::size_t columna, QStringView texto)
    {
        for (const QString& linea : LineasSinMarcas(texto))
            anchos_[columna] = std::max(anchos_[columna], letra_.horizontalAdvance(linea));
    }
    /// Con el hueco de cada lado. El texto se mide sin marcas, en la letra normal: un superíndice, más
    /// pequeño, nunca ocupa más. El rótulo redondea su medida hacia arriba: un píxel más.
    int ancho(std::size_t columna) const { return int(std::ceil(anchos_[columna])) + 1 + 2 * relleno_; }

private:
    QFontMetricsF letra_;
    int relleno_;
    std::array<qreal, N> anchos_{};
};

/// Aviso de lista vacía, en el sitio de la lista.
QLabel* Aviso(const QString& nombre, QWidget* padre)
{
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    l->setMargin(Relleno(l->fontMetrics()));
    l->hide();
    return l;
}

/// Fila de cabecera con los títulos de @p columnas, cada uno del ancho de su columna.
template <std::size_t N> QWidget* Cabecera(const TColumna (&columnas)[N], const TAnchos<N>& anchos, int alto)
{
    auto* fila = new QWidget;
    // Fondo de botón un poco más oscuro que la ventana: la cabecera se distingue de las filas y del marco.
    QPalette paleta = fila->palette();
    paleta.setColor(QPalette::Window, paleta.color(QPalette::Button).darker(110));
    fila->setPalette(paleta);
    fila->setAutoFillBackground(true);
    auto* capa = new QHBoxLayout(fila);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);
    for (std::size_t c = 0; c < N; ++c) {
        auto* l = new QLabel(QString::fromUtf16(columnas[c].cabecera), fila);
        l->setObjectName(QStringLiteral("cab") + QString::fromUtf16(columnas[c].rotulo));
        l->setTextFormat(Qt::PlainText);
        l->setFont(Negrita(l->font()));
        l->setFixedWidth(anchos.ancho(c));
        l->setIndent(Relleno(fila->fontMetrics()));
        l->setToolTip(QString::fromUtf16(columnas[c].pista));
        capa->addWidget(l);
    }
    capa->addStretch(1);
    fila->setFixedHeight(alto);
    return fila;
}

/// Las 18 filas de una lista en @p area (de arriba abajo; las ocultas no ocupan sitio), con sus celdas.
template <std::size_t N>
void CrearFilas(QWidget* area, const QString& prefijo, const TColumna (&columnas)[N],
                const TAnchos<N>& anchos, int alto, std::array<QWidget*, MaxIsotopos>& filas,
                std::array<std::array<QLabel*, N>, MaxIsotopos>& celdas)
{
    auto* capa = new QVBoxLayout(area);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);
    const QFontMetrics letra = area->fontMetrics();
    const int relleno = Relleno(letra);
    for (int k = 1; k <= MaxIsotopos; ++k) {
        auto* fila = new QWidget(area);
        fila->setObjectName(prefijo + QString::number(k));
        // Filas de color alterno: una fila de varias líneas se distingue de sus vecinas.
        fila->setBackgroundRole(k % 2 == 0 ? QPalette::AlternateBase : QPalette::Base);
        fila->setAutoFillBackground(true);
        fila->setFixedHeight(alto);
        auto* capaFila = new QHBoxLayout(fila);
        capaFila->setContentsMargins(0, 0, 0, 0);
        capaFila->setSpacing(0);
        for (std::size_t c = 0; c < N; ++c) {
            auto* celda = new QWidget(fila);
            celda->setObjectName(QString::fromUtf16(columnas[c].celda) + QString::number(k));
            celda->setFixedWidth(anchos.ancho(c));
            auto* capaCelda = new QHBoxLayout(celda);
            capaCelda->setContentsMargins(relleno, 0, relleno, 0);
            // Arriba y no centrado: en una fila de varias líneas el resto de la fila queda a la altura de
            // la primera línea de los modos de desintegración.
            auto* l = new TRotuloMarcado(celda, alto);
            l->setObjectName(QString::fromUtf16(columnas[c].rotulo) + QString::number(k));
            l->setAccessibleName(QString::fromUtf16(columnas[c].cabecera));
            capaCelda->addWidget(l);
            capaFila->addWidget(celda);
            celdas[static_cast<std::size_t>(k - 1)][c] = l;
        }
        capaFila->addStretch(1);
        capa->addWidget(fila);
        filas[static_cast<std::size_t>(k - 1)] = fila;
    }
    capa->addStretch(1);
}

/// Alto [px] de las filas a la vista de una lista.
int AltoFilasVisibles(const std::array<QWidget*, MaxIsotopos>& filas, int cuantas)
{
    int alto = 0;
    for (int k = 0; k < cuantas; ++k)
        alto += filas[static_cast<std::size_t>(k)]->maximumHeight();
    return alto;
}

} // namespace

TFIsotopos::TFIsotopos(EstadoAplicacion& estado, TNavegacion& navegacion, QWidget* padre)
    : QWidget(padre), estado_(estado), navegacion_(navegacion)
{
    setObjectName(QStringLiteral("TFIsotopos"));
    setWindowTitle(QStringLiteral("Isotopos"));
    setWindowIcon(Icono(QStringLiteral("isotopos")));
    // Veinte píxeles por línea con la letra normal; con una letra mayor, lo que ella pida.
    altoLinea_ = std::max(20, fontMetrics().lineSpacing() + 6);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    pgc1 = new QTabWidget(this);
    pgc1->setObjectName(QStringLiteral("pgc1"));
    pgc1->setUsesScrollButtons(true);
    ts1 = crearNaturales();
    ts2 = crearRadiactivos();
    ts3 = crearGrafica();
    pgc1->addTab(ts1, QStringLiteral("Isótopos naturales"));
    pgc1->addTab(ts2, QStringLiteral("Isótopos radiactivos"));
    pgc1->addTab(ts3, QStringLiteral("Gráfica de Abundancia"));
    pgc1->setTabToolTip(Naturales, QStringLiteral("Isótopos que se encuentran en la naturaleza"));
    pgc1->setTabToolTip(Radiactivos,
                        QStringLiteral("Isótopos radiactivos conocidos, naturales o artificiales"));
    pgc1->setTabToolTip(Grafica, QStringLiteral("Abundancia natural de cada isótopo, en tanto por ciento"));
    raiz->addWidget(pgc1);
}

TFIsotopos::~TFIsotopos() = default;

QWidget* TFIsotopos::crearNaturales()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("ts1"));
    auto* capa = new QVBoxLayout(pagina);

    TAnchos anchos(font(), kColumnasNaturales);
    for (const TIsotopos& fila : estado_.TablaIsotopos)
        for (int k = 1; k <= std::clamp(fila.NumNaturales, 0, MaxIsotopos); ++k) {
            const TIsotopoNatural& i = fila.Naturales[k];
            anchos.medir(0, i.Isotopo);
            anchos.medir(1, i.MasaIsotopica.trimmed());
            anchos.medir(2, i.Abundancia);
            anchos.medir(3, i.Spin);
            anchos.medir(4, i.MomentoMagnetico);
        }

    l1 = Aviso(QStringLiteral("l1"), pagina);
    capa->addWidget(l1);
    pnln = new QWidget;
    pnln->setObjectName(QStringLiteral("pnln"));
    CrearFilas(pnln, QStringLiteral("pnln"), kColumnasNaturales, anchos, altoLinea_, filasNaturales_,
               celdasNaturales_);
    cajaNaturales_ =
        new TCajaFilas(Cabecera(kColumnasNaturales, anchos, altoLinea_), altoLinea_, pnln, pagina);
    cajaNaturales_->setObjectName(QStringLiteral("ScrollBoxNaturales"));
    cajaNaturales_->verFilas(MaxIsotopos * altoLinea_);
    capa->addWidget(cajaNaturales_);
    capa->addStretch(1);
    return pagina;
}

QWidget* TFIsotopos::crearRadiactivos()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("ts2"));
    auto* capa = new QVBoxLayout(pagina);

    TAnchos anchos(font(), kColumnasRadiactivas);
    for (const TIsotopos& fila : estado_.TablaIsotopos)
        for (int k = 1; k <= std::clamp(fila.NumRadiactivos, 0, MaxIsotopos); ++k) {
            const TIsotopoRadiactivo& i = fila.Radiactivos[k];
            anchos.medir(0, i.Isotopo);
            anchos.medir(1, i.MasaIsotopica);
            anchos.medir(2, i.Desintegracion);
            anchos.medir(3, i.VidaMedia);
            anchos.medir(4, i.Spin);
            anchos.medir(5, i.MomentoMagnetico);
        }

    l2 = Aviso(QStringLiteral("l2"), pagina);
    capa->addWidget(l2);
    pnlr = new QWidget;
    pnlr->setObjectName(QStringLiteral("pnlr"));
    CrearFilas(pnlr, QStringLiteral("pnlr"), kColumnasRadiactivas, anchos, altoLinea_, filasRadiactivas_,
               celdasRadiactivas_);
    cajaRadiactivos_ =
        new TCajaFilas(Cabecera(kColumnasRadiactivas, anchos, altoLinea_), altoLinea_, pnlr, pagina);
    cajaRadiactivos_->setObjectName(QStringLiteral("ScrollBoxRadiactivos"));
    // Dieciocho filas de una línea a la vista; las de varias líneas de un elemento pesado se desplazan.
    cajaRadiactivos_->verFilas(MaxIsotopos * altoLinea_);
    capa->addWidget(cajaRadiactivos_);
    capa->addStretch(1);
    capa->addWidget(crearLeyenda(pagina));
    return pagina;
}

QGroupBox* TFIsotopos::crearLeyenda(QWidget* padre)
{
    auto* grupo = new QGroupBox(QStringLiteral(" Leyenda modos de desintegración "), padre);
    grupo->setObjectName(QStringLiteral("gbLeyenda"));
    grupo->setToolTip(QStringLiteral("Abreviaturas de la columna «Modos de desintegración»"));
    // Los mismos signos que los datos: "a" por alfa y "ß" por beta.
    const QString lineas[] = {
        QStringLiteral("EC - Captura de electrón"),
        QStringLiteral("IT - Transición isomérica"),
        QStringLiteral("SF - Fisión espontánea"),
        QStringLiteral("a - Emisión alfa (<sup>4</sup>He)"),
        QStringLiteral("ß- - Emisión negatrón (electrón)"),
        QStringLiteral("ß+ - Emisión positrón"),
        QStringLiteral("p - Emisión de protón"),
        QStringLiteral("n - Emisión de neutrón"),
    };
    // Dos columnas de cuatro: la leyenda roba poco alto a la lista.
    auto* rejilla = new QGridLayout(grupo);
    rejilla->setVerticalSpacing(2);
    rejilla->setHorizontalSpacing(4 * Relleno(fontMetrics()));
    const int arriba = HuecoSuperindice(fontMetrics());
    for (int i = 0; i < 8; ++i) {
        auto* l = new TRotuloMarcado(grupo);
        l->setText(lineas[i]);
        l->setObjectName(QStringLiteral("lLeyenda%1").arg(i + 1));
        l->setContentsMargins(0, arriba, 0, 0);
        rejilla->addWidget(l, i % 4, i / 4);
    }
    rejilla->setColumnStretch(2, 1);
    return grupo;
}

QWidget* TFIsotopos::crearGrafica()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("ts3"));
    auto* capa = new QVBoxLayout(pagina);

    auto* grafico = new QChart;
    grafico->legend()->hide();
    grafico->setLocalizeNumbers(true);
    serie_ = new QPieSeries(grafico);
    grafico->addSeries(serie_);
    cht1 = new QChartView(grafico, pagina);
    cht1->setObjectName(QStringLiteral("cht1"));
    cht1->setRenderHint(QPainter::Antialiasing);
    cht1->setRubberBand(QChartView::NoRubberBand);
    cht1->setDragMode(QGraphicsView::NoDrag);
    cht1->setToolTip(QStringLiteral("Abundancia natural de cada isótopo, en tanto por ciento"));
    // Lo que cabe de la tarta depende del área: cada vez que cambia se recolocan los rótulos.
    connect(grafico, &QChart::plotAreaChanged, this, &TFIsotopos::disponerGrafica);
    capa->addWidget(cht1);
    return pagina;
}

void TFIsotopos::disponerGrafica()
{
    DisponerRotulosTarta(*serie_, cht1->chart()->plotArea());
}

void TFIsotopos::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    if (encajada_) return;
    encajada_ = true;
    // El área de subventanas coloca el marco al mostrarlo, después de este aviso: se encaja luego.
    QMetaObject::invokeMethod(this, &TFIsotopos::encajarEnArea, Qt::QueuedConnection);
}

void TFIsotopos::encajarEnArea()
{
    auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!marco || !marco->mdiArea() || marco->isMaximized() || marco->isMinimized()) return;
    const QRect area = marco->mdiArea()->viewport()->rect();
    QRect r = marco->geometry();
    r.setSize(r.size().boundedTo(area.size()));
    if (r.right() > area.right()) r.moveRight(area.right());
    if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
    if (r != marco->geometry()) marco->setGeometry(r);
}

void TFIsotopos::iniciar()
{
    navegacion_.Seleccionar(estado_.ElementoSeleccionado);
    pgc1->setCurrentIndex(Naturales);
}

void MostrarEnIsotopos(TFIsotopos& v, int numero)
{
    if (numero < 1 || numero > NumElementos) return;
    const TIsotopos& t = v.estado_.TablaIsotopos[numero];
    const QString& nombre = v.estado_.ListaPrincipal[numero].Nombre;
    const int naturales = std::clamp(t.NumNaturales, 0, MaxIsotopos);
    const int radiactivos = std::clamp(t.NumRadiactivos, 0, MaxIsotopos);
    const QSignalBlocker bloqueo(v.pgc1);

    // 1. Todo a la vista y la gráfica vacía.
    const bool enGrafica = v.pgc1->currentIndex() == TFIsotopos::Grafica;
    for (QWidget* w :
         {static_cast<QWidget*>(v.cajaNaturales_), v.pnln, static_cast<QWidget*>(v.cajaRadiactivos_), v.pnlr})
        w->show();
    v.l1->hide();
    v.l2->hide();
    v.pgc1->setTabVisible(TFIsotopos::Grafica, true);
    v.serie_->clear();

    // 2 y 3. Una lista vacía deja ver su aviso; sin isótopos naturales no hay abundancias que dibujar.
    if (naturales < 1) {
        v.pnln->hide();
        v.cajaNaturales_->hide();
        v.l1->setText(QStringLiteral("No existen isótopos del ") + nombre +
                      QStringLiteral(" en la naturaleza"));
        v.l1->show();
        v.pgc1->setTabVisible(TFIsotopos::Grafica, false);
        // Quien miraba la gráfica pasa a la pestaña que explica por qué no la hay.
        if (enGrafica) v.pgc1->setCurrentIndex(TFIsotopos::Naturales);
    }
    if (radiactivos < 1) {
        v.pnlr->hide();
        v.cajaRadiactivos_->hide();
        v.l2->setText(QStringLiteral("No existen isótopos radiactivos conocidos del ") + nombre);
        v.l2->show();
    }

    // 4. Isótopos naturales y una porción por cada uno cuya abundancia es un número.
    for (int k = 1; k <= naturales; ++k) {
        const TIsotopoNatural& i = t.Naturales[k];
        const auto& celdas = v.celdasNaturales_[static_cast<std::size_t>(k - 1)];
        celdas[0]->setText(MarcadoVisible(i.Isotopo));
        celdas[1]->setText(MarcadoVisible(i.MasaIsotopica.trimmed()));
        celdas[2]->setText(MarcadoVisible(i.Abundancia));
        celdas[3]->setText(MarcadoVisible(i.Spin));
        celdas[4]->setText(MarcadoVisible(i.MomentoMagnetico));
        if (const std::optional<double> valor = ValorAbundancia(i.Abundancia))
            v.serie_->append(RotuloPorcion(i.Isotopo, *valor), *valor)->setLabelVisible(true);
    }
    v.disponerGrafica();

    // 5. Isótopos radiactivos: cada fila tan alta como las líneas de sus modos de desintegración.
    for (int k = 1; k <= radiactivos; ++k) {
        const TIsotopoRadiactivo& i = t.Radiactivos[k];
        const auto& celdas = v.celdasRadiactivas_[static_cast<std::size_t>(k - 1)];
        celdas[0]->setText(MarcadoVisible(i.Isotopo));
        celdas[1]->setText(MarcadoVisible(i.MasaIsotopica));
        celdas[2]->setText(MarcadoVisible(i.Desintegracion));
        celdas[3]->setText(MarcadoVisible(i.VidaMedia));
        celdas[4]->setText(MarcadoVisible(i.Spin));
        celdas[5]->setText(MarcadoVisible(i.MomentoMagnetico));
        v.filasRadiactivas_[static_cast<std::size_t>(k - 1)]->setFixedHeight(
            v.altoLinea_ * std::max(1, i.LineasDesintegracion));
    }

    // 6. Solo las filas con isótopo; las demás guardan su texto, ocultas y sin ocupar sitio.
    for (int k = MaxIsotopos; k >= 1; --k) {
        v.filasNaturales_[static_cast<std::size_t>(k - 1)]->setVisible(k <= naturales);
        v.filasRadiactivas_[static_cast<std::size_t>(k - 1)]->setVisible(k <= radiactivos);
    }
    v.cajaNaturales_->ajustarContenido(AltoFilasVisibles(v.filasNaturales_, naturales));
    v.cajaRadiactivos_->ajustarContenido(AltoFilasVisibles(v.filasRadiactivas_, radiactivos));
    // Cada elemento se lee desde su primer isótopo.
    for (QScrollArea* caja :
         {static_cast<QScrollArea*>(v.cajaNaturales_), static_cast<QScrollArea*>(v.cajaRadiactivos_)})
        caja->verticalScrollBar()->setValue(0);
}
