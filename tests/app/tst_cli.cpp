// SPDX-License-Identifier: GPL-3.0-or-later
// elemira-cli de verdad, como lo usaría un profesor desde un terminal o un guion.
#include "core/unitelementos.h"
#include "core/unitnumeros.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

struct TSalida
{
    int estado = -1;
    QString salida;
    QString errores;
};

TSalida Ejecutar(const QStringList& argumentos,
                 const QString& datos = QStringLiteral(ELEMIRA_BINARIOS "/data"))
{
    QProcess p;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("ELEMIRA_DATOS"), datos);
    p.setProcessEnvironment(entorno);
    p.start(QStringLiteral(ELEMIRA_BINARIOS "/elemira-cli"), argumentos);
    if (!p.waitForFinished(20000)) return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

class TstCli : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CargarElementos(catalogo_, QStringLiteral(ELEMIRA_BINARIOS "/data/data.dat"), true);
    }

    void masaComoLaCalculariaUnoAMano_data()
    {
        // Cada fórmula con sus átomos contados a mano: la masa se suma aparte con las masas del catálogo.
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("atomos");
        const char* casos[][2] = {
            {"H2O", "H2 O1"},
            {"CO2", "C1 O2"},
            {"NaCl", "Na1 Cl1"},
            {"H2SO4", "H2 S1 O4"},
            {"Ca3(PO4)2", "Ca3 P2 O8"},
            {"C6H12O6", "C6 H12 O6"},
            {"Fe2O3", "Fe2 O3"},
            {"Al2(SO4)3", "Al2 S3 O12"},
            {"Mg(OH)2", "Mg1 O2 H2"},
            {"NH4NO3", "N2 H4 O3"},
            {"KMnO4", "K1 Mn1 O4"},
            {"K2Cr2O7", "K2 Cr2 O7"},
            {"CuSO4(H2O)5", "Cu1 S1 O9 H10"},
            {"C2H5OH", "C2 H6 O1"},
            {"CH3COOH", "C2 H4 O2"},
            {"((CH3)3C)2", "C8 H18"},
            {"Pb3(AsO4)2", "Pb3 As2 O8"},
            {"NaHCO3", "Na1 H1 C1 O3"},
            {"CaCO3", "Ca1 C1 O3"},
            {"HNO3", "H1 N1 O3"},
            {"H3PO4", "H3 P1 O4"},
            {"NH3", "N1 H3"},
            {"CH4", "C1 H4"},
            {"C8H10N4O2", "C8 H10 N4 O2"},
            {"Fe3O4", "Fe3 O4"},
            {"Ag2O", "Ag2 O1"},
            {"UF6", "U1 F6"},
            {"Ba(NO3)2", "Ba1 N2 O6"},
            {"Cr2(SO4)3", "Cr2 S3 O12"},
            {"C12H22O11", "C12 H22 O11"},
            {"Au", "Au1"},
        };
        for (const auto& c : casos)
            QTest::newRow(c[0]) << QString::fromUtf8(c[0]) << QString::fromUtf8(c[1]);
    }
    void masaComoLaCalculariaUnoAMano()
    {
        QFETCH(QString, formula);
        QFETCH(QString, atomos);
        double esperado = 0;
        for (const QString& a : atomos.split(u' ')) {
            const qsizetype corte = a.indexOf(QRegularExpression(QStringLiteral("[0-9]")));
            const QString simbolo = a.left(corte);
            int n = 1;
            while (n <= NumElementos && catalogo_[n].Simbolo != simbolo)
                ++n;
            QVERIFY2(n <= NumElementos, qPrintable(simbolo));
            const std::optional<double> masa = LeerNumero(catalogo_[n].MasaAtomica);
            QVERIFY2(masa, qPrintable(catalogo_[n].MasaAtomica));
            esperado += *masa * a.mid(corte).toInt();
        }
        const TSalida s = Ejecutar({u"--json"_qs, u"masa"_qs, formula});
        QCOMPARE(s.estado, 0);
        const QJsonObject o = QJsonDocument::fromJson(s.salida.toUtf8()).object();
        QCOMPARE(o.value(u"formula"_qs).toString(), formula);
        QVERIFY2(std::abs(o.value(u"total"_qs).toDouble() - esperado) < 0.001,
                 qPrintable(QString::number(o.value(u"total"_qs).toDouble(), 'f', 6)));
        double porcentajes = 0;
        for (const QJsonValue& c : o.value(u"composicion"_qs).toArray())
            porcentajes += c.toObject().value(u"porcentaje"_qs).toDouble();
        QVERIFY(std::abs(porcentajes - 100) < 1e-9);
    }

    void textosDeLaVentana()
    {
        const TSalida s = Ejecutar({u"masa"_qs, u"H2O"_qs});
        QCOMPARE(s.estado, 0);
        const QStringList lineas = s.salida.trimmed().split(u'\n');
        QCOMPARE(lineas.value(0), u"Masa molar de H2O: 18,015 g/mol"_qs);
        QCOMPARE(lineas.value(1), u"H\tHidrógeno\t2\t11.19 %\t2,016"_qs);

        const TSalida c = Ejecutar(
            {u"convertir"_qs, u"Temperatura"_qs, u"Celsius (C)"_qs, u"Fahrenheit (F)"_qs, u"100"_qs});
        QCOMPARE(c.estado, 0);
        QCOMPARE(c.salida.trimmed(), u"100 Celsius (C) = 212 Fahrenheit (F)"_qs);
        const TSalida f = Ejecutar({u"--json"_qs, u"convertir"_qs, u"Temperatura"_qs, u"Fahrenheit (F)"_qs,
                                    u"Celsius (C)"_qs, u"-40"_qs, u"2"_qs});
        QCOMPARE(QJsonDocument::fromJson(f.salida.toUtf8()).object().value(u"resultado"_qs).toString(),
                 u"-40"_qs);

        const TSalida i = Ejecutar({u"--json"_qs, u"ionico"_qs, u"Na"_qs, u"17"_qs});
        QCOMPARE(i.estado, 0);
        const QJsonObject io = QJsonDocument::fromJson(i.salida.toUtf8()).object();
        QCOMPARE(io.value(u"elementoB"_qs).toString(), u"17  Cloro  Cl"_qs);
        QCOMPARE(io.value(u"tipo"_qs).toString(), u"Ionico"_qs);
    }

    void entradasMalas_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("datos");
        QTest::addColumn<QString>("mensaje");
        const QString datos = QStringLiteral(ELEMIRA_BINARIOS "/data");
        QTest::newRow("fórmula mala")
            << QStringList{u"masa"_qs, u"H2O)"_qs} << datos << u"Fórmula incorrecta"_qs;
        QTest::newRow("(H99999)99999 no da la vuelta")
            << QStringList{u"masa"_qs, u"(H99999)99999"_qs} << datos << u"Fórmula incorrecta"_qs;
        QTest::newRow("unidad desconocida")
            << QStringList{u"convertir"_qs, u"Temperatura"_qs, u"Celsius (C)"_qs, u"Parsec"_qs, u"1"_qs}
            << datos << u"no tiene la unidad «Parsec»"_qs;
        QTest::newRow("valor que no es un número")
            << QStringList{u"convertir"_qs, u"Temperatura"_qs, u"Celsius (C)"_qs, u"Kelvin (K)"_qs,
                           u"diez"_qs}
            << datos << u"no es un número"_qs;
        QTest::newRow("elemento desconocido")
            << QStringList{u"ionico"_qs, u"Na"_qs, u"Xx"_qs} << datos << u"No hay ningún elemento «Xx»"_qs;
        QTest::newRow("sin datos") << QStringList{u"masa"_qs, u"H2O"_qs} << u"/no/existe"_qs
                                   << u"No se pueden leer los datos"_qs;
        QTest::newRow("orden desconocida") << QStringList{u"pesar"_qs, u"H2O"_qs} << datos << u"Uso:"_qs;
    }
    void entradasMalas()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, datos);
        QFETCH(QString, mensaje);
        const TSalida s = Ejecutar(argumentos, datos);
        QCOMPARE(s.estado, 2);
        QVERIFY2(s.errores.contains(mensaje), qPrintable(s.errores));
    }

    void formulaMalaEnJson()
    {
        const TSalida s = Ejecutar({u"--json"_qs, u"masa"_qs, u"Xy2"_qs});
        QCOMPARE(s.estado, 2);
        QCOMPARE(QJsonDocument::fromJson(s.salida.toUtf8()).object().value(u"error"_qs).toString(),
                 u"Fórmula incorrecta"_qs);
    }

private:
    TipoLista catalogo_;
};

QTEST_GUILESS_MAIN(TstCli)
#include "tst_cli.moc"
