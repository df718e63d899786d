// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/unitionico.h"
#include "core/uniterrores.h"

#include <QTest>

// Tests the ionic-character calculation from two electronegativities written as text with a
// decimal comma, and the texts built from its result. calculo_data pairs inputs with the expected
// difference, ionic and covalent percentages and bond type, all as formatted strings. calculo
// compares each of these fields and the calculado flag. textoNoNumerico separates missing-value
// markers, which yield --, from unparsable text, which throws ErrorConversion. ficha checks the
// display fields that FichaCaracterIonico builds from element labels and a computed result.
class TstIonico : public QObject
{
    Q_OBJECT
private slots:
    void calculo_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("diferencia");
        QTest::addColumn<QString>("ionico");
        QTest::addColumn<QString>("covalente");
        QTest::addColumn<QString>("tipo");
        QTest::newRow("el mismo elemento") << "2,2"
                                           << "2,2"
                                           << "0"
                                           << "0 %"
                                           << "100 %"
                                           << "Covalente Apolar";
        // diferencia is b − a. The expected percentages agree with 100·(1 − e^(−d²/4)). For d = 2
        // that gives 1 − e^(−1) ≈ 0.6321, so 63,21 % ionic and the remaining 36,79 % covalent.
        QTest::newRow("diferencia 2") << "1"
                                      << "3"
                                      << "2"
                                      << "63,21 %"
                                      << "36,79 %"
                                      << "Ionico";
        // Swapping the inputs flips the sign of diferencia. The percentages depend on the squared
        // difference, so they stay the same.
        QTest::newRow("B menor que A: mismo porcentaje") << "3"
                                                         << "1"
                                                         << "-2"
                                                         << "63,21 %"
                                                         << "36,79 %"
                                                         << "Ionico";
        // Inputs 0,45 and 0,46 fall on either side of the boundary between Covalente Apolar and
        // Covalente Polar. Here d²/4 = 0.050625, giving 4,94 % ionic.
        QTest::newRow("0,45: aún apolar") << "2"
                                          << "2,45"
                                          << "0,45"
                                          << "4,94 %"
                                          << "95,06 %"
                                          << "Covalente Apolar";
        // d²/4 = 0.0529, giving 5,15 % ionic.
        QTest::newRow("0,46: ya polar") << "2"
                                        << "2,46"
                                        << "0,46"
                                        << "5,15 %"
                                        << "94,85 %"
                                        << "Covalente Polar";
        // Na (0,93) y Cl (3,16): la sal común.
        QTest::newRow("NaCl") << "0,93"
                              << "3,16"
                              << "2,23"
                              << "71,15 %"
                              << "28,85 %"
                              << "Ionico";
        // An input of 0, -9999999 or -- in either position yields -- in every field instead of a
        // number.
        QTest::newRow("falta A (0)") << "0"
                                     << "3,16"
                                     << "--"
                                     << "--"
                                     << "--"
                                     << "--";
        QTest::newRow("falta B (-9999999)") << "2,2"
                                            << "-9999999"
                                            << "--"
                                            << "--"
                                            << "--"
                                            << "--";
        QTest::newRow("falta A (--)") << "--"
                                      << "2,2"
                                      << "--"
                                      << "--"
                                      << "--"
                                      << "--";
    }
    void calculo()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        const TCaracterIonico c = CalcularCaracterIonico(a, b);
        QTEST(c.diferencia, "diferencia");
        QTEST(c.ionico, "ionico");
        QTEST(c.covalente, "covalente");
        QTEST(c.tipo, "tipo");
        // calculado must be true exactly when a difference was produced, so the rows with a
        // missing input expect it to be false.
        QCOMPARE(c.calculado, c.diferencia != u"--");
    }

    void textoNoNumerico()
    {
        // Text that is neither a number nor a missing-value marker throws instead of yielding --.
        QVERIFY_THROWS_EXCEPTION(ErrorConversion, CalcularCaracterIonico(u"2,2"_qs, u"dos"_qs));
        // TextoElectronegatividad turns -9999999 into -- and returns numeric text unchanged.
        QCOMPARE(TextoElectronegatividad(u"-9999999"_qs), u"--"_qs);
        QCOMPARE(TextoElectronegatividad(u"2,2"_qs), u"2,2"_qs);
    }

    void ficha()
    {
        // The element labels pass through as given, double spaces included, as the elementoB check
        // shows.
        const TFichaIonico f = FichaCaracterIonico(u"11  Sodio  Na"_qs, u"17  Cloro  Cl"_qs,
                                                   CalcularCaracterIonico(u"0,93"_qs, u"3,16"_qs));
        // exponente wraps the NaCl difference in parentheses with a squared sign. solucion puts "=
        // " before the ionic percentage.
        QCOMPARE(f.exponente, u"(2,23)²"_qs);
        QCOMPARE(f.solucion, u"= 71,15 %"_qs);
        QCOMPARE(f.elementoB, u"17  Cloro  Cl"_qs);
    }
};

// Generates main() with a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(TstIonico)
#include "tst_ionico.moc"
