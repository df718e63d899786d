// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

class Tstvista3d : public QObject
{
    Q_OBJECT
private slots:
    void vacia() {}
};

QTEST_MAIN(Tstvista3d)
#include "tst_vista3d.moc"
