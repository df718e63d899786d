// SPDX-License-Identifier: GPL-3.0-or-later
// La ventana de carácter iónico con los datos reales: listas, etiquetas, tarta, entrega y hoja impresa.
#include "../comun/ventanasprueba.h"
#include "calc/tfcaracterionico.h"
#include "element/tfinforme.h"

#include <QChartView>
#include <QLabel>
#include <QListWidget>
#include <QPieSeries>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using prueba::Control;

class TstCaracterIonico : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        madre_ = prueba::MadreConDatos();
        madre_->abrirVentana(TVentana::CaracterIonico);
        v_ = madre_->caracterIonico();
        QVERIFY(v_);
    }
    void cleanup() { madre_.reset(); }

    void empiezaConHidrogenoEnLosDosLados()
    {
        auto* a = Control<QListWidget>(v_, u"listaelementoA"_qs);
        QCOMPARE(a->count(), 118);
        QCOMPARE(a->currentItem()->text(), u"1  Hidrógeno  H"_qs);
        QCOMPARE(a->item(117)->text(), u"118  Oganesón  Og"_qs);
        QCOMPARE(Control<QLabel>(v_, u"lDif"_qs)->text(), u"0"_qs);
        QCOMPARE(Control<QLabel>(v_, u"lCI"_qs)->text(), u"0 %"_qs);
        QCOMPARE(Control<QLabel>(v_, u"lCC"_qs)->text(), u"100 %"_qs);
        QCOMPARE(Control<QLabel>(v_, u"ltipo"_qs)->text(), u"Covalente Apolar"_qs);
        // Solo la porción covalente, en azul.
        auto* serie =
            qobject_cast<QPieSeries*>(Control<QChartView>(v_, u"cht1"_qs)->chart()->series().value(0));
        QCOMPARE(serie->count(), 1);
        QVERIFY(serie->slices().at(0)->label().startsWith(u"Covalente"_qs));
        QCOMPARE(serie->slices().at(0)->color(), QColor(0, 102, 204));
    }

    void lasEtiquetasSiguenALasListas()
    {
        // Sodio y cloro, como los elige el usuario con el teclado: la sal común es iónica.
        auto* a = Control<QListWidget>(v_, u"listaelementoA"_qs);
        a->setCurrentRow(10);
        v_->elegir(false, 17);
        QCOMPARE(Control<QLabel>(v_, u"lEA"_qs)->text(),
                 madre_->estado().ListaPrincipal[11].Electronegatividad);
        QCOMPARE(Control<QLabel>(v_, u"lEB"_qs)->text(),
                 madre_->estado().ListaPrincipal[17].Electronegatividad);
        QCOMPARE(Control<QLabel>(v_, u"ltipo"_qs)->text(), u"Ionico"_qs);
        auto* serie =
            qobject_cast<QPieSeries*>(Control<QChartView>(v_, u"cht1"_qs)->chart()->series().value(0));
        QCOMPARE(serie->count(), 2);
        QVERIFY(serie->slices().at(0)->label().startsWith(u"Iónico"_qs));
        QCOMPARE(serie->slices().at(0)->color(), QColor(0, 255, 0));
    }

    void sinElectronegatividad()
    {
        // El helio no tiene electronegatividad: todo "--" y la tarta vacía.
        QCOMPARE(madre_->estado().ListaPrincipal[2].Electronegatividad.isEmpty() ||
                     TextoElectronegatividad(madre_->estado().ListaPrincipal[2].Electronegatividad) ==
                         u"--" ||
                     madre_->estado().ListaPrincipal[2].Electronegatividad == u"0",
                 true);
        v_->elegir(true, 2);
        for (const char* nombre : {"lEA", "lDif", "lCI", "lCC", "ltipo"})
            QCOMPARE(Control<QLabel>(v_, QString::fromLatin1(nombre))->text(), u"--"_qs);
        auto* serie =
            qobject_cast<QPieSeries*>(Control<QChartView>(v_, u"cht1"_qs)->chart()->series().value(0));
        QCOMPARE(serie->count(), 0);
    }

    void entregaDePropiedades()
    {
        // "Calcular" de propiedades abre la ventana con el elemento seleccionado y el elegido.
        madre_->abrirVentana(TVentana::CaracterIonico, TEntrega{12, 8, {}});
        QCOMPARE(madre_->caracterIonico(), v_);
        QCOMPARE(Control<QListWidget>(v_, u"listaelementoA"_qs)->currentRow(), 11);
        QCOMPARE(Control<QListWidget>(v_, u"listaElementoB"_qs)->currentRow(), 7);
        QVERIFY(v_->calculo().calculado);
    }

    void hojaEnPdf()
    {
        v_->elegir(true, 11);
        v_->elegir(false, 17);
        const TFichaIonico f = v_->ficha();
        QCOMPARE(f.elementoA, u"11  Sodio  Na"_qs);
        QCOMPARE(f.exponente, u'(' + Control<QLabel>(v_, u"lDif"_qs)->text() + u")²"_qs);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(u"ionico.pdf"_qs);
        QVERIFY(GuardarInformePdf(InformeCaracterIonico(f), ruta));
        if (QStandardPaths::findExecutable(u"pdftotext"_qs).isEmpty())
            QSKIP("Sin pdftotext no se lee el PDF");
        QProcess p;
        p.start(u"pdftotext"_qs, {ruta, u"-"_qs});
        QVERIFY(p.waitForFinished());
        // pdftotext no conserva los blancos dobles: se comparan con los blancos simplificados.
        const QString texto = QString::fromUtf8(p.readAllStandardOutput()).simplified();
        for (const QString& esperado :
             {u"Carácter iónico porcentual"_qs, u"11  Sodio  Na"_qs, u"17  Cloro  Cl"_qs, f.ionico,
              f.covalente, f.tipo, u"Datos obtenidos de Elemira 2012"_qs})
            QVERIFY2(texto.contains(esperado.simplified()), qPrintable(esperado));
    }

private:
    std::unique_ptr<TFMadre> madre_;
    TFCaracterIonico* v_ = nullptr;
};

QTEST_MAIN(TstCaracterIonico)
#include "tst_caracterionico.moc"
