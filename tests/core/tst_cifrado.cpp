// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/unitcifrado.h"
#include "core/unitcodificacion.h"

#include <QTest>

class TstCifrado : public QObject
{
    Q_OBJECT
private slots:
    void idaYVuelta_data()
    {
        QTest::addColumn<QByteArray>("claro");
        QTest::newRow("vacía") << QByteArray();
        QTest::newRow("solo separadores") << QByteArray("\t \t  \t");
        QTest::newRow("primer carácter") << QByteArray(1, AlfabetoDatos[0]);
        QTest::newRow("último carácter") << QByteArray(1, AlfabetoDatos[111]);
        QTest::newRow("alfabeto entero") << AlfabetoDatos.toByteArray();
        QTest::newRow("campos") << QByteArray("26\tHierro\tFe\t-259.14\t\xE1\xF1\xBA\t");
        QTest::newRow("bytes ajenos") << QByteArray("\x80\x93\xB0\xC5\x01");
    }
    void idaYVuelta()
    {
        QFETCH(QByteArray, claro);
        const QByteArray cifrado = CifrarLinea(claro);
        QCOMPARE(cifrado.size(), claro.size());
        QCOMPARE(DescifrarLinea(cifrado), claro);
        // Lo que no es del alfabeto no se mueve: los TAB siguen en su sitio y la línea conserva sus campos.
        for (qsizetype i = 0; i < claro.size(); ++i)
            if (!AlfabetoDatos.contains(claro[i])) QCOMPARE(cifrado[i], claro[i]);
        QCOMPARE(cifrado.count('\t'), claro.count('\t'));
    }

    void desplazamientoConVuelta()
    {
        // Con la clave 1 el desplazamiento es 1: el último carácter pasa al primero y al revés.
        QCOMPARE(CifrarLinea(QByteArray(1, AlfabetoDatos[111]), 1), QByteArray(1, AlfabetoDatos[0]));
        QCOMPARE(DescifrarLinea(QByteArray(1, AlfabetoDatos[0]), 1), QByteArray(1, AlfabetoDatos[111]));
        // Con la clave 3 es (3 × 3) div 2 = 4.
        QCOMPARE(CifrarLinea(QByteArray(1, AlfabetoDatos[0]), 3), QByteArray(1, AlfabetoDatos[4]));
        QVERIFY(CifrarLinea("Hierro") != QByteArray("Hierro"));
    }

    void cadaByteConCadaClave_data()
    {
        QTest::addColumn<int>("clave");
        QTest::addColumn<int>("distancia");
        QTest::newRow("la de los datos") << ClaveDatos << 79;
        QTest::newRow("cero") << 0 << 0;
        QTest::newRow("uno") << 1 << 1;
        QTest::newRow("una vuelta menos uno") << 74 << 111;
        QTest::newRow("una vuelta justa") << 75 << 112;
        QTest::newRow("más de una vuelta") << 149 << 223;
        QTest::newRow("negativa") << -53 << -79;
    }
    void cadaByteConCadaClave()
    {
        // Los 256 bytes contra una referencia hecha aquí, buscando cada byte en el alfabeto: la clave de los
        // datos usa tablas hechas al compilar y las demás una tabla de la llamada, y las dos deben coincidir
        // con ella.
        QFETCH(int, clave);
        QFETCH(int, distancia);
        const qsizetype largo = AlfabetoDatos.size();
        QByteArray todos, cifrados, descifrados;
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            todos.append(c);
            const qsizetype p = AlfabetoDatos.indexOf(c);
            cifrados.append(p < 0 ? c : AlfabetoDatos[((p + distancia) % largo + largo) % largo]);
            descifrados.append(p < 0 ? c : AlfabetoDatos[((p - distancia) % largo + largo) % largo]);
        }
        QCOMPARE(CifrarLinea(todos, clave), cifrados);
        QCOMPARE(DescifrarLinea(todos, clave), descifrados);
        QCOMPARE(DescifrarLinea(CifrarLinea(todos, clave), clave), todos);
        // Líneas cortas en cualquier posición: el recorrido va de varios en varios bytes y el resto cuenta
        // igual.
        for (int longitud = 0; longitud <= 19; ++longitud)
            QCOMPARE(DescifrarLinea(QByteArrayView(todos).sliced(0xA0, longitud), clave),
                     descifrados.mid(0xA0, longitud));
    }

    void prepararLinea_data()
    {
        QTest::addColumn<QByteArray>("claro");
        QTest::addColumn<QByteArray>("esperado");
        QTest::addColumn<bool>("saltar");
        QTest::newRow("vacía") << QByteArray() << QByteArray() << true;
        QTest::newRow("blancos y TAB") << QByteArray(" \t \t") << QByteArray() << true;
        QTest::newRow("comentario") << QByteArray("  # nota") << QByteArray("# nota") << true;
        QTest::newRow("almohadilla dentro") << QByteArray(" C\t#1\t ") << QByteArray("C\t#1") << false;
        QTest::newRow("controles") << QByteArray("\x01x\x1f") << QByteArray("x") << false;
    }
    void prepararLinea()
    {
        QFETCH(QByteArray, claro);
        QFETCH(QByteArray, esperado);
        QFETCH(bool, saltar);
        QByteArray linea = CifrarLinea(claro);
        QCOMPARE(PrepararLinea(linea), saltar);
        QCOMPARE(linea, esperado);
    }

    void lectorDeFichero()
    {
        // El lector da lo mismo que PrepararLinea línea a línea y decodificado de Windows-1252, con finales
        // LF o CR LF y sin LF en la última línea.
        const QList<QByteArray> claras{"  # cabecera",
                                       "",
                                       "!26\t",
                                       " \t ",
                                       "$<sup>56</sup>Fe",
                                       "a91,754 (36) ",
                                       "\x01x\x1f",
                                       "C\t#1",
                                       "m\xE1\xF1\xBA\x80",
                                       "  z"};
        QByteArray fichero;
        for (qsizetype k = 0; k < claras.size(); ++k)
            fichero += CifrarLinea(claras[k]) + (k % 2 ? "\r\n" : "\n");
        fichero.chop(1);

        QStringList esperadas;
        for (QByteArray linea : claras) {
            linea = CifrarLinea(linea);
            if (!PrepararLinea(linea)) esperadas << DesdeWindows1252(linea);
        }
        QCOMPARE(esperadas.size(), 7);
        QCOMPARE(esperadas.at(5), u"máñº€"_qs);

        TLectorLineasCifradas lector(fichero);
        QStringList leidas;
        while (std::optional<QString> linea = lector.siguiente())
            leidas << *linea;
        QCOMPARE(leidas, esperadas);
        QVERIFY(!TLectorLineasCifradas(QByteArray()).siguiente());
    }
};

QTEST_GUILESS_MAIN(TstCifrado)
#include "tst_cifrado.moc"
