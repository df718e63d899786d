// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/unitpesos.h"
#include "core/unitelementos.h"

#include <QTest>

#include <memory>

using Cuentas = QList<QPair<QString, int>>;
Q_DECLARE_METATYPE(TErrorFormula)

namespace {

/// Símbolo y cantidad de cada elemento de la composición, en su orden.
Cuentas CuentasDe(const TResultadoMasa& r, const TipoLista& lista)
{
    Cuentas c;
    for (const TComponente& e : r.Composicion)
        c.append({lista[e.Numero].Simbolo, e.Cantidad});
    return c;
}

} // namespace

class Tstpesos : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void composicion_data();
    void composicion();
    void incorrecta_data();
    void incorrecta();
    void masaTotal();
    void vaciaPesaCero_data();
    void vaciaPesaCero();
    void masasDelCatalogo();
    void textosComposicion();
    void pasosPorSeparado();
    void explicaciones_data();
    void explicaciones();
    void formulasLargas();

private:
    std::unique_ptr<TipoLista> lista_;
    std::unique_ptr<TTablaMasas> tabla_;
};

void Tstpesos::initTestCase()
{
    lista_ = std::make_unique<TipoLista>();
    CargarElementos(*lista_, QStringLiteral(ELEMIRA_BINARIOS "/data/data.dat"), true);
    tabla_ = std::make_unique<TTablaMasas>(*lista_);
}

void Tstpesos::composicion_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<Cuentas>("esperado");
    QTest::newRow("orden de aparición")
        << "Pb3(AsO4)2" << Cuentas{{u"Pb"_qs, 3}, {u"As"_qs, 2}, {u"O"_qs, 8}};
    QTest::newRow("agua") << "H2O" << Cuentas{{u"H"_qs, 2}, {u"O"_qs, 1}};
    QTest::newRow("grupo sin número") << "(H2O)" << Cuentas{{u"H"_qs, 2}, {u"O"_qs, 1}};
    QTest::newRow("grupo doble") << "(H2O)2" << Cuentas{{u"H"_qs, 4}, {u"O"_qs, 2}};
    QTest::newRow("anidados") << "((CH3)3C)2" << Cuentas{{u"C"_qs, 8}, {u"H"_qs, 18}};
    QTest::newRow("repetidos juntos") << "CH3COOH" << Cuentas{{u"C"_qs, 2}, {u"H"_qs, 4}, {u"O"_qs, 2}};
    QTest::newRow("cloruro sódico") << "NaCl" << Cuentas{{u"Na"_qs, 1}, {u"Cl"_qs, 1}};
    QTest::newRow("ceros delante") << "H02" << Cuentas{{u"H"_qs, 2}};
    QTest::newRow("subíndice 0") << "H2O0" << Cuentas{{u"H"_qs, 2}, {u"O"_qs, 0}};
    QTest::newRow("grupo vacío") << "H2()O" << Cuentas{{u"H"_qs, 2}, {u"O"_qs, 1}};
    QTest::newRow("grupo por 0") << "H2(O)0" << Cuentas{{u"H"_qs, 2}, {u"O"_qs, 0}};
    QTest::newRow("blancos fuera") << " \t Ca3(PO4)2 \r\n"
                                   << Cuentas{{u"Ca"_qs, 3}, {u"P"_qs, 2}, {u"O"_qs, 8}};
    QTest::newRow("hermanos y profundidad")
        << "K4(Fe(CN)6)3(H2O)2"
        << Cuentas{{u"K"_qs, 4}, {u"Fe"_qs, 3}, {u"C"_qs, 18}, {u"N"_qs, 18}, {u"H"_qs, 4}, {u"O"_qs, 2}};
    QTest::newRow("número tras grupo interior") << "((H)2O)3" << Cuentas{{u"H"_qs, 6}, {u"O"_qs, 3}};
    QTest::newRow("límite de 32 bits") << "(H2147483647)1" << Cuentas{{u"H"_qs, 2147483647}};
    QTest::newRow("desborde anulado por 0") << "O((H99999)99999)0" << Cuentas{{u"O"_qs, 1}, {u"H"_qs, 0}};
    QTest::newRow("símbolo de una letra tras otro") << "CO" << Cuentas{{u"C"_qs, 1}, {u"O"_qs, 1}};
    QTest::newRow("Co no es C y O") << "Co" << Cuentas{{u"Co"_qs, 1}};
}

void Tstpesos::composicion()
{
    QFETCH(QString, formula);
    QFETCH(Cuentas, esperado);
    const TResultadoMasa r = CalcularMasa(formula, *tabla_);
    QVERIFY2(!r.Fallo, qPrintable(r.Fallo ? ExplicarFallo(*r.Fallo, RecortarFormula(formula)) : QString()));
    QCOMPARE(CuentasDe(r, *lista_), esperado);
}

void Tstpesos::incorrecta_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<TErrorFormula>("error");
    QTest::addColumn<int>("posicion");
    using E = TErrorFormula;
    QTest::newRow("mayúsculas") << "NACL" << E::SimboloDesconocido << 1;
    QTest::newRow("cortado a tres letras") << "Nacl" << E::SimboloDesconocido << 0;
    QTest::newRow("minúsculas") << "h2o" << E::CaracterNoValido << 0;
    QTest::newRow("espacio dentro") << "H2 O" << E::CaracterNoValido << 2;
    QTest::newRow("hidrato con punto") << "CuSO4·5H2O" << E::CaracterNoValido << 5;
    QTest::newRow("signo más") << "H+" << E::CaracterNoValido << 1;
    QTest::newRow("letra acentuada") << "Á" << E::CaracterNoValido << 0;
    QTest::newRow("todo 0") << "H0" << E::MasaNula << -1;
    QTest::newRow("grupo sin cerrar") << "(H" << E::ParentesisSinCerrar << 0;
    QTest::newRow("interior sin cerrar") << "((H)2" << E::ParentesisSinCerrar << 0;
    QTest::newRow("cierre sin abrir") << "H)2" << E::ParentesisSinAbrir << 1;
    QTest::newRow("cierre antes que apertura") << ")H(" << E::ParentesisSinAbrir << 0;
    QTest::newRow("coeficiente") << "2H2O" << E::NumeroSuelto << 0;
    QTest::newRow("número tras apertura") << "(2H)" << E::NumeroSuelto << 1;
    QTest::newRow("número de más de 32 bits") << "H2147483648" << E::NumeroDemasiadoGrande << 1;
    QTest::newRow("desborde al multiplicar") << "(H99999)99999" << E::CantidadDemasiadoGrande << 1;
    QTest::newRow("desborde por niveles") << "(((H65536)256)256)8" << E::CantidadDemasiadoGrande << 3;
    QTest::newRow("desborde al sumar") << "H2147483647H" << E::CantidadDemasiadoGrande << 11;
    QTest::newRow("letra que no es elemento") << "X" << E::SimboloDesconocido << 0;
}

void Tstpesos::incorrecta()
{
    QFETCH(QString, formula);
    QFETCH(TErrorFormula, error);
    QFETCH(int, posicion);
    const TResultadoMasa r = CalcularMasa(formula, *tabla_);
    QVERIFY(r.Fallo);
    QCOMPARE(r.Fallo->Error, error);
    QCOMPARE(r.Fallo->Posicion, posicion);
    QVERIFY(r.Composicion.empty());
    QCOMPARE(r.Total, 0.0);
    QVERIFY(TextosComposicion(r, *lista_).empty());
}

void Tstpesos::masaTotal()
{
    // Ca3(PO4)2 con las masas del catálogo: 3 × 40,078 + 2 × 30,973761998 + 8 × 15,999.
    const TResultadoMasa r = CalcularMasa(u"Ca3(PO4)2", *tabla_);
    QVERIFY(!r.Fallo);
    const double esperado = 3 * *tabla_->Masa(20) + 2 * *tabla_->Masa(15) + 8 * *tabla_->Masa(8);
    QCOMPARE(r.Total, esperado);
    QVERIFY(qAbs(r.Total - 310.18) < 0.01);
    double suma = 0;
    double porcentajes = 0;
    for (const TComponente& c : r.Composicion) {
        suma += c.Masa;
        porcentajes += c.Porcentaje;
    }
    QCOMPARE(suma, r.Total);
    QVERIFY(qAbs(porcentajes - 100) < 1e-9);
    // Grupos escritos de dos formas dan la misma masa.
    QCOMPARE(CalcularMasa(u"(H2O)2", *tabla_).Total, 2 * CalcularMasa(u"H2O", *tabla_).Total);
}

void Tstpesos::vaciaPesaCero_data()
{
    QTest::addColumn<QString>("formula");
    QTest::newRow("vacía") << "";
    QTest::newRow("blancos") << "   \t ";
    QTest::newRow("grupos vacíos") << "(()())";
}

void Tstpesos::vaciaPesaCero()
{
    QFETCH(QString, formula);
    const TResultadoMasa r = CalcularMasa(formula, *tabla_);
    QVERIFY(!r.Fallo);
    QCOMPARE(r.Total, 0.0);
    QVERIFY(r.Composicion.empty());
}

void Tstpesos::masasDelCatalogo()
{
    TipoLista lista;
    for (int k = 1; k <= NumElementos; ++k) {
        lista[k].Simbolo = QStringLiteral("Q%1").arg(k); // ni letras solas: no se encuentran
        lista[k].MasaAtomica = QStringLiteral("--");
    }
    lista[1].Simbolo = QStringLiteral("H");
    lista[1].MasaAtomica = QStringLiteral("1,008");
    lista[2].Simbolo = QStringLiteral("Rn");
    lista[2].MasaAtomica = QStringLiteral("(222)");
    lista[3].Simbolo = QStringLiteral("Xy");
    lista[3].MasaAtomica = QStringLiteral("--");
    lista[4].Simbolo = QStringLiteral("Uuo");
    lista[4].MasaAtomica = QStringLiteral("294.2");
    lista[5].Simbolo = QStringLiteral("H"); // repetido: vale la primera fila
    lista[5].MasaAtomica = QStringLiteral("99");
    const TTablaMasas tabla(lista);

    QCOMPARE(tabla.Buscar({'H', 0, 0, 0}), 1);
    QCOMPARE(tabla.Buscar({'R', 'n', 0, 0}), 2);
    QCOMPARE(tabla.Buscar({'R', 'N', 0, 0}), 0);
    QCOMPARE(tabla.Buscar({'U', 'u', 'o', 0}), 4);
    QCOMPARE(tabla.Buscar({'U', 'u', 0, 0}), 0);
    QCOMPARE(tabla.Masa(1), std::optional<double>(1.008));
    QCOMPARE(tabla.Masa(2), std::optional<double>(222));
    QCOMPARE(tabla.Masa(4), std::optional<double>(294.2));
    QVERIFY(!tabla.Masa(3));

    QCOMPARE(CalcularMasa(u"Rn2", tabla).Total, 444.0);
    QCOMPARE(CalcularMasa(u"Uuo", tabla).Total, 294.2);
    const TResultadoMasa sinMasa = CalcularMasa(u"HXy", tabla);
    QVERIFY(sinMasa.Fallo);
    QCOMPARE(sinMasa.Fallo->Error, TErrorFormula::MasaDesconocida);
    QCOMPARE(sinMasa.Fallo->Posicion, 1);
}

void Tstpesos::textosComposicion()
{
    const TResultadoMasa r = CalcularMasa(u"H2O0", *tabla_);
    const std::vector<TFilaComposicion> filas = TextosComposicion(r, *lista_);
    QCOMPARE(filas.size(), std::size_t(2));
    QCOMPARE(filas[0].Nombre, (*lista_)[1].Nombre);
    QCOMPARE(filas[0].Simbolo, QStringLiteral("H"));
    // El porcentaje, con punto y dos decimales; la masa, con coma y las cifras que haga falta.
    QCOMPARE(filas[0].Porcentaje, QStringLiteral("100.00 %"));
    QCOMPARE(filas[0].Masa, QStringLiteral("2,016"));
    QCOMPARE(filas[0].Rotulo, QStringLiteral("H 100,00 %"));
    QCOMPARE(filas[1].Nombre, (*lista_)[8].Nombre);
    QCOMPARE(filas[1].Porcentaje, QStringLiteral("0.00 %"));
    QCOMPARE(filas[1].Masa, QStringLiteral("0"));

    const std::vector<TFilaComposicion> agua = TextosComposicion(CalcularMasa(u"H2O", *tabla_), *lista_);
    QCOMPARE(agua[0].Porcentaje, QStringLiteral("11.19 %"));
    QCOMPARE(agua[1].Porcentaje, QStringLiteral("88.81 %"));
    QCOMPARE(agua[1].Masa, QStringLiteral("15,999"));
    QCOMPARE(agua[1].Rotulo, QStringLiteral("O 88,81 %"));
}

void Tstpesos::pasosPorSeparado()
{
    // Los pasos son utilizables uno a uno: lo que deja cada uno es lo que el siguiente espera.
    TListaTokens lista;
    QVERIFY(!ExtraerTokens(lista, u"Mg(OH)2"));
    QCOMPARE(lista.size(), std::size_t(6));
    const std::uint8_t tipos[] = {TokenElemento, TokenAbre,   TokenElemento,
                                  TokenElemento, TokenCierra, TokenNumero};
    for (std::size_t i = 0; i < lista.size(); ++i)
        QCOMPARE(lista[i].Tipo, tipos[i]);
    QCOMPARE(QByteArray(lista[0].Simbolo.data()), QByteArray("Mg"));
    QCOMPARE(lista[5].Cantidad, 2);
    QVERIFY(!AsignarMasas(lista, *tabla_));
    QCOMPARE(lista[0].Numero, 12);
    QCOMPARE(lista[0].Masa, *tabla_->Masa(12));
    QVERIFY(!AplicarSubindices(lista));
    QCOMPARE(lista.size(), std::size_t(6)); // el número tras ")" se queda para los grupos
    QVERIFY(!ExpandirParentesis(lista));
    QCOMPARE(lista.size(), std::size_t(3));
    QVERIFY(!AgruparElementos(lista));
    QCOMPARE(lista.size(), std::size_t(3));
    QCOMPARE(MasaTotal(lista), *tabla_->Masa(12) + 2 * *tabla_->Masa(8) + 2 * *tabla_->Masa(1));
    QCOMPARE(MasaTotal({}), 0.0);

    // Un símbolo larguísimo se corta a tres letras pero se consume entero.
    QVERIFY(!ExtraerTokens(lista, u"Abcdefg2"));
    QCOMPARE(lista.size(), std::size_t(2));
    QCOMPARE(QByteArray(lista[0].Simbolo.data()), QByteArray("Abc"));
}

void Tstpesos::explicaciones_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("parte");
    QTest::newRow("espacio") << "H2 O"
                             << "espacios (posición 3)";
    QTest::newRow("minúscula") << "h2o"
                               << "«h» en minúscula";
    QTest::newRow("símbolo") << "NaCL"
                             << "«L» no es el símbolo";
    QTest::newRow("símbolo cortado") << "Nacl"
                                     << "«Nacl» no es el símbolo";
    QTest::newRow("número grande") << "H99999999999"
                                   << "El número 99999999999 es demasiado grande";
    QTest::newRow("sin cerrar") << "Ca3(PO4"
                                << "Falta el «)» de este «(» (posición 4)";
    QTest::newRow("desborde") << "(H99999)99999"
                              << "demasiados átomos";
    QTest::newRow("todo 0") << "H0"
                            << "Todas las cantidades son 0";
}

void Tstpesos::explicaciones()
{
    QFETCH(QString, formula);
    QFETCH(QString, parte);
    const TResultadoMasa r = CalcularMasa(formula, *tabla_);
    QVERIFY(r.Fallo);
    const QString texto = ExplicarFallo(*r.Fallo, RecortarFormula(formula));
    QVERIFY2(texto.contains(parte), qPrintable(texto));
}

void Tstpesos::formulasLargas()
{
    // Anidamiento profundo: con una pila no cuesta más que una fórmula plana, y cada nivel multiplica.
    const int niveles = 30;
    QString formula = QString(niveles, u'(') + QStringLiteral("H");
    for (int i = 0; i < niveles; ++i)
        formula += QStringLiteral(")1");
    formula += QStringLiteral("(") + QString(20000, u'(') + QStringLiteral("O") + QString(20000, u')') +
               QStringLiteral(")2");
    const TResultadoMasa r = CalcularMasa(formula, *tabla_);
    QVERIFY(!r.Fallo);
    QCOMPARE(CuentasDe(r, *lista_), (Cuentas{{u"H"_qs, 1}, {u"O"_qs, 2}}));

    // 2^31 en el nivel 31 ya no cabe.
    QString desborde = QString(31, u'(') + QStringLiteral("H");
    for (int i = 0; i < 31; ++i)
        desborde += QStringLiteral(")2");
    const TResultadoMasa d = CalcularMasa(desborde, *tabla_);
    QVERIFY(d.Fallo);
    QCOMPARE(d.Fallo->Error, TErrorFormula::CantidadDemasiadoGrande);
}

QTEST_GUILESS_MAIN(Tstpesos)
#include "tst_pesos.moc"
