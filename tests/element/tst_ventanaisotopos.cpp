// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

class Tstventanaisotopos : public QObject
{
    Q_OBJECT
private slots:
    void vacia() {}
};

QTEST_MAIN(Tstventanaisotopos)
#include "tst_ventanaisotopos.moc"
