// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

class Tstcalculadoramasa : public QObject
{
    Q_OBJECT
private slots:
    void vacia() {}
};

QTEST_MAIN(Tstcalculadoramasa)
#include "tst_calculadoramasa.moc"
