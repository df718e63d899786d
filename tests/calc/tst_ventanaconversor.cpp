// SPDX-License-Identifier: GPL-3.0-or-later
// Ventana del conversor de unidades, a través de sus controles, con las tablas que genera la compilación.
#include "calc/tfconversor.h"
#include "core/estadoaplicacion.h"
#include "tests/comun/ventanasprueba.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

using prueba::Control;

class TstVentanaConversor : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TFMadre> madre_;

    /// Conversor abierto como lo abre la ventana principal, con la petición que haya en el estado.
    TFConversor* abrir()
    {
        madre_->abrirVentana(TVentana::Conversor);
        return madre_->conversor();
    }

    void cerrar()
    {
        if (TFConversor* c = madre_->conversor()) {
            c->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void pedir(const QString& tipo, const QString& valor, const QString& origen, const QString& destino = {})
    {
        EstadoAplicacion& e = madre_->estado();
        e.TipoSolicitado = tipo;
        e.ValorSolicitado = valor;
        e.UnidadOrigenSolicitada = origen;
        e.UnidadDestinoSolicitada = destino;
    }

    /// Elige en el árbol @p arbol la unidad @p nombre, como un clic del usuario.
    static void elegirUnidad(QTreeWidget* arbol, const QString& nombre)
    {
        const QList<QTreeWidgetItem*> nodos = arbol->findItems(nombre, Qt::MatchExactly | Qt::MatchRecursive);
        QVERIFY2(!nodos.isEmpty(), qPrintable(nombre));
        arbol->setCurrentItem(nodos.first());
    }

    static QString salida(TFConversor* c) { return Control<QLineEdit>(c, u"edtoutput"_qs)->text(); }

private slots:
    void initTestCase() { madre_ = prueba::MadreConDatos(); }
    void cleanup() { cerrar(); }

    void estadoInicial()
    {
        TFConversor* c = abrir();
        auto* lista = Control<QListWidget>(c, u"lstTipo"_qs);
        QCOMPARE(lista->count(), MaxTiposMedidas);
        // Sin petición se abre el segundo tipo, con la primera unidad a los dos lados.
        QCOMPARE(lista->currentRow(), 1);
        QCOMPARE(c->tipoActual(), 2);
        QCOMPARE(Control<QComboBox>(c, u"cbbdecimales"_qs)->count(), 11);
        QCOMPARE(Control<QComboBox>(c, u"cbbdecimales"_qs)->currentText(), u"9 decimales"_qs);
        const QString primera =
            madre_->estado().TablasConversor.TiposMedidas[2].Sistemas[1].Medidas[1].Nombre;
        QCOMPARE(Control<QLabel>(c, u"lunidadesOrigen"_qs)->text(), u"Convertir de "_qs + primera);
        QCOMPARE(Control<QLabel>(c, u"lunidadesDestino"_qs)->text(), u"Convertir a "_qs + primera);
        QCOMPARE(salida(c), u"1"_qs);
        QTRY_COMPARE(c->windowTitle(), u"Conversión de "_qs + lista->item(1)->text());
        for (const QString& nombre :
             {u"btn1"_qs, u"btn7"_qs, u"edtinput"_qs, u"tvOrigen"_qs, u"tvDestino"_qs})
            QVERIFY2(!Control<QWidget>(c, nombre)->toolTip().isEmpty(), qPrintable(nombre));
    }

    void botonesDeGrupos()
    {
        TFConversor* c = abrir();
        const TTablasConversor& t = madre_->estado().TablasConversor;
        for (int g = 1; g <= TFConversor::NumBotones; ++g) {
            auto* boton = Control<QToolButton>(c, u"btnboton%1"_qs.arg(g));
            // En una barra, lo que se ve o no de un control lo decide su acción.
            auto* barra = Control<QToolBar>(c, u"tlb1"_qs);
            QAction* accion = nullptr;
            for (QAction* a : barra->actions())
                if (barra->widgetForAction(a) == boton) accion = a;
            QVERIFY(accion);
            QCOMPARE(accion->isVisible(), g <= t.NumGrupos);
            if (g > t.NumGrupos) continue;
            QCOMPARE(boton->text(), t.GruposMedidas[g].Nombre);
            QVERIFY(!boton->icon().isNull());
            QCOMPARE(boton->menu()->actions().size(), t.GruposMedidas[g].NumTipos());
        }
        // Una entrada de menú abre su tipo.
        auto* calor = Control<QToolButton>(c, u"btnboton7"_qs);
        QAction* entrada = calor->menu()->actions().first();
        entrada->trigger();
        QCOMPARE(Control<QListWidget>(c, u"lstTipo"_qs)->currentItem()->text(), entrada->text());
    }

    void peticionDePropiedades_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("origen");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("resultado");
        // La primera unidad de «Temperatura» es el kelvin.
        QTest::newRow("fusión del hierro") << "Temperatura"
                                           << "1538"
                                           << "Celsius (C)"
                                           << "1538"
                                           << "1811,15";
        QTest::newRow("con blancos") << " Temperatura "
                                     << "-259,14"
                                     << "Celsius (C)"
                                     << "-259,14"
                                     << "14,01";
        QTest::newRow("densidad") << "Densidad"
                                  << "7,874"
                                  << "Gramo por centímetro cúbico (g/cm³)"
                                  << "7,874"
                                  << "7874";
        QTest::newRow("unidad que no existe") << "Volumen"
                                              << "7,1"
                                              << "Pinta"
                                              << "7,1"
                                              << "7,1";
    }

    void peticionDePropiedades()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, valor);
        QFETCH(QString, origen);
        QFETCH(QString, entrada);
        QFETCH(QString, resultado);
        pedir(tipo, valor, origen);
        TFConversor* c = abrir();
        QCOMPARE(Control<QListWidget>(c, u"lstTipo"_qs)->currentItem()->text(), tipo.trimmed());
        QCOMPARE(Control<QLineEdit>(c, u"edtinput"_qs)->text(), entrada);
        QCOMPARE(salida(c), resultado);
        // La petición se consume.
        QVERIFY(madre_->estado().TipoSolicitado.isEmpty());
        QVERIFY(madre_->estado().UnidadOrigenSolicitada.isEmpty());
    }

    void peticionConLaVentanaAbierta()
    {
        TFConversor* c = abrir();
        pedir(u"Energía"_qs, u"13,81"_qs, u"kJ"_qs);
        QCOMPARE(abrir(), c);
        QCOMPARE(Control<QLabel>(c, u"lunidadesOrigen"_qs)->text(), u"Convertir de kJ"_qs);
        QCOMPARE(Control<QLineEdit>(c, u"edtinput"_qs)->text(), u"13,81"_qs);
    }

    void peticionSinNumero()
    {
        // Un dato ausente ("--") no bloquea la ventana: se eligen tipo y unidad y se pide el valor.
        pedir(u"Temperatura"_qs, u"--"_qs, u"Celsius (C)"_qs);
        TFConversor* c = abrir();
        QCOMPARE(Control<QLabel>(c, u"lunidadesOrigen"_qs)->text(), u"Convertir de Celsius (C)"_qs);
        QVERIFY(Control<QLineEdit>(c, u"edtinput"_qs)->text().isEmpty());
        QVERIFY(salida(c).contains(u"no es un número"_qs));
        QVERIFY(madre_->estado().TipoSolicitado.isEmpty());
    }

    void entradas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("coma") << "100"
                              << "212";
        QTest::newRow("punto del teclado numérico") << "37.5"
                                                    << "99,5";
        QTest::newRow("vacío") << ""
                               << "";
        QTest::newRow("letras") << "abc"
                                << "Escriba un número, con coma decimal (por ejemplo 12,5)";
        QTest::newRow("desbordado") << "1E308"
                                    << "Error: Valor fuera de rango.";
    }

    void entradas()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        pedir(u"Temperatura"_qs, u"0"_qs, u"Celsius (C)"_qs, u"Fahrenheit (F)"_qs);
        TFConversor* c = abrir();
        QTest::keyClicks(Control<QLineEdit>(c, u"edtinput"_qs), QString());
        Control<QLineEdit>(c, u"edtinput"_qs)->setText(texto);
        QCOMPARE(salida(c), esperado);
    }

    void decimalesReconviertenAlMomento()
    {
        pedir(u"Longitud"_qs, u"1"_qs, u"Pulgada (in)"_qs, u"Metro (m)"_qs);
        TFConversor* c = abrir();
        QCOMPARE(salida(c), u"0,0254"_qs);
        Control<QComboBox>(c, u"cbbdecimales"_qs)->setCurrentIndex(2);
        QCOMPARE(salida(c), u"0,03"_qs);
        Control<QComboBox>(c, u"cbbdecimales"_qs)->setCurrentIndex(0);
        QCOMPARE(salida(c), u"0"_qs);
    }

    void invertirConservaElValor()
    {
        pedir(u"Temperatura"_qs, u"100"_qs, u"Celsius (C)"_qs, u"Fahrenheit (F)"_qs);
        TFConversor* c = abrir();
        QCOMPARE(salida(c), u"212"_qs);
        QTest::mouseClick(Control<QToolButton>(c, u"btn1"_qs), Qt::LeftButton);
        QCOMPARE(Control<QLabel>(c, u"lunidadesOrigen"_qs)->text(), u"Convertir de Fahrenheit (F)"_qs);
        QCOMPARE(Control<QLabel>(c, u"lunidadesDestino"_qs)->text(), u"Convertir a Celsius (C)"_qs);
        QCOMPARE(Control<QLineEdit>(c, u"edtinput"_qs)->text(), u"100"_qs);
        QCOMPARE(salida(c), u"37,777777778"_qs);
        QVERIFY(madre_->estado().TipoSolicitado.isEmpty());
    }

    void nodoDeSistemaValePorSuPrimeraUnidad()
    {
        pedir(u"Temperatura"_qs, u"0"_qs, u"Celsius (C)"_qs);
        TFConversor* c = abrir();
        auto* destino = Control<QTreeWidget>(c, u"tvDestino"_qs);
        // Segundo sistema: «Escalas relativas», cuya primera unidad es Celsius.
        destino->setCurrentItem(destino->topLevelItem(1));
        QCOMPARE(destino->currentItem(), destino->topLevelItem(1));
        QCOMPARE(Control<QLabel>(c, u"lunidadesDestino"_qs)->text(), u"Convertir a Celsius (C)"_qs);
        QCOMPARE(salida(c), u"0"_qs);
    }

    void reciprocaDeCeroFalla()
    {
        pedir(u"Consumo de combustible"_qs, u"0"_qs, u"Litros por 100 km (l/100 km)"_qs);
        TFConversor* c = abrir();
        elegirUnidad(Control<QTreeWidget>(c, u"tvDestino"_qs), u"Kilómetros por litro (km/l)"_qs);
        QCOMPARE(salida(c), TFConversor::MensajeFueraDeRango);
        Control<QLineEdit>(c, u"edtinput"_qs)->setText(u"5"_qs);
        QCOMPARE(salida(c), u"20"_qs);
    }

    void nivelDeCeroEsMenosInfinito()
    {
        pedir(u"Nivel sonoro"_qs, u"0"_qs, u"Pascal (Pa)"_qs, u"Decibelio SPL (dB)"_qs);
        TFConversor* c = abrir();
        QCOMPARE(salida(c), u"-\u221e"_qs);
    }

    void copiar()
    {
        pedir(u"Energía"_qs, u"1"_qs, u"Kilocaloría (kcal)"_qs, u"kJ"_qs);
        TFConversor* c = abrir();
        QTest::mouseClick(Control<QToolButton>(c, u"btn7"_qs), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), u"4,184"_qs);
    }

    void ordenDeTabulacion()
    {
        TFConversor* c = abrir();
        const QStringList controles{u"lstTipo"_qs,      u"tvOrigen"_qs, u"tvDestino"_qs, u"edtinput"_qs,
                                    u"cbbdecimales"_qs, u"btn1"_qs,     u"edtoutput"_qs, u"btn7"_qs};
        // Se sigue la cadena de foco desde la lista; solo cuentan los controles de la ventana, en su orden.
        QWidget* w = Control<QWidget>(c, u"lstTipo"_qs);
        QStringList orden;
        for (int i = 0; i < 200 && orden.size() < controles.size(); ++i, w = w->nextInFocusChain())
            if (controles.contains(w->objectName()) && w->focusPolicy() != Qt::NoFocus)
                orden << w->objectName();
        QCOMPARE(orden, controles);
    }
};

QTEST_MAIN(TstVentanaConversor)
#include "tst_ventanaconversor.moc"
