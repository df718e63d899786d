// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

class Tstconversor : public QObject
{
    Q_OBJECT
private slots:
    void vacia() {}
};

QTEST_MAIN(Tstconversor)
#include "tst_conversor.moc"
