// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tfmadre.h"
#include "calc/tfcalculadoramasa.h"
#include "core/navegacion.h"
#include "element/unitisotopos.h"
#include "tests/comun/ventanasprueba.h"

#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <memory>

using prueba::Control;

namespace {

/// Las filas de la composición, cada una con sus tres celdas separadas por "|".
QStringList Filas(QTableWidget* t)
{
    QStringList filas;
    for (int k = 0; k < t->rowCount(); ++k) {
        QStringList celdas;
        for (int c = 0; c < t->columnCount(); ++c)
            celdas << (t->item(k, c) ? t->item(k, c)->text() : QString());
        filas << celdas.join(u'|');
    }
    return filas;
}

QStringList Rotulos(QPieSeries* serie)
{
    QStringList r;
    for (const QPieSlice* p : serie->slices())
        r << p->label();
    return r;
}

} // namespace

class Tstcalculadoramasa : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void controles();
    void calcular_data();
    void calcular();
    void incorrectaConservaLaFormula_data();
    void incorrectaConservaLaFormula();
    void menosElementosMenosFilas();
    void vaciaPesaCero();
    void introCalcula();
    void simboloEntregado();
    void columnasCabenEnSuTamano();
    void graficaDentroDelArea();

private:
    void escribirYCalcular(const QString& formula);
    void mostrarASuTamano();

    std::unique_ptr<TFMadre> madre_;
    TFCalculadoraMasa* v_ = nullptr;
    QLineEdit* edt1_ = nullptr;
    QLabel* total_ = nullptr;
    QTableWidget* rejilla_ = nullptr;
    QPieSeries* serie_ = nullptr;
};

void Tstcalculadoramasa::init()
{
    madre_ = prueba::MadreConDatos();
    madre_->abrirVentana(TVentana::CalculadoraMasa);
    v_ = madre_->calculadoraMasa();
    QVERIFY(v_);
    edt1_ = Control<QLineEdit>(v_, u"edt1"_qs);
    total_ = Control<QLabel>(v_, u"pnlTotal"_qs);
    rejilla_ = Control<QTableWidget>(v_, u"Composicion"_qs);
    // La serie es de la gráfica, no un control.
    serie_ = Control<QChartView>(v_, u"cht1"_qs)->chart()->findChild<QPieSeries*>(u"Series1"_qs);
    QVERIFY(edt1_ && total_ && rejilla_ && serie_);
}

void Tstcalculadoramasa::cleanup()
{
    madre_.reset();
}

void Tstcalculadoramasa::escribirYCalcular(const QString& formula)
{
    edt1_->setText(formula);
    QTest::mouseClick(Control<QPushButton>(v_, u"btn1"_qs), Qt::LeftButton);
}

void Tstcalculadoramasa::mostrarASuTamano()
{
    madre_->resize(1600, 900);
    madre_->show();
    QVERIFY(QTest::qWaitForWindowExposed(madre_.get()));
    auto* marco = v_->parentWidget();
    marco->resize(marco->sizeHint());
    QCoreApplication::processEvents();
}

void Tstcalculadoramasa::controles()
{
    QCOMPARE(v_->windowTitle(), u"Calculadora masa atómica"_qs);
    QCOMPARE(Control<QLabel>(v_, u"l3"_qs)->text(), u"Ejemplo: Pb3(AsO4)2"_qs);
    QVERIFY(Control<QLabel>(v_, u"l3"_qs)->font().italic());
    QCOMPARE(Control<QPushButton>(v_, u"btn1"_qs)->text(), u"&Calcular masa"_qs);
    QCOMPARE(Control<QLabel>(v_, u"l2"_qs)->text(), u"Masa atómica total:"_qs);
    auto* pgc1 = Control<QTabWidget>(v_, u"pgc1"_qs);
    QCOMPARE(pgc1->tabText(0), u"Lista"_qs);
    QCOMPARE(pgc1->tabText(1), u"Gráfica"_qs);
    QCOMPARE(rejilla_->columnCount(), 3);
    QCOMPARE(rejilla_->horizontalHeaderItem(0)->text(), u"Elemento"_qs);
    QCOMPARE(rejilla_->horizontalHeaderItem(1)->text(), u"Porcentaje"_qs);
    QCOMPARE(rejilla_->horizontalHeaderItem(2)->text(), u"Masa"_qs);
    auto* cht1 = Control<QChartView>(v_, u"cht1"_qs);
    QCOMPARE(cht1->chart()->title(), u"Porcentajes en masa atómica"_qs);
    QVERIFY(!cht1->chart()->legend()->isVisible());
    // El campo de la fórmula recibe el foco y la etiqueta lleva a él con su tecla.
    QCOMPARE(v_->focusProxy(), edt1_);
    QCOMPARE(Control<QLabel>(v_, u"l1"_qs)->buddy(), edt1_);
}

void Tstcalculadoramasa::calcular_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QStringList>("filas");
    QTest::addColumn<QStringList>("rotulos");
    QTest::newRow("fosfato cálcico") << "Ca3(PO4)2"
                                     << "310,173523996"
                                     << QStringList{u"Calcio|38.76 %|120,234"_qs,
                                                    u"Fósforo|19.97 %|61,947523996"_qs,
                                                    u"Oxígeno|41.26 %|127,992"_qs}
                                     << QStringList{u"Ca 38,76 %"_qs, u"P 19,97 %"_qs, u"O 41,26 %"_qs};
    // Un subíndice 0 deja su fila, pero en la tarta no hay porción que no se vería.
    QTest::newRow("subíndice 0") << "H2O0"
                                 << "2,016"
                                 << QStringList{u"Hidrógeno|100.00 %|2,016"_qs, u"Oxígeno|0.00 %|0"_qs}
                                 << QStringList{u"H 100,00 %"_qs};
    QTest::newRow("orden de aparición")
        << " Pb3(AsO4)2 "
        << "899,43519"
        << QStringList{u"Plomo|69.11 %|621,6"_qs, u"Arsénico|16.66 %|149,84319"_qs,
                       u"Oxígeno|14.23 %|127,992"_qs}
        << QStringList{u"Pb 69,11 %"_qs, u"As 16,66 %"_qs, u"O 14,23 %"_qs};
}

void Tstcalculadoramasa::calcular()
{
    QFETCH(QString, formula);
    QFETCH(QString, total);
    QFETCH(QStringList, filas);
    QFETCH(QStringList, rotulos);
    escribirYCalcular(formula);
    QCOMPARE(total_->text(), total);
    QCOMPARE(Filas(rejilla_), filas);
    QCOMPARE(Rotulos(serie_), rotulos);
    // Lo escrito no se toca: los blancos de los extremos solo se ignoran al calcular.
    QCOMPARE(edt1_->text(), formula);
}

void Tstcalculadoramasa::incorrectaConservaLaFormula_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("seleccion");
    QTest::newRow("mayúsculas") << "NACL" << 1;
    QTest::newRow("cortado a tres letras") << "Nacl" << 0;
    QTest::newRow("espacio dentro, con blancos delante") << "  H2 O" << 4;
    QTest::newRow("grupo sin cerrar") << "Ca(OH" << 2;
    QTest::newRow("desborde") << "(H99999)99999" << 1;
    QTest::newRow("todo 0") << "H0" << -1;
    QTest::newRow("coeficiente") << "2H2O" << 0;
}

void Tstcalculadoramasa::incorrectaConservaLaFormula()
{
    QFETCH(QString, formula);
    QFETCH(int, seleccion);
    escribirYCalcular(u"Ca3(PO4)2"_qs);
    QCOMPARE(rejilla_->rowCount(), 3);
    escribirYCalcular(formula);
    QCOMPARE(total_->text(), u"Fórmula incorrecta"_qs);
    QCOMPARE(rejilla_->rowCount(), 0);
    QCOMPARE(serie_->count(), 0);
    QCOMPARE(edt1_->text(), formula);
    QCOMPARE(edt1_->selectionStart(), seleccion);
    auto* motivo = Control<QLabel>(v_, u"lMotivo"_qs);
    QVERIFY(!motivo->isHidden());
    QVERIFY(!motivo->text().isEmpty());
    QCOMPARE(total_->toolTip(), motivo->text());

    // Corregida, el motivo desaparece.
    escribirYCalcular(u"H2O"_qs);
    QVERIFY(motivo->isHidden());
    QCOMPARE(rejilla_->rowCount(), 2);
}

void Tstcalculadoramasa::menosElementosMenosFilas()
{
    escribirYCalcular(u"K4(Fe(CN)6)3(H2O)2"_qs);
    QCOMPARE(rejilla_->rowCount(), 6);
    QCOMPARE(serie_->count(), 6);
    escribirYCalcular(u"NaCl"_qs);
    QCOMPARE(Filas(rejilla_).size(), 2);
    QCOMPARE(Rotulos(serie_).size(), 2);
}

void Tstcalculadoramasa::vaciaPesaCero()
{
    escribirYCalcular(u"H2O"_qs);
    escribirYCalcular(u"   "_qs);
    QCOMPARE(total_->text(), u"0"_qs);
    QCOMPARE(rejilla_->rowCount(), 0);
    QCOMPARE(serie_->count(), 0);
}

void Tstcalculadoramasa::introCalcula()
{
    edt1_->setText(u"NaCl"_qs);
    QTest::keyClick(edt1_, Qt::Key_Return);
    QCOMPARE(total_->text(), u"58,43976928"_qs);
    QCOMPARE(rejilla_->rowCount(), 2);
}

void Tstcalculadoramasa::simboloEntregado()
{
    // Cada "Utilizar en calculadora de pesos" añade su símbolo al final, con la ventana ya abierta.
    edt1_->setText(u"H2"_qs);
    madre_->abrirVentana(TVentana::CalculadoraMasa, TEntrega{0, 0, u"O"_qs});
    madre_->abrirVentana(TVentana::CalculadoraMasa, TEntrega{0, 0, u"Fe"_qs});
    QCOMPARE(madre_->calculadoraMasa(), v_);
    QCOMPARE(edt1_->text(), u"H2OFe"_qs);
    // Una apertura sin símbolo no cambia nada.
    madre_->abrirVentana(TVentana::CalculadoraMasa);
    QCOMPARE(edt1_->text(), u"H2OFe"_qs);
}

void Tstcalculadoramasa::columnasCabenEnSuTamano()
{
    QVERIFY(v_->sizeHint().width() >= v_->minimumSizeHint().width());
    QVERIFY(v_->sizeHint().height() >= v_->minimumSizeHint().height());
    mostrarASuTamano();
    // El nombre más largo y una masa de muchas cifras se leen enteros, sin barra horizontal.
    escribirYCalcular(u"Rf(H99999)2Cl"_qs);
    const QFontMetrics letra = rejilla_->fontMetrics();
    for (int k = 0; k < rejilla_->rowCount(); ++k)
        for (int c = 0; c < 3; ++c)
            QVERIFY2(letra.horizontalAdvance(rejilla_->item(k, c)->text()) < rejilla_->columnWidth(c),
                     qPrintable(rejilla_->item(k, c)->text()));
    QVERIFY(!rejilla_->horizontalScrollBar()->isVisible());
    // Todos los controles de arriba caben a lo ancho.
    for (const char* nombre : {"l1", "edt1", "btn1", "l2", "pnlTotal"}) {
        auto* w = Control<QWidget>(v_, QString::fromLatin1(nombre));
        QVERIFY2(w->geometry().right() < v_->width(), nombre);
        QVERIFY2(w->width() >= w->minimumSizeHint().width(), nombre);
    }
}

void Tstcalculadoramasa::graficaDentroDelArea()
{
    mostrarASuTamano();
    Control<QTabWidget>(v_, u"pgc1"_qs)->setCurrentIndex(TFCalculadoraMasa::Grafica);
    escribirYCalcular(u"C17H21NO4"_qs);
    auto* cht1 = Control<QChartView>(v_, u"cht1"_qs);
    QTRY_VERIFY(!cht1->chart()->plotArea().isEmpty());
    QCOMPARE(serie_->count(), 4);
    // La tarta está dispuesta para el área que tiene: los rótulos caben dentro y no se montan.
    const QRectF area = cht1->chart()->plotArea();
    std::vector<TPorcionTarta> medidas;
    for (const QPieSlice* p : serie_->slices()) {
        QVERIFY(p->isLabelVisible());
        const QFontMetricsF letra(p->labelFont());
        medidas.push_back({p->value(), letra.horizontalAdvance(p->label()) + 4, letra.height() + 2});
    }
    const TDisposicionTarta d = DisponerTarta(area.width(), area.height(), medidas);
    QCOMPARE(serie_->pieSize(), d.tamano);
    const std::vector<QRectF> rotulos = RectangulosRotulos(area.width(), area.height(), medidas, d);
    const QRectF dentro(-area.width() / 2, -area.height() / 2, area.width(), area.height());
    for (std::size_t i = 0; i < rotulos.size(); ++i) {
        QCOMPARE(serie_->slices()[qsizetype(i)]->labelArmLengthFactor(), d.brazos[i]);
        QVERIFY(dentro.contains(rotulos[i]));
        for (std::size_t j = i + 1; j < rotulos.size(); ++j)
            QVERIFY(!rotulos[i].intersects(rotulos[j]));
    }
}

QTEST_MAIN(Tstcalculadoramasa)
#include "tst_calculadoramasa.moc"
