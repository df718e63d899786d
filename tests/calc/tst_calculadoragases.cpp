// SPDX-License-Identifier: GPL-3.0-or-later
// La calculadora de gases con las tablas reales del conversor, a través de sus controles.
#include "../comun/ventanasprueba.h"
#include "calc/tfcalculadoragases.h"
#include "core/unitnumeros.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using prueba::Control;

class TstCalculadoraGases : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        madre_ = prueba::MadreConDatos();
        madre_->abrirVentana(TVentana::CalculadoraGases);
        v_ = madre_->calculadoraGases();
        QVERIFY(v_);
    }
    void cleanup() { madre_.reset(); }

    void empiezaEnLosGasesIdeales()
    {
        QCOMPARE(v_->findChild<QStackedWidget*>()->currentWidget()->objectName(), u"pnl2"_qs);
        QCOMPARE(Control<QComboBox>(v_, u"cbbp"_qs)->currentText(), u"Atmósfera (atm)"_qs);
        QCOMPARE(Control<QComboBox>(v_, u"cbbt1"_qs)->currentText(), u"Kelvin (K)"_qs);
        QVERIFY(Control<QLineEdit>(v_, u"edtr"_qs)->isReadOnly());
        Control<QToolButton>(v_, u"ExpressButton4"_qs)->click();
        QCOMPARE(v_->findChild<QStackedWidget*>()->currentWidget()->objectName(), u"pnl4"_qs);
    }

    void gasIdeal()
    {
        // Un mol a 273,15 K en 22,414 L: una atmósfera; y en cm³ el volumen pasa por el conversor.
        Control<QLineEdit>(v_, u"edtn"_qs)->setText(u"1"_qs);
        Control<QLineEdit>(v_, u"edtt"_qs)->setText(u"273,15"_qs);
        Control<QLineEdit>(v_, u"edtv"_qs)->setText(u"22414"_qs);
        Control<QComboBox>(v_, u"cbbv"_qs)->setCurrentText(u"cm³"_qs);
        Control<QToolButton>(v_, u"btn2"_qs)->click();
        const std::optional<double> p = LeerNumero(Control<QLineEdit>(v_, u"edtp"_qs)->text());
        QVERIFY(p && std::abs(*p - 1.0) < 1e-4);
    }

    void charlesConCelsius()
    {
        Control<QLineEdit>(v_, u"edtgv1"_qs)->setText(u"2"_qs);
        Control<QLineEdit>(v_, u"edtgt1"_qs)->setText(u"300"_qs);
        Control<QLineEdit>(v_, u"edtgt2"_qs)->setText(u"326.85"_qs); // también con punto decimal
        Control<QComboBox>(v_, u"cbbgt2"_qs)->setCurrentText(u"Celsius (C)"_qs);
        Control<QComboBox>(v_, u"cbbgv2"_qs)->setCurrentText(u"cm³"_qs);
        Control<QToolButton>(v_, u"btn15"_qs)->click();
        QCOMPARE(Control<QLineEdit>(v_, u"edtgv2"_qs)->text(), u"4000"_qs);
    }

    void errorSinCambiarNada_data()
    {
        QTest::addColumn<QString>("v1");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("divisor 0") << "0"
                                   << "No se puede calcular P1: V1 vale 0 y divide.";
        QTest::newRow("vacío") << ""
                               << "Falta el valor de V1.";
        QTest::newRow("letras") << "dos"
                                << "«dos» no es un número: escriba el valor de V1 con cifras.";
    }
    void errorSinCambiarNada()
    {
        QFETCH(QString, v1);
        Control<QLineEdit>(v_, u"edtbp1"_qs)->setText(u"7"_qs);
        Control<QLineEdit>(v_, u"edtbv1"_qs)->setText(v1);
        Control<QLineEdit>(v_, u"edtbp2"_qs)->setText(u"1"_qs);
        Control<QLineEdit>(v_, u"edtbv2"_qs)->setText(u"1"_qs);
        QString visto;
        QTimer::singleShot(50, this, [&visto] {
            if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                visto = caja->text();
                caja->accept();
            }
        });
        QVERIFY(!v_->resolver(TLeyGas::Boyle, 0));
        QTEST(visto, "mensaje");
        QCOMPARE(Control<QLineEdit>(v_, u"edtbp1"_qs)->text(), u"7"_qs);
    }

    void resaltaElSimbolo()
    {
        madre_->show();
        QVERIFY(QTest::qWaitForWindowExposed(madre_.get()));
        madre_->abrirVentana(TVentana::CalculadoraGases);
        auto* simbolo = Control<QLabel>(v_, u"l2t"_qs);
        const QColor normal = simbolo->palette().color(QPalette::WindowText);
        Control<QLineEdit>(v_, u"edtt"_qs)->setFocus();
        QTRY_VERIFY(simbolo->palette().color(QPalette::WindowText) != normal);
        Control<QLineEdit>(v_, u"edtn"_qs)->setFocus();
        QTRY_COMPARE(simbolo->palette().color(QPalette::WindowText), normal);
    }

private:
    std::unique_ptr<TFMadre> madre_;
    TFCalculadoraGases* v_ = nullptr;
};

QTEST_MAIN(TstCalculadoraGases)
#include "tst_calculadoragases.moc"
