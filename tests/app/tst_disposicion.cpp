// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/disposicion.h"

#include <QTest>

class TstDisposicion : public QObject
{
    Q_OBJECT
private slots:
    void disposicion_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QRect>("tabla");
        QTest::addColumn<QRect>("propiedades");
        QTest::addColumn<QRect>("calculadora");
        QTest::addColumn<QRect>("vista3d");
        // Tabla preferida 575 × 310 (mínima 559 × 292); propiedades preferidas 640 × 700 (mínimas 300 × 200);
        // calculadora preferida 450 × 250 (mínima 300 × 200); ventana 3D mínima 200 × 150.
        QTest::newRow("pantalla ancha: las propiedades encogen para dejar sitio a la calculadora")
            << QSize(1600, 800) << QRect(0, 0, 575, 310) << QRect(575, 0, 640, 550)
            << QRect(575, 550, 450, 250) << QRect(0, 310, 575, 490);
        QTest::newRow("1024 × 768: más estrechas y más bajas")
            << QSize(1022, 680) << QRect(0, 0, 575, 310) << QRect(575, 0, 447, 430)
            << QRect(575, 430, 447, 250) << QRect(0, 310, 575, 370);
        QTest::newRow("no caben al lado: escalonadas a la derecha; la 3D sube para caber a su alto mínimo")
            << QSize(800, 450) << QRect(0, 0, 575, 310) << QRect(160, 30, 640, 200)
            << QRect(160, 230, 450, 220) << QRect(0, 300, 575, 150);
        QTest::newRow("área menor que los mínimos: todo dentro, escalonado")
            << QSize(500, 250) << QRect(0, 0, 559, 292) << QRect(0, 30, 500, 200) << QRect(0, 50, 450, 200)
            << QRect(0, 100, 559, 150);
    }
    void disposicion()
    {
        QFETCH(QSize, area);
        QFETCH(QRect, tabla);
        QFETCH(QRect, propiedades);
        QFETCH(QRect, calculadora);
        QFETCH(QRect, vista3d);
        TTamanosIniciales t;
        t.tablaPreferida = {575, 310};
        t.tablaMinima = {559, 292};
        t.propiedadesPreferida = {640, 700};
        t.propiedadesMinima = {300, 200};
        t.calculadoraPreferida = {450, 250};
        t.calculadoraMinima = {300, 200};
        t.vista3dMinima = {200, 150};
        const TDisposicionInicial d = DisposicionInicial(area, t);
        QCOMPARE(d.tabla, tabla);
        QCOMPARE(d.propiedades, propiedades);
        QCOMPARE(d.calculadora, calculadora);
        QCOMPARE(d.vista3d, vista3d);
    }

    void calculadoraMasAnchaQueElHueco()
    {
        // Como a doble escala: las propiedades caben estrechas al lado de la tabla, pero la calculadora no;
        // se arrima al borde derecho (sobre el de la tabla) y sube para quedar dentro del área.
        TTamanosIniciales t;
        t.tablaPreferida = t.tablaMinima = {575, 310};
        t.propiedadesPreferida = {640, 700};
        t.propiedadesMinima = {200, 200};
        t.calculadoraPreferida = {450, 250};
        t.calculadoraMinima = {300, 200};
        t.vista3dMinima = {200, 150};
        const TDisposicionInicial d = DisposicionInicial({800, 370}, t);
        QCOMPARE(d.propiedades, QRect(575, 0, 225, 200));
        QCOMPARE(d.calculadora, QRect(500, 170, 300, 200));
        QCOMPARE(d.vista3d, QRect(0, 220, 575, 150));
    }
};

QTEST_GUILESS_MAIN(TstDisposicion)
#include "tst_disposicion.moc"
