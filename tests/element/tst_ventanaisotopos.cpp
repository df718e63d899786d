// SPDX-License-Identifier: GPL-3.0-or-later
// Ventana de isótopos: lo que muestra de cada elemento, con los datos reales y con tablas hechas a medida
// para los casos que los datos no tienen, y que se vea entera (columnas alineadas, nada cortado).
#include "app/seleccion.h"
#include "core/unitcifrado.h"
#include "core/unitcodificacion.h"
#include "element/tfisotopos.h"
#include "element/unitisotopos.h"
#include "tests/comun/ventanasprueba.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPieSeries>
#include <QPieSlice>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>

#include <memory>

namespace {

/// El texto que se lee en un rótulo HTML, sin marcas.
QString TextoLeido(const QLabel* rotulo)
{
    QTextDocument documento;
    documento.setHtml(rotulo->text());
    return documento.toPlainText();
}

/// Fichero de isótopos cifrado, como los que instala el programa.
QByteArray Fichero(const QStringList& lineas)
{
    QByteArray todo;
    for (const QString& l : lineas)
        todo += CifrarLinea(AWindows1252Sustituyendo(l)) + "\r\n";
    return todo;
}

/// Isótopos "$I1".."$In" del elemento @p z con las líneas @p opcionales tras cada uno.
QStringList Bloque(int z, int n, const QStringList& opcionales = {})
{
    QStringList l{u"!%1"_qs.arg(z)};
    for (int k = 1; k <= n; ++k)
        l << u"$<sup>%1</sup>I"_qs.arg(k) << opcionales;
    return l;
}

} // namespace

class Tstventanaisotopos : public QObject
{
    Q_OBJECT

    std::unique_ptr<TFMadre> madre_;

    TFIsotopos* ventana() { return madre_->isotopos(); }
    TTablaIsotopos& tabla() { return madre_->estado().TablaIsotopos; }
    template <typename T = QWidget> T* control(const QString& nombre)
    {
        return prueba::Control<T>(ventana(), nombre);
    }
    QLabel* rotulo(const QString& nombre) { return control<QLabel>(nombre); }
    QPieSeries* serie()
    {
        return static_cast<QPieSeries*>(control<QChartView>(u"cht1"_qs)->chart()->series().first());
    }
    bool pestanaGraficaVisible() { return ventana()->pestanas()->isTabVisible(TFIsotopos::Grafica); }

    /// Cambia la tabla de isótopos por la que dan estos dos ficheros, como si el programa arrancara con
    /// ellos.
    void cargarTabla(const QStringList& naturales, const QStringList& radiactivos)
    {
        QByteArray nat = Fichero(naturales + QStringList{u"FIN"_qs});
        QByteArray rad = Fichero(radiactivos + QStringList{u"FIN"_qs});
        QBuffer fNat(&nat);
        QBuffer fRad(&rad);
        CargarIsotopos(tabla(), fNat, fRad);
    }

    /// Pone a la vista la pestaña @p indice con sus filas ya colocadas.
    void verPestana(int indice)
    {
        ventana()->pestanas()->setCurrentIndex(indice);
        QCoreApplication::processEvents();
    }

    /// Alto de las filas visibles 1..@p cuantas de una lista: prefijo "pnln" o "pnlr".
    int altoFilas(const QString& prefijo, int cuantas)
    {
        int alto = 0;
        for (int k = 1; k <= cuantas; ++k)
            alto += control(prefijo + QString::number(k))->height();
        return alto;
    }

    /// Filas visibles de una lista: prefijo "pnln" o "pnlr".
    int filasVisibles(const QString& prefijo)
    {
        int n = 0;
        for (int k = 1; k <= MaxIsotopos; ++k)
            if (!control(prefijo + QString::number(k))->isHidden()) ++n;
        return n;
    }

private slots:
    void init()
    {
        madre_ = prueba::MadreConDatos();
        madre_->resize(1400, 900);
        madre_->show();
        madre_->abrirVentana(TVentana::Isotopos);
        QVERIFY(ventana());
    }
    void cleanup() { madre_.reset(); }

    void controles()
    {
        TFIsotopos* v = ventana();
        QCOMPARE(v->windowTitle(), u"Isotopos"_qs);
        QTabWidget* pgc1 = control<QTabWidget>(u"pgc1"_qs);
        QVERIFY(pgc1 == v->pestanas());
        QStringList titulos;
        for (int i = 0; i < pgc1->count(); ++i)
            titulos << pgc1->tabText(i);
        QCOMPARE(titulos, (QStringList{u"Isótopos naturales"_qs, u"Isótopos radiactivos"_qs,
                                       u"Gráfica de Abundancia"_qs}));
        QCOMPARE(pgc1->currentIndex(), int(TFIsotopos::Naturales));
        QVERIFY(pgc1->widget(TFIsotopos::Grafica) == control(u"ts3"_qs));

        // Los títulos de las columnas, sobre las filas de cada lista.
        const auto cabeceras = [&](const QStringList& rotulos) {
            QStringList textos;
            for (const QString& r : rotulos)
                if (QLabel* c = rotulo(u"cab"_qs + r)) textos << c->text();
            return textos;
        };
        QCOMPARE(cabeceras({u"lniso"_qs, u"lnmasa"_qs, u"lnabun"_qs, u"lnspin"_qs, u"lnmom"_qs}),
                 (QStringList{u"Isótopo"_qs, u"Masa"_qs, u"Abundancia (%)"_qs, u"Spin"_qs, u"Momento"_qs}));
        QCOMPARE(
            cabeceras({u"lriso"_qs, u"lrmasa"_qs, u"lrdecay"_qs, u"lrvida"_qs, u"lrspin"_qs, u"lrmom"_qs}),
            (QStringList{u"Isótopo"_qs, u"Masa"_qs, u"Modos de desintegración"_qs, u"Vida media"_qs,
                         u"Spin"_qs, u"Momento"_qs}));

        // Dieciocho filas por lista, cada una con sus celdas y su rótulo HTML, en las áreas pnln y pnlr.
        for (int k = 1; k <= MaxIsotopos; ++k) {
            const QString n = QString::number(k);
            QWidget* fila = control(u"pnln"_qs + n);
            QVERIFY(fila && fila->parentWidget() == control(u"pnln"_qs));
            for (const QString& c : {u"iso"_qs, u"masa"_qs, u"abun"_qs, u"spin"_qs, u"mom"_qs}) {
                QVERIFY(fila->findChild<QWidget*>(u"pnln"_qs + c + n));
                QLabel* l = fila->findChild<QLabel*>(u"ln"_qs + c + n);
                QVERIFY(l);
                QCOMPARE(l->textFormat(), Qt::RichText);
            }
            fila = control(u"pnlr"_qs + n);
            QVERIFY(fila && fila->parentWidget() == control(u"pnlr"_qs));
            for (const QString& c : {u"iso"_qs, u"masa"_qs, u"decay"_qs, u"vida"_qs, u"spin"_qs, u"mom"_qs}) {
                QVERIFY(fila->findChild<QWidget*>(u"pnlr"_qs + c + n));
                QVERIFY(fila->findChild<QLabel*>(u"lr"_qs + c + n));
            }
        }

        // La leyenda de los modos de desintegración, con el 4 del helio como superíndice.
        auto* leyenda = v->findChild<QGroupBox*>();
        QVERIFY(leyenda);
        QCOMPARE(leyenda->title(), u" Leyenda modos de desintegración "_qs);
        QStringList lineas;
        for (QLabel* l : leyenda->findChildren<QLabel*>())
            lineas << TextoLeido(l);
        QCOMPARE(lineas, (QStringList{u"EC - Captura de electrón"_qs, u"IT - Transición isomérica"_qs,
                                      u"SF - Fisión espontánea"_qs, u"a - Emisión alfa (4He)"_qs,
                                      u"ß- - Emisión negatrón (electrón)"_qs, u"ß+ - Emisión positrón"_qs,
                                      u"p - Emisión de protón"_qs, u"n - Emisión de neutrón"_qs}));
        QVERIFY(leyenda->findChildren<QLabel*>()[3]->text().contains(u"<sup>4</sup>He"_qs));

        // La gráfica: una serie de tarta, sin leyenda y sin zoom ni desplazamiento con el ratón.
        auto* cht1 = control<QChartView>(u"cht1"_qs);
        QCOMPARE(cht1->chart()->series().size(), 1);
        QCOMPARE(cht1->chart()->series().first()->type(), QAbstractSeries::SeriesTypePie);
        QVERIFY(!cht1->chart()->legend()->isVisible());
        QCOMPARE(cht1->rubberBand(), QChartView::NoRubberBand);
        QCOMPARE(cht1->dragMode(), QGraphicsView::NoDrag);
    }

    void uranio()
    {
        // El elemento seleccionado al abrir; la ventana se rellena al crearse.
        SeleccionarElemento(*madre_, 92);
        const TIsotopos& u = tabla()[92];
        QCOMPARE(u.NumNaturales, 3);

        // Naturales: el texto de cada campo en su rótulo (la masa sin blancos alrededor).
        for (int k = 1; k <= u.NumNaturales; ++k) {
            const TIsotopoNatural& i = u.Naturales[k];
            const QString n = QString::number(k);
            QCOMPARE(rotulo(u"lniso"_qs + n)->text(), i.Isotopo);
            QCOMPARE(rotulo(u"lnmasa"_qs + n)->text(), i.MasaIsotopica.trimmed());
            QCOMPARE(rotulo(u"lnabun"_qs + n)->text(), i.Abundancia);
            QCOMPARE(rotulo(u"lnspin"_qs + n)->text(), i.Spin);
            QCOMPARE(rotulo(u"lnmom"_qs + n)->text(), i.MomentoMagnetico);
        }
        QCOMPARE(TextoLeido(rotulo(u"lniso3"_qs)), u"238U"_qs);
        QCOMPARE(filasVisibles(u"pnln"_qs), 3);

        // Radiactivos: las 18 filas, cada una tan alta como sus líneas de desintegración.
        QCOMPARE(filasVisibles(u"pnlr"_qs), MaxIsotopos);
        for (int k = 1; k <= MaxIsotopos; ++k) {
            const TIsotopoRadiactivo& i = u.Radiactivos[k];
            const QString n = QString::number(k);
            QCOMPARE(rotulo(u"lriso"_qs + n)->text(), i.Isotopo);
            QCOMPARE(rotulo(u"lrvida"_qs + n)->text(), i.VidaMedia);
            QCOMPARE(control(u"pnlr"_qs + n)->height(), 20 * i.LineasDesintegracion);
        }
        QVERIFY(control(u"pnln"_qs)->isVisible());
        QVERIFY(rotulo(u"l1"_qs)->isHidden());
        QVERIFY(rotulo(u"l2"_qs)->isHidden());

        // Una porción por isótopo natural, con su abundancia y la notación sin marcas.
        QVERIFY(pestanaGraficaVisible());
        QStringList rotulos;
        QList<double> valores;
        for (const QPieSlice* p : serie()->slices()) {
            rotulos << p->label();
            valores << p->value();
            QVERIFY(p->isLabelVisible());
        }
        QCOMPARE(rotulos, (QStringList{u"234U 0,0054 %"_qs, u"235U 0,7204 %"_qs, u"238U 99,2742 %"_qs}));
        QCOMPARE(valores, (QList<double>{0.0054, 0.7204, 99.2742}));
    }

    void rotulosDeLaGraficaVisibles_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QSize>("medida");
        // Dos porciones diminutas juntas a las 12 (uranio), cinco (calcio) y diez isótopos (estaño), en una
        // ventana holgada y en una pequeña.
        for (const auto& [numero, nombre] :
             {std::pair{92, "uranio"}, std::pair{20, "calcio"}, std::pair{50, "estaño"}}) {
            QTest::addRow("%s, holgada", nombre) << numero << QSize(850, 600);
            QTest::addRow("%s, pequeña", nombre) << numero << QSize(480, 360);
        }
    }
    void rotulosDeLaGraficaVisibles()
    {
        // La gráfica esconde el rótulo que se sale de su área: todos han de caber y no montarse.
        QFETCH(int, numero);
        QFETCH(QSize, medida);
        auto* marco = qobject_cast<QMdiSubWindow*>(ventana()->parentWidget());
        QVERIFY(marco);
        marco->resize(medida);
        ventana()->pestanas()->setCurrentIndex(TFIsotopos::Grafica);
        SeleccionarElemento(*madre_, numero);
        QCoreApplication::processEvents();

        const QList<QPieSlice*> porciones = serie()->slices();
        QCOMPARE(porciones.size(), tabla()[numero].NumNaturales);
        QList<std::pair<QString, QRectF>> visibles;
        for (QGraphicsItem* item : control<QChartView>(u"cht1"_qs)->scene()->items()) {
            auto* texto = dynamic_cast<QGraphicsTextItem*>(item);
            if (texto && texto->isVisible() && !texto->toPlainText().isEmpty())
                visibles.append({texto->toPlainText(), texto->sceneBoundingRect().adjusted(1, 1, -1, -1)});
        }
        QCOMPARE(visibles.size(), porciones.size());
        for (qsizetype i = 0; i < visibles.size(); ++i)
            for (qsizetype j = i + 1; j < visibles.size(); ++j)
                QVERIFY2(!visibles[i].second.intersects(visibles[j].second),
                         qPrintable(u"«%1» y «%2» se montan"_qs.arg(visibles[i].first, visibles[j].first)));
    }

    void sinIsotopos_data()
    {
        QTest::addColumn<int>("naturales");
        QTest::addColumn<int>("radiactivos");
        QTest::newRow("sin naturales") << 0 << 2;
        QTest::newRow("sin radiactivos") << 2 << 0;
        QTest::newRow("sin ninguno") << 0 << 0;
    }
    void sinIsotopos()
    {
        QFETCH(int, naturales);
        QFETCH(int, radiactivos);
        QStringList nat = naturales ? Bloque(1, naturales, {u"a50"_qs}) : QStringList{};
        QStringList rad = radiactivos ? Bloque(1, radiactivos) : QStringList{};
        cargarTabla(nat, rad);
        ventana()->pestanas()->setCurrentIndex(TFIsotopos::Naturales);
        SeleccionarElemento(*madre_, 1);

        // Cada lista vacía deja en su sitio su aviso, con el nombre del elemento.
        QCOMPARE(control(u"pnln"_qs)->isHidden(), naturales == 0);
        QCOMPARE(rotulo(u"l1"_qs)->isHidden(), naturales != 0);
        if (naturales == 0)
            QCOMPARE(rotulo(u"l1"_qs)->text(), u"No existen isótopos del Hidrógeno en la naturaleza"_qs);
        QCOMPARE(control(u"pnlr"_qs)->isHidden(), radiactivos == 0);
        QCOMPARE(rotulo(u"l2"_qs)->isHidden(), radiactivos != 0);
        if (radiactivos == 0)
            QCOMPARE(rotulo(u"l2"_qs)->text(), u"No existen isótopos radiactivos conocidos del Hidrógeno"_qs);
        // Sin isótopos naturales no hay abundancias: ni pestaña de gráfica ni porciones.
        QCOMPARE(pestanaGraficaVisible(), naturales != 0);
        QCOMPARE(serie()->count(), naturales);
        QCOMPARE(filasVisibles(u"pnln"_qs), naturales);
        QCOMPARE(filasVisibles(u"pnlr"_qs), radiactivos);
    }

    void cambioDeElemento()
    {
        // Uranio, tecnecio (sin naturales) y otra vez uranio, mirando la gráfica.
        QTabWidget* pestanas = ventana()->pestanas();
        SeleccionarElemento(*madre_, 92);
        pestanas->setCurrentIndex(TFIsotopos::Grafica);
        QCOMPARE(serie()->count(), 3);

        SeleccionarElemento(*madre_, 43);
        QCOMPARE(rotulo(u"l1"_qs)->text(), u"No existen isótopos del Tecnecio en la naturaleza"_qs);
        QVERIFY(rotulo(u"l1"_qs)->isVisible());
        QVERIFY(!pestanaGraficaVisible());
        QCOMPARE(serie()->count(), 0);
        // Sin gráfica, se ve el aviso que explica por qué.
        QCOMPARE(pestanas->currentIndex(), int(TFIsotopos::Naturales));
        QCOMPARE(rotulo(u"lriso1"_qs)->text(), tabla()[43].Radiactivos[1].Isotopo);
        QCOMPARE(filasVisibles(u"pnlr"_qs), tabla()[43].NumRadiactivos);

        SeleccionarElemento(*madre_, 92);
        QVERIFY(pestanaGraficaVisible());
        QVERIFY(rotulo(u"l1"_qs)->isHidden());
        QVERIFY(control(u"pnln"_qs)->isVisible());
        QCOMPARE(filasVisibles(u"pnln"_qs), 3);
        QCOMPARE(serie()->count(), 3);
        QCOMPARE(rotulo(u"lniso1"_qs)->text(), u"<sup>234</sup>U"_qs);

        // El hidrógeno tiene menos isótopos radiactivos que el uranio: las filas de más se ocultan con su
        // texto anterior y no ocupan sitio.
        const int radiactivosH = tabla()[1].NumRadiactivos;
        QVERIFY(radiactivosH < MaxIsotopos);
        SeleccionarElemento(*madre_, 1);
        verPestana(TFIsotopos::Radiactivos);
        QCOMPARE(filasVisibles(u"pnlr"_qs), radiactivosH);
        const QString siguiente = QString::number(radiactivosH + 1);
        QCOMPARE(rotulo(u"lriso"_qs + siguiente)->text(), tabla()[92].Radiactivos[radiactivosH + 1].Isotopo);
        const QWidget* ultima = control(u"pnlr"_qs + QString::number(radiactivosH));
        QCOMPARE(ultima->y() + ultima->height(), altoFilas(u"pnlr"_qs, radiactivosH));
        QCOMPARE(control(u"pnlr"_qs)->minimumSizeHint().height(), altoFilas(u"pnlr"_qs, radiactivosH));
    }

    void altoDeFilas_data()
    {
        QTest::addColumn<QStringList>("lineaP"); // la línea "p" del isótopo, o ninguna
        QTest::addColumn<int>("alto");
        QTest::newRow("sin línea p") << QStringList{} << 20;
        QTest::newRow("p1") << QStringList{u"p1"_qs} << 20;
        QTest::newRow("p3") << QStringList{u"p3"_qs} << 60;
        QTest::newRow("p7") << QStringList{u"p7"_qs} << 140;
        QTest::newRow("p0: una línea") << QStringList{u"p0"_qs} << 20;
    }
    void altoDeFilas()
    {
        QFETCH(QStringList, lineaP);
        QFETCH(int, alto);
        // El isótopo 2 lleva siempre tres líneas: la fila 1 cambia de alto sin mover la 2 de su sitio.
        cargarTabla({}, QStringList{u"!1"_qs, u"$A"_qs, u"dEC 100 %"_qs} + lineaP +
                            QStringList{u"$B"_qs, u"da<br>b<br>c"_qs, u"p3"_qs});
        SeleccionarElemento(*madre_, 1);
        verPestana(TFIsotopos::Radiactivos);
        QCOMPARE(control(u"pnlr1"_qs)->height(), alto);
        QCOMPARE(control(u"pnlr2"_qs)->height(), 60);
        QCOMPARE(control(u"pnlr2"_qs)->y(), alto);
    }

    void porciones_data()
    {
        QTest::addColumn<QStringList>("abundancias");
        QTest::addColumn<QList<double>>("valores");
        QTest::newRow("punto decimal")
            << QStringList{u"99.985(1)"_qs, u"0.015(1)"_qs} << QList<double>{99.985, 0.015};
        QTest::newRow("coma decimal")
            << QStringList{u"92,5 (3)"_qs, u"7,5 (3)"_qs} << QList<double>{92.5, 7.5};
        // Una abundancia sin número no da porción, pero el isótopo sigue en su lista.
        QTest::newRow("sin número") << QStringList{u"100"_qs, u"--"_qs} << QList<double>{100};
    }
    void porciones()
    {
        QFETCH(QStringList, abundancias);
        QFETCH(QList<double>, valores);
        QStringList nat{u"!1"_qs};
        for (qsizetype k = 0; k < abundancias.size(); ++k)
            nat << u"$<sup>%1</sup>H"_qs.arg(k + 1) << u"a"_qs + abundancias[k];
        cargarTabla(nat, Bloque(1, 1));
        SeleccionarElemento(*madre_, 1);
        QList<double> obtenidos;
        for (const QPieSlice* p : serie()->slices())
            obtenidos << p->value();
        QCOMPARE(obtenidos, valores);
        QCOMPARE(serie()->slices().first()->label().section(u' ', 0, 0), u"1H"_qs);
        QCOMPARE(filasVisibles(u"pnln"_qs), abundancias.size());
        QCOMPARE(rotulo(u"lnabun1"_qs)->text(), abundancias.first());
    }

    void dieciochoIsotopos()
    {
        cargarTabla(Bloque(1, MaxIsotopos, {u"a1"_qs}), Bloque(1, MaxIsotopos, {u"dIT<br>EC"_qs, u"p2"_qs}));
        SeleccionarElemento(*madre_, 1);
        QCOMPARE(filasVisibles(u"pnln"_qs), MaxIsotopos);
        QCOMPARE(filasVisibles(u"pnlr"_qs), MaxIsotopos);
        QCOMPARE(rotulo(u"lniso18"_qs)->text(), u"<sup>18</sup>I"_qs);
        QCOMPARE(rotulo(u"lriso18"_qs)->text(), u"<sup>18</sup>I"_qs);
        QCOMPARE(serie()->count(), MaxIsotopos);
        verPestana(TFIsotopos::Radiactivos);
        QCOMPARE(altoFilas(u"pnlr"_qs, MaxIsotopos), MaxIsotopos * 40);
        QCOMPARE(control(u"pnlr"_qs)->minimumSizeHint().height(), MaxIsotopos * 40);
    }

    void signoMenorQue()
    {
        // Los datos escriben "<" como signo: el rótulo ha de enseñarlo, no tomarlo por una etiqueta.
        cargarTabla(
            {}, QStringList{u"!1"_qs, u"$A"_qs, u"dSF < 6·10<sup>-11</sup> %<br>IT <0,18 %"_qs, u"p2"_qs});
        SeleccionarElemento(*madre_, 1);
        QCOMPARE(TextoLeido(rotulo(u"lrdecay1"_qs)), u"SF < 6·10-11 %\nIT <0,18 %"_qs);
    }

    void columnasAlineadas_data()
    {
        QTest::addColumn<int>("anchoMarco");
        QTest::addColumn<bool>("desplazar");
        QTest::newRow("ancha") << 1000 << false;
        // Estrecha y desplazada a la derecha: la cabecera se desplaza con las filas.
        QTest::newRow("estrecha y desplazada") << 420 << true;
    }
    void columnasAlineadas()
    {
        QFETCH(int, anchoMarco);
        QFETCH(bool, desplazar);
        qobject_cast<QMdiSubWindow*>(ventana()->parentWidget())->resize(anchoMarco, 600);
        SeleccionarElemento(*madre_, 92);
        QTabWidget* pestanas = ventana()->pestanas();
        for (const auto& [pestana, prefijo, columnas] :
             {std::tuple{TFIsotopos::Naturales, u"ln"_qs,
                         QStringList{u"iso"_qs, u"masa"_qs, u"abun"_qs, u"spin"_qs, u"mom"_qs}},
              std::tuple{
                  TFIsotopos::Radiactivos, u"lr"_qs,
                  QStringList{u"iso"_qs, u"masa"_qs, u"decay"_qs, u"vida"_qs, u"spin"_qs, u"mom"_qs}}}) {
            pestanas->setCurrentIndex(pestana);
            QCoreApplication::processEvents();
            auto* caja = pestanas->currentWidget()->findChild<QScrollArea*>();
            QVERIFY(caja);
            QCOMPARE(caja->horizontalScrollBar()->maximum() > 0, desplazar);
            if (desplazar) caja->horizontalScrollBar()->setValue(caja->horizontalScrollBar()->maximum() / 2);
            QCoreApplication::processEvents();
            for (const QString& c : columnas) {
                const QLabel* cabecera = rotulo(u"cab"_qs + prefijo + c);
                const QWidget* celda = control(u"pnl"_qs + prefijo.right(1) + c + u"1"_qs);
                QCOMPARE(cabecera->mapToGlobal(QPoint(0, 0)).x(), celda->mapToGlobal(QPoint(0, 0)).x());
                QCOMPARE(cabecera->width(), celda->width());
            }
        }
    }

    void nadaCortado()
    {
        // Con las columnas medidas sobre todos los datos, ningún texto de ningún elemento se sale de su celda
        // ni de su fila.
        for (const auto& [pestana, prefijo] :
             {std::pair{TFIsotopos::Naturales, u"pnln"_qs}, std::pair{TFIsotopos::Radiactivos, u"pnlr"_qs}}) {
            verPestana(pestana);
            for (int z = 1; z <= NumElementos; ++z) {
                SeleccionarElemento(*madre_, z);
                QCoreApplication::processEvents();
                const TIsotopos& t = tabla()[z];
                const int cuantas = pestana == TFIsotopos::Naturales ? t.NumNaturales : t.NumRadiactivos;
                for (int k = 1; k <= cuantas; ++k) {
                    const QWidget* fila = control(prefijo + QString::number(k));
                    for (QLabel* l : fila->findChildren<QLabel*>()) {
                        const QSize pide = l->sizeHint();
                        QVERIFY2(pide.width() <= l->width() && pide.height() <= fila->height(),
                                 qPrintable(u"%1 del elemento %2 («%3»): pide %4×%5 y tiene %6×%7"_qs.arg(
                                     l->objectName(), QString::number(z), l->text(),
                                     QString::number(pide.width()), QString::number(pide.height()),
                                     QString::number(l->width()), QString::number(fila->height()))));
                    }
                }
            }
        }
    }

    void encajaEnElArea()
    {
        // En una ventana principal pequeña la de isótopos se abre entera a la vista, con sus listas para
        // desplazar, y no cortada por el borde del área.
        madre_ = prueba::MadreConDatos();
        madre_->resize(700, 520);
        madre_->show();
        madre_->abrirVentana(TVentana::Isotopos);
        QCoreApplication::processEvents();
        auto* marco = qobject_cast<QMdiSubWindow*>(ventana()->parentWidget());
        QVERIFY(marco);
        const QRect area = madre_->areaMdi()->viewport()->rect();
        QVERIFY2(area.contains(marco->geometry()),
                 qPrintable(u"marco %1,%2 %3×%4 en un área de %5×%6"_qs.arg(marco->x())
                                .arg(marco->y())
                                .arg(marco->width())
                                .arg(marco->height())
                                .arg(area.width())
                                .arg(area.height())));
    }

    void numeroFueraDeRango()
    {
        SeleccionarElemento(*madre_, 92);
        MostrarEnIsotopos(*ventana(), 0);
        MostrarEnIsotopos(*ventana(), NumElementos + 1);
        QCOMPARE(rotulo(u"lniso1"_qs)->text(), u"<sup>234</sup>U"_qs);
        QCOMPARE(serie()->count(), 3);
    }
};

QTEST_MAIN(Tstventanaisotopos)
#include "tst_ventanaisotopos.moc"
