// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/unitconversor.h"
#include "calc/unitgases.h"

#include <QTest>

// Checks CalcularGas against results worked out by hand. initTestCase loads the unit tables from
// the conversor data file once, and grupos() hands their measurement groups to every calculation.
// Each leyes row names a law, the index of the unknown inside valores, the unit of each value and
// the unit wanted for the answer. The slot at that index holds a 0 placeholder. divisorCero checks
// that a zero divisor throws ErrorCalculoGas instead of returning a value.
class TstGases : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt runs initTestCase before every other slot, so tablas_ is filled before any grupos()
        // call. The path is formed by pasting the ELEMIRA_BINARIOS macro onto the literal at
        // compile time.
        CargarConversor(tablas_, QStringLiteral(ELEMIRA_BINARIOS "/data/conversor.dat"));
        // Las unidades que ofrece la calculadora existen en el conversor con esos nombres.
        for (TMagnitudGas m : {TMagnitudGas::Presion, TMagnitudGas::Volumen, TMagnitudGas::Temperatura})
            for (const QString& u : UnidadesGas(m))
                ConvertirPorNombre(grupos(), TipoMagnitudGas(m), u, 10, UnidadesGas(m).first(), 1.0);
    }

    void leyes_data()
    {
        QTest::addColumn<int>("ley");
        QTest::addColumn<int>("buscada");
        QTest::addColumn<QList<double>>("valores");
        QTest::addColumn<QStringList>("unidades");
        QTest::addColumn<QString>("unidadResultado");
        QTest::addColumn<double>("esperado");
        const QString atm = u"Atmósfera (atm)"_qs, l = u"Litro (l)"_qs, k = u"Kelvin (K)"_qs;
        // The combined law takes values in the order P1, V1, T1, P2, V2, T2. Here P1 = P2·V2·T1 /
        // (T2·V1) = 1·2·300 / (600·1) = 1 atm.
        QTest::newRow("combinada: P1") << int(TLeyGas::Combinada) << 0 << QList<double>{0, 1, 300, 1, 2, 600}
                                       << QStringList{atm, l, k, atm, l, k} << atm << 1.0;
        // T2 = P2·V2·T1 / (P1·V1) = 1·2·300 / (1·1) = 600 K.
        QTest::newRow("combinada: T2") << int(TLeyGas::Combinada) << 5 << QList<double>{1, 1, 300, 1, 2, 0}
                                       << QStringList{atm, l, k, atm, l, k} << k << 600.0;
        // Un mol a 0 °C en 22,414 L está a una atmósfera estándar.
        QTest::newRow("ideal: P") << int(TLeyGas::Ideal) << 0
                                  << QList<double>{0, 22.414, 273.15, 1, kConstanteGases}
                                  << QStringList{atm, l, k, {}, {}} << atm << 1.0;
        // The ideal law takes values in the order P, V, T, n, R, and n and R get empty units. This
        // row asks for the same 1 atm in pascals, so it checks the conversion into
        // unidadResultado.
        QTest::newRow("ideal: P en pascales")
            << int(TLeyGas::Ideal) << 0 << QList<double>{0, 22.414, 273.15, 1, kConstanteGases}
            << QStringList{atm, l, k, {}, {}} << u"Pascal (Pa)"_qs << 101325.0;
        QTest::newRow("ideal: V en cm³")
            << int(TLeyGas::Ideal) << 1 << QList<double>{1, 0, 273.15, 1, kConstanteGases}
            << QStringList{atm, u"cm³"_qs, k, {}, {}} << u"cm³"_qs << 22414.0;
        // n has no unit, so unidadResultado is empty. The expected n = 1 holds only if 22414 cm³
        // is read as 22.414 L.
        QTest::newRow("ideal: n con V en cm³")
            << int(TLeyGas::Ideal) << 3 << QList<double>{1, 22414, 273.15, 0, kConstanteGases}
            << QStringList{atm, u"cm³"_qs, k, {}, {}} << QString() << 1.0;
        // Charles: T2 en grados Celsius pasa a kelvin antes de la fórmula.
        QTest::newRow("Charles: V2 con T2 en °C")
            << int(TLeyGas::Charles) << 2 << QList<double>{2, 300, 0, 326.85}
            << QStringList{l, k, l, u"Celsius (C)"_qs} << l << 4.0;
        // Charles takes values in the order V1, T1, V2, T2. In the row above, 326.85 °C is 600 K,
        // so V2 = V1·T2/T1 = 2·600/300 = 4. Here T1 = V1·T2/V2 = 1·546.3/2 = 273.15 K, reported as
        // 32 °F.
        QTest::newRow("Charles: T1 en °F")
            << int(TLeyGas::Charles) << 1 << QList<double>{1, 0, 2, 546.3}
            << QStringList{l, u"Fahrenheit (F)"_qs, l, k} << u"Fahrenheit (F)"_qs << 32.0;
        // Boyle takes values in the order P1, V1, P2, V2. Here V2 = P1·V1/P2 = 2·3/1 = 6 L.
        QTest::newRow("Boyle: V2") << int(TLeyGas::Boyle) << 3 << QList<double>{2, 3, 1, 0}
                                   << QStringList{atm, l, atm, l} << l << 6.0;
        // P1 = P2·V2/V1 = 1 atm, reported as 760 mmHg.
        QTest::newRow("Boyle: P1 en mmHg")
            << int(TLeyGas::Boyle) << 0 << QList<double>{0, 1, 1, 1}
            << QStringList{u"mmHg (Torr)"_qs, l, atm, l} << u"mmHg (Torr)"_qs << 760.0;
    }
    void leyes()
    {
        QFETCH(int, ley);
        QFETCH(int, buscada);
        QFETCH(QList<double>, valores);
        QFETCH(QStringList, unidades);
        QFETCH(QString, unidadResultado);
        QFETCH(double, esperado);
        const double r = CalcularGas(grupos(), TLeyGas(ley), buscada, valores, unidades, unidadResultado);
        // The tolerance is relative, 1e-4 of |esperado|, but never below an absolute 1e-4. For
        // 101325 Pa the result may be off by about 10.1. On failure the message shows r to 12
        // significant digits.
        QVERIFY2(std::abs(r - esperado) <= 1e-4 * std::max(1.0, std::abs(esperado)),
                 qPrintable(QString::number(r, 'g', 12)));
    }

    void divisorCero()
    {
        const QString atm = u"Atmósfera (atm)"_qs, l = u"Litro (l)"_qs;
        try {
            // Solving P1 = P2·V2/V1 with V1 = 0 must throw; reaching QFAIL means a value came
            // back.
            CalcularGas(grupos(), TLeyGas::Boyle, 0, {0, 0, 1, 1}, {atm, l, atm, l}, atm);
            QFAIL("dividió por cero");
        } catch (const ErrorCalculoGas& e) {
            QCOMPARE(e.mensaje(), u"No se puede calcular P1: V1 vale 0 y divide."_qs);
        }
        // Una temperatura de 0 K tampoco divide, aunque se escriba en grados Celsius.
        QVERIFY_THROWS_EXCEPTION(ErrorCalculoGas,
                                 CalcularGas(grupos(), TLeyGas::Charles, 2, {2, -273.15, 0, 300},
                                             {l, u"Celsius (C)"_qs, l, u"Kelvin (K)"_qs}, l));
    }

private:
    // The result is only meaningful after initTestCase has loaded tablas_.
    const TGruposMedidas& grupos() const { return tablas_.GruposMedidas; }
    TTablasConversor tablas_;
};

// Generates main() with a QCoreApplication, so the test runs without a GUI.
QTEST_GUILESS_MAIN(TstGases)
#include "tst_gases.moc"
