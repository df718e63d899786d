// SPDX-License-Identifier: GPL-3.0-or-later
// La disposición inicial de la tabla y las propiedades dentro del área de la ventana principal.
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
        QTest::addColumn<QRect>("vista3d");
        // Tabla preferida 575 × 310 (mínima 559 × 292); propiedades preferidas 640 × 700 (mínimas 300 × 200);
        // ventana 3D mínima 200 × 150.
        QTest::newRow("pantalla ancha") << QSize(1600, 800) << QRect(0, 0, 575, 310)
                                        << QRect(575, 0, 640, 700) << QRect(0, 310, 575, 390);
        QTest::newRow("1024 × 768: más estrechas y más bajas")
            << QSize(1022, 680) << QRect(0, 0, 575, 310) << QRect(575, 0, 447, 680)
            << QRect(0, 310, 575, 370);
        QTest::newRow("no caben al lado: escalonadas a la derecha; la 3D sube para caber a su alto mínimo")
            << QSize(800, 450) << QRect(0, 0, 575, 310) << QRect(160, 30, 640, 420)
            << QRect(0, 300, 575, 150);
        QTest::newRow("área menor que los mínimos")
            << QSize(500, 250) << QRect(0, 0, 559, 292) << QRect(0, 30, 500, 220) << QRect(0, 100, 559, 150);
    }
    void disposicion()
    {
        QFETCH(QSize, area);
        QFETCH(QRect, tabla);
        QFETCH(QRect, propiedades);
        QFETCH(QRect, vista3d);
        const TDisposicionInicial d = DisposicionInicial(area, QSize(575, 310), QSize(559, 292),
                                                         QSize(640, 700), QSize(300, 200), QSize(200, 150));
        QCOMPARE(d.tabla, tabla);
        QCOMPARE(d.propiedades, propiedades);
        QCOMPARE(d.vista3d, vista3d);
    }
};

QTEST_GUILESS_MAIN(TstDisposicion)
#include "tst_disposicion.moc"
