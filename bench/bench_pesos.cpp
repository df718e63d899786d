// SPDX-License-Identifier: GPL-3.0-or-later
// Medidas del analizador de fórmulas: fórmulas corrientes, una larga y fórmulas hostiles de 100 000
// caracteres muy anidadas.
#include "calc/unitpesos.h"
#include "core/unitelementos.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

namespace {

const TipoLista& Catalogo()
{
    static const TipoLista lista = [] {
        TipoLista l;
        CargarElementos(l, QStringLiteral(ELEMIRA_DATOS_BINARIOS "/data.dat"), true);
        return l;
    }();
    return lista;
}

const TTablaMasas& Tabla()
{
    static const TTablaMasas tabla(Catalogo());
    return tabla;
}

const QStringList& Corrientes()
{
    static const QStringList formulas = {
        u"H2O"_qs,        u"NaCl"_qs,        u"CO2"_qs,       u"H2SO4"_qs,          u"Ca3(PO4)2"_qs,
        u"Pb3(AsO4)2"_qs, u"C6H12O6"_qs,     u"CH3COOH"_qs,   u"((CH3)3C)2"_qs,     u"K4(Fe(CN)6)"_qs,
        u"Al2(SO4)3"_qs,  u"Mg(OH)2"_qs,     u"NH4NO3"_qs,    u"KMnO4"_qs,          u"C8H10N4O2"_qs,
        u"Fe2O3"_qs,      u"CuSO4(H2O)5"_qs, u"C2H5OH"_qs,    u"NaHCO3"_qs,         u"Ca(OH)2"_qs,
        u"(NH4)2SO4"_qs,  u"C12H22O11"_qs,   u"K2Cr2O7"_qs,   u"Na2B4O7(H2O)10"_qs, u"UF6"_qs,
        u"Ag(NH3)2Cl"_qs, u"Co(NH3)6Cl3"_qs, u"C17H21NO4"_qs, u"Ba(NO3)2"_qs,       u"h2o"_qs,
    };
    return formulas;
}

/// Una fórmula de unos 4000 caracteres hecha de grupos corrientes.
QString Larga()
{
    QString f;
    const QString piezas[] = {u"Ca3(PO4)2"_qs, u"((CH3)3C)2"_qs, u"K4(Fe(CN)6)3"_qs, u"Na2B4O7(H2O)10"_qs};
    for (int i = 0; f.size() < 4000; ++i)
        f += u'(' + piezas[i % 4] + u')' + QString::number(i % 9 + 1);
    return f;
}

void CalcularCorrientes(benchmark::State& estado)
{
    const TTablaMasas& tabla = Tabla();
    const QStringList& formulas = Corrientes();
    for (auto _ : estado)
        for (const QString& f : formulas)
            benchmark::DoNotOptimize(CalcularMasa(f, tabla));
    estado.counters["formulas"] = double(formulas.size());
    estado.counters["por_formula"] = benchmark::Counter(
        double(formulas.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(CalcularCorrientes);

// Lo que hace la ventana tras el cálculo: los textos de cada fila.
void CalcularCorrientesConTextos(benchmark::State& estado)
{
    const TTablaMasas& tabla = Tabla();
    const TipoLista& lista = Catalogo();
    const QStringList& formulas = Corrientes();
    for (auto _ : estado)
        for (const QString& f : formulas)
            benchmark::DoNotOptimize(TextosComposicion(CalcularMasa(f, tabla), lista));
    estado.counters["por_formula"] = benchmark::Counter(
        double(formulas.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(CalcularCorrientesConTextos);

void PrepararTabla(benchmark::State& estado)
{
    const TipoLista& lista = Catalogo();
    for (auto _ : estado)
        benchmark::DoNotOptimize(TTablaMasas(lista));
}
BENCHMARK(PrepararTabla);

void CalcularLarga(benchmark::State& estado)
{
    const QString f = Larga();
    for (auto _ : estado)
        benchmark::DoNotOptimize(CalcularMasa(f, Tabla()));
    estado.counters["caracteres"] = double(f.size());
}
BENCHMARK(CalcularLarga)->Unit(benchmark::kMicrosecond);

/// Fórmulas hostiles de 100 000 caracteres.
QString Hostil(int tipo)
{
    const int n = 100000;
    switch (tipo) {
    case 0: { // un solo elemento bajo 33 333 niveles, cada uno con su número
        const int niveles = (n - 1) / 3;
        QString f = QString(niveles, u'(') + u'H';
        for (int i = 0; i < niveles; ++i)
            f += QStringLiteral(")1");
        return f;
    }
    case 1: { // un elemento en cada nivel: volver sobre los de dentro en cada cierre sería cuadrático
        const int niveles = n / 4;
        QString f;
        for (int i = 0; i < niveles; ++i)
            f += QStringLiteral("(H");
        for (int i = 0; i < niveles; ++i)
            f += QStringLiteral(")1");
        return f;
    }
    case 2: // una apertura sin cerrar al principio de todo
        return u'(' + QString(n / 2 - 1, u'(') + QString(n / 2 - 1, u')') + u'H';
    default: // un subíndice de 100 000 cifras, casi todas ceros a la izquierda
        return u'H' + QString(n - 2, u'0') + u'2';
    }
}

void CalcularHostil(benchmark::State& estado)
{
    const QString f = Hostil(int(estado.range(0)));
    for (auto _ : estado)
        benchmark::DoNotOptimize(CalcularMasa(f, Tabla()));
    estado.counters["caracteres"] = double(f.size());
    estado.SetLabel(CalcularMasa(f, Tabla()).Fallo ? "incorrecta" : "correcta");
}
BENCHMARK(CalcularHostil)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
