// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

class Tstventanaconversor : public QObject
{
    Q_OBJECT
private slots:
    void vacia() {}
};

QTEST_MAIN(Tstventanaconversor)
#include "tst_ventanaconversor.moc"
