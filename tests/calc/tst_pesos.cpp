// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

class Tstpesos : public QObject
{
    Q_OBJECT
private slots:
    void vacia() {}
};

QTEST_MAIN(Tstpesos)
#include "tst_pesos.moc"
