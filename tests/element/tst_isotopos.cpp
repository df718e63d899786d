// SPDX-License-Identifier: GPL-3.0-or-later
// Isótopos: el cargador de los ficheros de isótopos naturales y radiactivos, sin ventanas.
#include "core/unitcifrado.h"
#include "core/unitcodificacion.h"
#include "core/uniterrores.h"
#include "element/unitisotopos.h"
#include "tests/comun/traza.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

const QString kMensaje = u"Error al cargar datos de los isótopos"_qs;
const QString kConErrores = u"[CARDA DE ISOTOPOS] Se ha terminado de cargar los isotopos CON ERRORES"_qs;
const QString kNaturalesBien =
    u"[CARDA DE ISOTOPOS] Se ha terminado de cargar los isotopos naturales CORRECTAMENTE"_qs;
const QString kRadiactivosBien =
    u"[CARDA DE ISOTOPOS] Se ha terminado de cargar los isotopos radiactivos CORRECTAMENTE"_qs;

/// Fichero cifrado con saltos CR LF, como los que genera la herramienta de datos.
QByteArray Fichero(const QStringList& lineas)
{
    QByteArray todo;
    for (const QString& l : lineas)
        todo += CifrarLinea(AWindows1252Sustituyendo(l)) + "\r\n";
    return todo;
}

/// Fichero con solo un comentario y la línea de cierre: sin isótopos.
QByteArray FicheroVacio()
{
    return Fichero({u"# sin datos"_qs, u"FIN"_qs});
}

/// Bloque del elemento @p z con @p n isótopos "$I1".."$In" sin líneas opcionales.
QStringList Bloque(int z, int n)
{
    QStringList l{u"!%1"_qs.arg(z)};
    for (int k = 1; k <= n; ++k)
        l.append(u"$I%1"_qs.arg(k));
    return l;
}

QString Repetir(QChar c, int n)
{
    return QString(n, c);
}

} // namespace

class TstIsotopos : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Cada prueba lee la traza de su propio fichero.
        QVERIFY(dir_.isValid());
        traza_ = dir_.filePath(u"traza-%1.txt"_qs.arg(++n_));
        qputenv("ELEMIRA_TRAZA", traza_.toLocal8Bit());
        tabla_ = std::make_unique<TTablaIsotopos>();
    }
    void cleanup() { qunsetenv("ELEMIRA_TRAZA"); }

    void ficherosDelPrograma()
    {
        // Los ficheros que instala el programa: todos los elementos con fila, las abundancias naturales de
        // cada elemento suman 100 % y los casos que conoce cualquier profesor (uranio 234, 235 y 238;
        // tecnecio sin isótopos naturales).
        CargarIsotopos(*tabla_, QStringLiteral(ELEMIRA_BINARIOS "/data/iso_naturales.dat"),
                       QStringLiteral(ELEMIRA_BINARIOS "/data/iso_radiactivos.dat"));
        const TTablaIsotopos& t = *tabla_;
        int conNaturales = 0;
        for (int z = 1; z <= NumElementos; ++z) {
            QVERIFY2(t[z].NumNaturales + t[z].NumRadiactivos > 0, qPrintable(QString::number(z)));
            if (t[z].NumNaturales == 0) continue;
            ++conNaturales;
            double suma = 0;
            for (int i = 1; i <= t[z].NumNaturales; ++i) {
                const QString& a = t[z].Naturales[i].Abundancia;
                bool ok = false;
                suma += a.section(u' ', 0, 0).replace(u',', u'.').toDouble(&ok);
                QVERIFY2(ok, qPrintable(a));
            }
            QVERIFY2(std::abs(suma - 100) <= 0.1, qPrintable(u"%1: %2 %"_qs.arg(z).arg(suma)));
        }
        QCOMPARE(conNaturales, 84);
        QStringList uranio;
        for (int i = 1; i <= t[92].NumNaturales; ++i)
            uranio << t[92].Naturales[i].Isotopo;
        QCOMPARE(uranio, (QStringList{u"<sup>234</sup>U"_qs, u"<sup>235</sup>U"_qs, u"<sup>238</sup>U"_qs}));
        QCOMPARE(t[43].NumNaturales, 0);
        QVERIFY(t[43].NumRadiactivos > 0);
    }

    void cargaCompleta()
    {
        const QStringList naturales{
            u"# Isótopos naturales"_qs,
            u""_qs,
            u"!1"_qs,
            u"$<sup>1</sup>H"_qs,
            u"m 1.00782503207(10)"_qs,
            u"a99.9885(70)"_qs,
            u"s1/2+"_qs,
            u"n+2.79284734(3)"_qs,
            u"# un comentario entre dos isótopos no cuenta"_qs,
            u"$<sup>2</sup>H"_qs,
            u"m2.0141017778(4)"_qs,
            u"a0.0115(70)"_qs,
            u"!8"_qs,
            // Textos más largos que su campo: se cortan.
            u"$"_qs + Repetir(u'i', 101),
            u"m"_qs + Repetir(u'1', 31),
            u"a"_qs + Repetir(u'2', 31),
            u"s"_qs + Repetir(u'3', 11),
            u"n"_qs + Repetir(u'4', 31),
            u"FIN"_qs,
            u"!9"_qs, // tras el cierre nada se lee
            u"$<sup>19</sup>F"_qs,
        };
        const QStringList radiactivos{
            u"#  Isótopos radiactivos"_qs,
            u"!1"_qs,
            u"$<sup>3</sup>H"_qs,
            u"m3.0160492777(25)"_qs,
            u"v12.32 años"_qs,
            u"d&szlig;<sup>-</sup> a <sup>3</sup>He<br>segunda línea<br>tercera"_qs,
            u"p3"_qs,
            u"s1/2+"_qs,
            u"n+2.978962448(38)"_qs,
            u"$<sup>4</sup>H"_qs,
            u"v139(10)·10<sup>-24</sup> s"_qs,
            u"d"_qs + Repetir(u'x', 300),
            u"!2"_qs,
            u"$<sup>6</sup>He"_qs,
            u"m6.0188891"_qs,
            u"p 2"_qs,
            u"&"_qs,
        };
        (*tabla_)[50].NumNaturales = 5; // resto de una carga anterior
        (*tabla_)[50].Naturales[1].Isotopo = u"viejo"_qs;
        Cargar(Fichero(naturales), Fichero(radiactivos));
        const TTablaIsotopos& t = *tabla_;

        QCOMPARE(t[50].NumNaturales, 0);
        QCOMPARE(t[50].Naturales[1].Isotopo, QString());

        QCOMPARE(t[1].NumNaturales, 2);
        const TIsotopoNatural& h1 = t[1].Naturales[1];
        QCOMPARE(h1.Isotopo, u"<sup>1</sup>H"_qs);
        // El valor es todo lo que sigue a la marca, sin recortar y con su punto decimal.
        QCOMPARE(h1.MasaIsotopica, u" 1.00782503207(10)"_qs);
        QCOMPARE(h1.Abundancia, u"99.9885(70)"_qs);
        QCOMPARE(h1.Spin, u"1/2+"_qs);
        QCOMPARE(h1.MomentoMagnetico, u"+2.79284734(3)"_qs);
        const TIsotopoNatural& h2 = t[1].Naturales[2];
        QCOMPARE(h2.Isotopo, u"<sup>2</sup>H"_qs);
        QCOMPARE(h2.MasaIsotopica, u"2.0141017778(4)"_qs);
        QCOMPARE(h2.Abundancia, u"0.0115(70)"_qs);
        QCOMPARE(h2.Spin, QString());
        QCOMPARE(h2.MomentoMagnetico, QString());

        QCOMPARE(t[8].NumNaturales, 1);
        const TIsotopoNatural& o = t[8].Naturales[1];
        QCOMPARE(o.Isotopo, Repetir(u'i', 100));
        QCOMPARE(o.MasaIsotopica, Repetir(u'1', 30));
        QCOMPARE(o.Abundancia, Repetir(u'2', 30));
        QCOMPARE(o.Spin, Repetir(u'3', 10));
        QCOMPARE(o.MomentoMagnetico, Repetir(u'4', 30));
        QCOMPARE(t[9].NumNaturales, 0);

        QCOMPARE(t[1].NumRadiactivos, 2);
        const TIsotopoRadiactivo& h3 = t[1].Radiactivos[1];
        QCOMPARE(h3.Isotopo, u"<sup>3</sup>H"_qs);
        QCOMPARE(h3.MasaIsotopica, u"3.0160492777(25)"_qs);
        // Windows-1252: "ñ" y "·" llegan decodificados.
        QCOMPARE(h3.VidaMedia, u"12.32 años"_qs);
        QCOMPARE(h3.Desintegracion, u"&szlig;<sup>-</sup> a <sup>3</sup>He<br>segunda línea<br>tercera"_qs);
        QCOMPARE(h3.LineasDesintegracion, 3);
        QCOMPARE(h3.Spin, u"1/2+"_qs);
        QCOMPARE(h3.MomentoMagnetico, u"+2.978962448(38)"_qs);
        const TIsotopoRadiactivo& h4 = t[1].Radiactivos[2];
        QCOMPARE(h4.MasaIsotopica, QString());
        QCOMPARE(h4.VidaMedia, u"139(10)·10<sup>-24</sup> s"_qs);
        // La desintegración no tiene longitud máxima; sin línea "p" ocupa una línea.
        QCOMPARE(h4.Desintegracion, Repetir(u'x', 300));
        QCOMPARE(h4.LineasDesintegracion, 1);
        QCOMPARE(t[2].NumRadiactivos, 1);
        QCOMPARE(t[2].Radiactivos[1].LineasDesintegracion, 2);
        QCOMPARE(t[2].NumNaturales, 0);

        QVERIFY(!nat_->isOpen());
        QVERIFY(!rad_->isOpen());
        QCOMPARE(
            leerTraza(),
            (QStringList{
                u"[CARDA DE ISOTOPOS] Se obtienen los isotopos naturares desde nat.dat"_qs,
                u"[CARDA DE ISOTOPOS]    Se añaden los isotopos naturales del elemento con numero atomico -> 1"_qs,
                u"[CARDA DE ISOTOPOS]        Se han añadido 2 isotopos naturales del elemento actual"_qs,
                u"[CARDA DE ISOTOPOS]    Se añaden los isotopos naturales del elemento con numero atomico -> 8"_qs,
                u"[CARDA DE ISOTOPOS]        Se han añadido 1 isotopos naturales del elemento actual"_qs,
                kNaturalesBien,
                u"[CARDA DE ISOTOPOS] Se obtienen los isotopos radiactivos desde rad.dat"_qs,
                u"[CARDA DE ISOTOPOS]    Se añaden los isotopos radiactivos del elemento con numero atomico -> 1"_qs,
                u"[CARDA DE ISOTOPOS]        Se han añadido 2 isotopos radiactivos del elemento actual"_qs,
                u"[CARDA DE ISOTOPOS]    Se añaden los isotopos radiactivos del elemento con numero atomico -> 2"_qs,
                u"[CARDA DE ISOTOPOS]        Se han añadido 1 isotopos radiactivos del elemento actual"_qs,
                kRadiactivosBien,
            }));
    }

    void soloComentarios_data()
    {
        QTest::addColumn<QByteArray>("datos");
        QTest::newRow("comentarios y cierre") << Fichero({u"# uno"_qs, u"#dos"_qs, u""_qs, u"FIN"_qs});
        QTest::newRow("solo el cierre") << Fichero({u"x"_qs});
        // Blancos y controles alrededor de una línea no la hacen distinta; una línea de blancos se salta.
        QTest::newRow("blancos") << Fichero({u"   "_qs, u" \t# comentario sangrado"_qs, u"  FIN  "_qs});
        QTest::newRow("saltos LF") << Fichero({u"# uno"_qs, u"FIN"_qs}).replace("\r\n", "\n");
    }
    void soloComentarios()
    {
        QFETCH(QByteArray, datos);
        Cargar(datos, datos);
        for (int z = 1; z <= NumElementos; ++z) {
            QCOMPARE((*tabla_)[z].NumNaturales, 0);
            QCOMPARE((*tabla_)[z].NumRadiactivos, 0);
        }
        QCOMPARE(leerTraza(),
                 (QStringList{
                     u"[CARDA DE ISOTOPOS] Se obtienen los isotopos naturares desde nat.dat"_qs,
                     kNaturalesBien,
                     u"[CARDA DE ISOTOPOS] Se obtienen los isotopos radiactivos desde rad.dat"_qs,
                     kRadiactivosBien,
                 }));
    }

    void bloqueSinIsotopos()
    {
        QStringList naturales{u"!5"_qs};
        naturales += Bloque(6, 1);
        naturales += u"!7"_qs;
        naturales += u"FIN"_qs;
        Cargar(Fichero(naturales), FicheroVacio());
        QCOMPARE((*tabla_)[5].NumNaturales, 0);
        QCOMPARE((*tabla_)[6].NumNaturales, 1);
        QCOMPARE((*tabla_)[7].NumNaturales, 0);
        const QStringList traza = leerTraza();
        QCOMPARE(traza.filter(u"Se han añadido 0 isotopos naturales del elemento actual"_qs).size(), 2);
        QCOMPARE(traza[2],
                 u"[CARDA DE ISOTOPOS]        Se han añadido 0 isotopos naturales del elemento actual"_qs);
        QCOMPARE(traza[4],
                 u"[CARDA DE ISOTOPOS]        Se han añadido 1 isotopos naturales del elemento actual"_qs);
    }

    // Tras "$" las líneas opcionales se prueban una vez y en orden; la primera fuera de él cierra el isótopo
    // y, como no es "$" ni "!", los datos del fichero: el isótopo y el elemento siguientes no se leen.
    void ordenNaturales_data()
    {
        QTest::addColumn<QStringList>("opcionales");
        QTest::addColumn<QStringList>("esperado"); // masa, abundancia, spin, momento
        QTest::addColumn<bool>("siguenDatos");
        QTest::newRow("en orden") << QStringList{u"m1"_qs, u"a2"_qs, u"s3"_qs, u"n4"_qs}
                                  << QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs} << true;
        QTest::newRow("con huecos") << QStringList{u"a2"_qs, u"n4"_qs}
                                    << QStringList{{}, u"2"_qs, {}, u"4"_qs} << true;
        QTest::newRow("a antes que m")
            << QStringList{u"a2"_qs, u"m1"_qs, u"s3"_qs} << QStringList{{}, u"2"_qs, {}, {}} << false;
        QTest::newRow("n antes que s")
            << QStringList{u"m1"_qs, u"n4"_qs, u"s3"_qs} << QStringList{u"1"_qs, {}, {}, u"4"_qs} << false;
        QTest::newRow("m repetida") << QStringList{u"m1"_qs, u"m9"_qs} << QStringList{u"1"_qs, {}, {}, {}}
                                    << false;
        QTest::newRow("marca en mayúscula")
            << QStringList{u"M1"_qs, u"a2"_qs} << QStringList{{}, {}, {}, {}} << false;
        QTest::newRow("marca de radiactivos")
            << QStringList{u"m1"_qs, u"v5"_qs, u"a2"_qs} << QStringList{u"1"_qs, {}, {}, {}} << false;
    }
    void ordenNaturales()
    {
        QFETCH(QStringList, opcionales);
        QFETCH(QStringList, esperado);
        QFETCH(bool, siguenDatos);
        QStringList lineas{u"!3"_qs, u"$A"_qs};
        lineas += opcionales;
        lineas += QStringList{u"$B"_qs, u"!4"_qs, u"$C"_qs, u"FIN"_qs};
        Cargar(Fichero(lineas), FicheroVacio());
        const TIsotopoNatural& a = (*tabla_)[3].Naturales[1];
        QCOMPARE((QStringList{a.MasaIsotopica, a.Abundancia, a.Spin, a.MomentoMagnetico}), esperado);
        QCOMPARE((*tabla_)[3].NumNaturales, siguenDatos ? 2 : 1);
        QCOMPARE((*tabla_)[4].NumNaturales, siguenDatos ? 1 : 0);
        // Cerrar los datos antes de tiempo no es un error.
        QCOMPARE(leerTraza().last(), kRadiactivosBien);
    }

    void ordenRadiactivos_data()
    {
        QTest::addColumn<QStringList>("opcionales");
        QTest::addColumn<QStringList>("esperado"); // masa, vida, desintegración, líneas, spin, momento
        QTest::addColumn<bool>("siguenDatos");
        QTest::newRow("en orden") << QStringList{u"m1"_qs, u"v2"_qs, u"d3"_qs, u"p4"_qs, u"s5"_qs, u"n6"_qs}
                                  << QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs}
                                  << true;
        QTest::newRow("solo p") << QStringList{u"p7"_qs} << QStringList{{}, {}, {}, u"7"_qs, {}, {}} << true;
        QTest::newRow("p antes que d") << QStringList{u"m1"_qs, u"p4"_qs, u"d3"_qs}
                                       << QStringList{u"1"_qs, {}, {}, u"4"_qs, {}, {}} << false;
        QTest::newRow("v antes que m")
            << QStringList{u"v2"_qs, u"m1"_qs} << QStringList{{}, u"2"_qs, {}, u"1"_qs, {}, {}} << false;
        QTest::newRow("marca de naturales")
            << QStringList{u"m1"_qs, u"a2"_qs} << QStringList{u"1"_qs, {}, {}, u"1"_qs, {}, {}} << false;
    }
    void ordenRadiactivos()
    {
        QFETCH(QStringList, opcionales);
        QFETCH(QStringList, esperado);
        QFETCH(bool, siguenDatos);
        QStringList lineas{u"!92"_qs, u"$A"_qs};
        lineas += opcionales;
        lineas += QStringList{u"$B"_qs, u"!93"_qs, u"$C"_qs, u"FIN"_qs};
        Cargar(FicheroVacio(), Fichero(lineas));
        const TIsotopoRadiactivo& a = (*tabla_)[92].Radiactivos[1];
        QCOMPARE((QStringList{a.MasaIsotopica, a.VidaMedia, a.Desintegracion,
                              QString::number(a.LineasDesintegracion), a.Spin, a.MomentoMagnetico}),
                 esperado);
        QCOMPARE((*tabla_)[92].NumRadiactivos, siguenDatos ? 2 : 1);
        QCOMPARE((*tabla_)[93].NumRadiactivos, siguenDatos ? 1 : 0);
        // El segundo isótopo no hereda las líneas del primero.
        if (siguenDatos) QCOMPARE((*tabla_)[92].Radiactivos[2].LineasDesintegracion, 1);
    }

    void lineasP_data()
    {
        QTest::addColumn<QString>("linea");
        QTest::addColumn<int>("lineas");
        QTest::newRow("una cifra") << u"p3"_qs << 3;
        QTest::newRow("dos cifras") << u"p12"_qs << 12;
        QTest::newRow("blancos delante") << u"p  2"_qs << 2;
        QTest::newRow("con signo") << u"p+4"_qs << 4;
        QTest::newRow("ceros delante") << u"p007"_qs << 7;
    }
    void lineasP()
    {
        QFETCH(QString, linea);
        QFETCH(int, lineas);
        Cargar(FicheroVacio(),
               Fichero({u"!43"_qs, u"$<sup>99</sup>Tc"_qs, u"dß-"_qs, linea, u"s9/2+"_qs, u"FIN"_qs}));
        const TIsotopoRadiactivo& tc = (*tabla_)[43].Radiactivos[1];
        QCOMPARE(tc.LineasDesintegracion, lineas);
        QCOMPARE(tc.Desintegracion, u"ß-"_qs);
        QCOMPARE(tc.Spin, u"9/2+"_qs);
    }

    void dieciochoIsotopos()
    {
        QStringList lineas = Bloque(118, 18);
        lineas += Bloque(1, 18);
        lineas += u"FIN"_qs;
        const QByteArray datos = Fichero(lineas);
        Cargar(datos, datos);
        for (int z : {1, 118}) {
            QCOMPARE((*tabla_)[z].NumNaturales, 18);
            QCOMPARE((*tabla_)[z].NumRadiactivos, 18);
            QCOMPARE((*tabla_)[z].Naturales[18].Isotopo, u"I18"_qs);
            QCOMPARE((*tabla_)[z].Radiactivos[18].Isotopo, u"I18"_qs);
        }
    }

    // Cualquier fallo deja la traza "CON ERRORES", cierra los dos ficheros y lanza el error de los isótopos.
    void cargaFallida_data()
    {
        QTest::addColumn<QByteArray>("naturales");
        QTest::addColumn<QByteArray>("radiactivos");
        QTest::addColumn<bool>("naturalesCargados"); // el fallo está en el fichero de radiactivos
        QTest::addColumn<QString>("ultimoElemento"); // valor de la última traza "Se añaden", si la hay

        const QByteArray conUno = Fichero(Bloque(1, 1) + QStringList{u"FIN"_qs});
        const auto nat = [&](const QStringList& l) { return Fichero(l); };
        const auto rad = [&](const QStringList& l) { return Fichero(Bloque(1, 1) + l); };

        QTest::newRow("número atómico con letras")
            << nat({u"!1a"_qs, u"FIN"_qs}) << FicheroVacio() << false << u"1a"_qs;
        QTest::newRow("número atómico vacío")
            << nat({u"!"_qs, u"FIN"_qs}) << FicheroVacio() << false << u""_qs;
        QTest::newRow("número atómico decimal")
            << nat({u"!1.5"_qs, u"FIN"_qs}) << FicheroVacio() << false << u"1.5"_qs;
        QTest::newRow("número atómico 0")
            << nat({u"!0"_qs, u"$A"_qs, u"FIN"_qs}) << FicheroVacio() << false << u"0"_qs;
        QTest::newRow("número atómico 119")
            << nat({u"!119"_qs, u"$A"_qs, u"FIN"_qs}) << FicheroVacio() << false << u"119"_qs;
        QTest::newRow("número atómico enorme")
            << nat({u"!99999999999"_qs, u"FIN"_qs}) << FicheroVacio() << false << u"99999999999"_qs;
        QTest::newRow("elemento repetido") << nat(Bloque(2, 1) + Bloque(2, 1) + QStringList{u"FIN"_qs})
                                           << FicheroVacio() << false << u"2"_qs;
        QTest::newRow("19 isótopos") << nat(Bloque(26, 19) + QStringList{u"FIN"_qs}) << FicheroVacio()
                                     << false << u"26"_qs;
        QTest::newRow("naturales vacío") << QByteArray() << FicheroVacio() << false << QString();
        QTest::newRow("naturales solo comentarios")
            << nat({u"# nada"_qs}) << FicheroVacio() << false << QString();
        QTest::newRow("naturales sin cierre tras $")
            << nat(Bloque(3, 2)) << FicheroVacio() << false << u"3"_qs;
        QTest::newRow("naturales sin cierre tras n")
            << nat({u"!3"_qs, u"$A"_qs, u"m1"_qs, u"n2"_qs, u"# fin"_qs}) << FicheroVacio() << false
            << u"3"_qs;
        QTest::newRow("naturales sin cierre tras !") << nat({u"!3"_qs}) << FicheroVacio() << false << u"3"_qs;
        QTest::newRow("p con letras")
            << conUno << rad({u"!4"_qs, u"$A"_qs, u"p3 líneas"_qs, u"FIN"_qs}) << true << u"4"_qs;
        QTest::newRow("p vacía") << conUno << rad({u"!4"_qs, u"$A"_qs, u"p"_qs, u"FIN"_qs}) << true
                                 << u"4"_qs;
        QTest::newRow("p decimal") << conUno << rad({u"!4"_qs, u"$A"_qs, u"p1.5"_qs, u"FIN"_qs}) << true
                                   << u"4"_qs;
        QTest::newRow("radiactivos vacío") << conUno << QByteArray() << true << QString();
        QTest::newRow("radiactivos sin cierre")
            << conUno << rad({u"!4"_qs, u"$A"_qs, u"d3"_qs}) << true << u"4"_qs;
        QTest::newRow("19 radiactivos")
            << conUno << Fichero(Bloque(118, 19) + QStringList{u"FIN"_qs}) << true << u"118"_qs;
    }
    void cargaFallida()
    {
        QFETCH(QByteArray, naturales);
        QFETCH(QByteArray, radiactivos);
        QFETCH(bool, naturalesCargados);
        QFETCH(QString, ultimoElemento);
        try {
            Cargar(naturales, radiactivos);
            QFAIL("la carga debía fallar");
        } catch (const ErrorCarga& e) {
            QCOMPARE(e.mensaje(), kMensaje);
        }
        QVERIFY(!nat_->isOpen());
        QVERIFY(!rad_->isOpen());

        const QStringList traza = leerTraza();
        QCOMPARE(traza.last(), kConErrores);
        QCOMPARE(traza.count(kConErrores), 1);
        QCOMPARE(traza.contains(kNaturalesBien), naturalesCargados);
        QVERIFY(!traza.contains(kRadiactivosBien));
        // Un fallo en los naturales no llega a abrir el fichero de radiactivos.
        QCOMPARE(traza.contains(u"[CARDA DE ISOTOPOS] Se obtienen los isotopos radiactivos desde rad.dat"_qs),
                 naturalesCargados);
        const QStringList anadidos = traza.filter(u"Se añaden los isotopos"_qs);
        if (ultimoElemento.isNull())
            QCOMPARE(anadidos.size(), naturalesCargados ? 1 : 0);
        else
            QVERIFY2(anadidos.last().endsWith(u"atomico -> "_qs + ultimoElemento),
                     qPrintable(anadidos.last()));
        // Lo leído antes del fallo se queda.
        if (naturalesCargados) QCOMPARE((*tabla_)[1].NumNaturales, 1);
    }

    void sinDesbordarNiPisar()
    {
        // El isótopo 19 no se escribe en ningún sitio: el elemento conserva los 18 que caben y los vecinos
        // quedan vacíos.
        QStringList lineas = Bloque(117, 1);
        lineas += Bloque(118, 19);
        lineas += u"FIN"_qs;
        QVERIFY_THROWS_EXCEPTION(ErrorCarga, Cargar(Fichero(lineas), FicheroVacio()));
        QCOMPARE((*tabla_)[118].NumNaturales, 18);
        QCOMPARE((*tabla_)[118].Naturales[18].Isotopo, u"I18"_qs);
        QCOMPARE((*tabla_)[117].NumNaturales, 1);
        QCOMPARE((*tabla_)[117].Naturales[1].Isotopo, u"I1"_qs);
        QCOMPARE((*tabla_)[118].NumRadiactivos, 0);
        // Un elemento repetido tampoco pisa lo ya leído.
        QVERIFY_THROWS_EXCEPTION(
            ErrorCarga,
            Cargar(Fichero(Bloque(5, 2) + Bloque(5, 1) + QStringList{u"FIN"_qs}), FicheroVacio()));
        QCOMPARE((*tabla_)[5].NumNaturales, 2);
        QCOMPARE((*tabla_)[5].Naturales[2].Isotopo, u"I2"_qs);
    }

    void vaciar()
    {
        TTablaIsotopos& t = *tabla_;
        t[1].NumNaturales = 3;
        t[1].Naturales[3].Isotopo = u"x"_qs;
        t[1].Naturales[3].Abundancia = u"50"_qs;
        t[118].NumRadiactivos = 18;
        t[118].Radiactivos[18].Isotopo = u"y"_qs;
        t[118].Radiactivos[18].LineasDesintegracion = 4;
        VaciarIsotopos(t);
        for (int z = 1; z <= NumElementos; ++z) {
            QCOMPARE(t[z].NumNaturales, 0);
            QCOMPARE(t[z].NumRadiactivos, 0);
            for (int k = 1; k <= MaxIsotopos; ++k) {
                QVERIFY(t[z].Naturales[k].Isotopo.isEmpty());
                QVERIFY(t[z].Radiactivos[k].Isotopo.isEmpty());
                QCOMPARE(t[z].Radiactivos[k].LineasDesintegracion, 1);
            }
        }
        QVERIFY(t[1].Naturales[3].Abundancia.isEmpty());
    }

    void desdeRutas()
    {
        const QString nat = dir_.filePath(u"iso_naturales.dat"_qs);
        const QString rad = dir_.filePath(u"iso_radiactivos.dat"_qs);
        escribir(nat, Fichero({u"!6"_qs, u"$<sup>12</sup>C"_qs, u"a98.93(8)"_qs, u"FIN"_qs}));
        escribir(rad, Fichero({u"!6"_qs, u"$<sup>14</sup>C"_qs, u"v5730 años"_qs, u"FIN"_qs}));
        CargarIsotopos(*tabla_, nat, rad);
        QCOMPARE((*tabla_)[6].Naturales[1].Abundancia, u"98.93(8)"_qs);
        QCOMPARE((*tabla_)[6].Radiactivos[1].VidaMedia, u"5730 años"_qs);
        const QStringList traza = leerTraza();
        QCOMPARE(traza.first(), u"[CARDA DE ISOTOPOS] Se obtienen los isotopos naturares desde "_qs + nat);
        QCOMPARE(traza[4], u"[CARDA DE ISOTOPOS] Se obtienen los isotopos radiactivos desde "_qs + rad);
        QCOMPARE(traza.last(), kRadiactivosBien);
    }

    void ficheroInexistente_data()
    {
        QTest::addColumn<bool>("faltaNaturales");
        QTest::newRow("naturales") << true;
        QTest::newRow("radiactivos") << false;
    }
    void ficheroInexistente()
    {
        QFETCH(bool, faltaNaturales);
        const QString existe = dir_.filePath(u"existe-%1.dat"_qs.arg(n_));
        const QString falta = dir_.filePath(u"no.dat"_qs);
        escribir(existe, FicheroVacio());
        const QString nat = faltaNaturales ? falta : existe;
        const QString rad = faltaNaturales ? existe : falta;
        try {
            CargarIsotopos(*tabla_, nat, rad);
            QFAIL("la carga debía fallar");
        } catch (const ErrorCarga& e) {
            QCOMPARE(e.mensaje(), kMensaje);
        }
        QStringList esperada{u"[CARDA DE ISOTOPOS] Se obtienen los isotopos naturares desde "_qs + nat};
        if (!faltaNaturales)
            esperada +=
                {kNaturalesBien, u"[CARDA DE ISOTOPOS] Se obtienen los isotopos radiactivos desde "_qs + rad};
        esperada += kConErrores;
        QCOMPARE(leerTraza(), esperada);
    }

    // Lo que la ventana de isótopos calcula sin dibujar: valor y rótulo de cada porción, texto HTML que se
    // puede mostrar y la colocación de los rótulos de la gráfica.

    void valorAbundancia_data()
    {
        QTest::addColumn<QString>("abundancia");
        QTest::addColumn<double>("valor"); // negativo: sin porción
        QTest::newRow("punto decimal y paréntesis pegado") << u"99.985(1)"_qs << 99.985;
        QTest::newRow("coma decimal, paréntesis separado") << u"0,7204 (6)"_qs << 0.7204;
        QTest::newRow("entero") << u"100"_qs << 100.0;
        QTest::newRow("blancos delante") << u"  4,85 (171)"_qs << 4.85;
        QTest::newRow("cero") << u"0 (1)"_qs << 0.0;
        QTest::newRow("sin dato") << u"--"_qs << -1.0;
        QTest::newRow("vacía") << QString() << -1.0;
        QTest::newRow("solo texto") << u"trazas"_qs << -1.0;
        QTest::newRow("dos separadores") << u"1.5.3"_qs << -1.0;
        QTest::newRow("negativa") << u"-5"_qs << -1.0;
    }
    void valorAbundancia()
    {
        QFETCH(QString, abundancia);
        QFETCH(double, valor);
        const std::optional<double> v = ValorAbundancia(abundancia);
        if (valor < 0) {
            QVERIFY2(!v, qPrintable(u"valor inesperado %1"_qs.arg(v.value_or(0))));
        } else {
            QVERIFY(v);
            QCOMPARE(*v, valor);
        }
    }

    void rotuloPorcion_data()
    {
        QTest::addColumn<QString>("isotopo");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("sin ceros sobrantes") << u"<sup>235</sup>U"_qs << 0.7204 << u"235U 0,7204 %"_qs;
        QTest::newRow("entero") << u"<sup>9</sup>Be"_qs << 100.0 << u"9Be 100 %"_qs;
        QTest::newRow("isómero") << u"<sup>180m</sup>Ta"_qs << 0.01201 << u"180mTa 0,01201 %"_qs;
        QTest::newRow("nueve decimales") << u"X"_qs << 0.000000001 << u"X 0,000000001 %"_qs;
        QTest::newRow("más allá de nueve, cero") << u"X"_qs << 0.0000000004 << u"X 0 %"_qs;
        QTest::newRow("error de coma flotante") << u"X"_qs << 0.1 + 0.2 << u"X 0,3 %"_qs;
        QTest::newRow("miles agrupados") << u"X"_qs << 1234567.5 << u"X 1.234.567,5 %"_qs;
        QTest::newRow("blancos de la notación") << u" <sup>2</sup>H "_qs << 0.0145 << u"2H 0,0145 %"_qs;
    }
    void rotuloPorcion()
    {
        QFETCH(QString, isotopo);
        QFETCH(double, valor);
        QFETCH(QString, esperado);
        QCOMPARE(RotuloPorcion(isotopo, valor), esperado);
    }

    void marcadoVisible_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("signo menor que")
            << u"SF < 6·10<sup>-11</sup> %"_qs << u"SF &lt; 6·10<sup>-11</sup> %"_qs;
        QTest::newRow("menor que pegado a un número") << u"IT <0,18 %"_qs << u"IT &lt;0,18 %"_qs;
        QTest::newRow("al final") << u"a <"_qs << u"a &lt;"_qs;
        QTest::newRow("etiquetas intactas")
            << u"<sup>3</sup>H<br>µ<sub>N</sub>"_qs << u"<sup>3</sup>H<br>µ<sub>N</sub>"_qs;
        QTest::newRow("comentario") << u"<!-- x -->a"_qs << u"<!-- x -->a"_qs;
        QTest::newRow("sin marcas") << u"ß- 100 %"_qs << u"ß- 100 %"_qs;
    }
    void marcadoVisible()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(MarcadoVisible(texto), esperado);
    }

    void lineasSinMarcas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("una línea") << u"<sup>235</sup>U"_qs << QStringList{u"235U"_qs};
        QTest::newRow("dos líneas") << u"a 100 %<br>SF 9,4·10<sup>-8</sup> %"_qs
                                    << QStringList{u"a 100 %"_qs, u"SF 9,4·10-8 %"_qs};
        QTest::newRow("saltos de otras formas")
            << u"a<BR/>b<br />c"_qs << QStringList{u"a"_qs, u"b"_qs, u"c"_qs};
        QTest::newRow("signo menor que")
            << u"SF < 6·10<sup>-11</sup> %<br>IT ?"_qs << QStringList{u"SF < 6·10-11 %"_qs, u"IT ?"_qs};
    }
    void lineasSinMarcas()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, esperado);
        QCOMPARE(LineasSinMarcas(texto), esperado);
    }

    void giroTarta_data()
    {
        QTest::addColumn<std::vector<double>>("valores");
        QTest::addColumn<double>("giro");
        // El uranio: 234 y 235, juntos, quedan centrados en las 12.
        QTest::newRow("uranio") << std::vector<double>{0.0054, 0.7204, 99.2742} << -1.3062;
        // El calcio: cinco porciones estrechas seguidas antes de las 12.
        QTest::newRow("calcio") << std::vector<double>{96.941, 0.647, 0.135, 2.086, 0.004, 0.187} << 5.5061;
        // La racha da la vuelta por las 12: la primera porción va con las dos últimas.
        QTest::newRow("racha que da la vuelta") << std::vector<double>{0.5, 98, 0.5, 1.0} << 1.8;
        // Dos rachas: se centra la más larga.
        QTest::newRow("dos rachas") << std::vector<double>{1, 1, 46.5, 0.4, 0.5, 0.6, 50} << -177.3;
        QTest::newRow("porciones anchas") << std::vector<double>{30, 30, 40} << 0.0;
        QTest::newRow("una sola") << std::vector<double>{100} << 0.0;
        QTest::newRow("ninguna") << std::vector<double>{} << 0.0;
        QTest::newRow("todo ceros") << std::vector<double>{0, 0} << 0.0;
    }
    void giroTarta()
    {
        QFETCH(std::vector<double>, valores);
        QFETCH(double, giro);
        std::vector<TPorcionTarta> porciones;
        for (double v : valores)
            porciones.push_back({v, 80, 16});
        const TDisposicionTarta d = DisponerTarta(2000, 2000, porciones);
        QVERIFY2(std::abs(d.giro - giro) < 1e-3, qPrintable(QString::number(d.giro)));
        QCOMPARE(d.brazos.size(), valores.size());
    }

    void rotulosTarta_data()
    {
        QTest::addColumn<std::vector<double>>("valores");
        QTest::addColumn<QSizeF>("area");
        const std::pair<const char*, std::vector<double>> elementos[] = {
            {"uranio", {0.0054, 0.7204, 99.2742}},
            {"calcio", {96.941, 0.647, 0.135, 2.086, 0.004, 0.187}},
            {"estaño", {0.97, 0.66, 0.34, 14.54, 7.68, 24.22, 8.59, 32.58, 4.63, 5.79}},
            {"xenón", {0.095, 0.089, 1.91, 26.401, 4.071, 21.232, 26.909, 10.436, 8.857}},
            {"dos mitades", {50, 50}},
        };
        for (const auto& [nombre, valores] : elementos)
            for (const QSizeF area : {QSizeF(800, 500), QSizeF(400, 250), QSizeF(700, 200)})
                QTest::addRow("%s, %gx%g", nombre, area.width(), area.height()) << valores << area;
    }
    void rotulosTarta()
    {
        // Todos los rótulos dentro del área y ninguno encima de otro, con la tarta tan grande como se pueda.
        QFETCH(std::vector<double>, valores);
        QFETCH(QSizeF, area);
        std::vector<TPorcionTarta> porciones;
        for (double v : valores)
            porciones.push_back({v, 90, 16});
        const TDisposicionTarta d = DisponerTarta(area.width(), area.height(), porciones);
        QVERIFY(d.tamano > 0.1 && d.tamano <= 0.7);
        for (double brazo : d.brazos)
            QVERIFY(brazo >= 0.15);
        const std::vector<QRectF> r = RectangulosRotulos(area.width(), area.height(), porciones, d);
        const QRectF dentro(-area.width() / 2 - 0.5, -area.height() / 2 - 0.5, area.width() + 1,
                            area.height() + 1);
        for (std::size_t i = 0; i < r.size(); ++i) {
            QVERIFY2(dentro.contains(r[i]), qPrintable(u"el rótulo %1 se sale"_qs.arg(i + 1)));
            for (std::size_t j = i + 1; j < r.size(); ++j)
                QVERIFY2(!r[i].intersects(r[j]),
                         qPrintable(u"los rótulos %1 y %2 se montan"_qs.arg(i + 1).arg(j + 1)));
        }
    }

    void tamanoTarta_data()
    {
        QTest::addColumn<QSizeF>("area");
        QTest::addColumn<double>("anchoRotulo");
        QTest::addColumn<double>("tamano");
        // Dos mitades con los rótulos a las 3 y a las 9.
        QTest::newRow("sitio de sobra") << QSizeF(800, 800) << 50.0 << 0.7;
        // El texto de 300 px ha de caber a un lado: 1,15 R + 5 + 300 + 2 = 400.
        QTest::newRow("rótulos anchos") << QSizeF(800, 400) << 300.0 << (400 - 307) / 1.15 / 200;
        QTest::newRow("sin sitio") << QSizeF(100, 100) << 300.0 << 0.1;
    }
    void tamanoTarta()
    {
        QFETCH(QSizeF, area);
        QFETCH(double, anchoRotulo);
        QFETCH(double, tamano);
        const TDisposicionTarta d =
            DisponerTarta(area.width(), area.height(), {{50, anchoRotulo, 16}, {50, anchoRotulo, 16}});
        QCOMPARE(d.tamano, tamano);
        QCOMPARE(d.brazos, (std::vector<double>{0.15, 0.15}));
    }

private:
    void Cargar(const QByteArray& naturales, const QByteArray& radiactivos)
    {
        datosNat_ = naturales;
        datosRad_ = radiactivos;
        nat_ = std::make_unique<QBuffer>(&datosNat_);
        rad_ = std::make_unique<QBuffer>(&datosRad_);
        CargarIsotopos(*tabla_, *nat_, *rad_, u"nat.dat"_qs, u"rad.dat"_qs);
    }

    static void escribir(const QString& ruta, const QByteArray& datos)
    {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(datos);
    }

    QStringList leerTraza() { return prueba::LineasTraza(traza_); }

    QTemporaryDir dir_;
    QString traza_;
    int n_ = 0;
    std::unique_ptr<TTablaIsotopos> tabla_;
    QByteArray datosNat_;
    QByteArray datosRad_;
    std::unique_ptr<QBuffer> nat_;
    std::unique_ptr<QBuffer> rad_;
};

QTEST_GUILESS_MAIN(TstIsotopos)
#include "tst_isotopos.moc"
