// SPDX-License-Identifier: GPL-3.0-or-later
// Conversor de unidades: lo que cuesta cada conversión (una por tecla en el conversor y varias por cálculo
// en la calculadora de gases) y la carga de las tablas en el arranque.
#include "calc/unitconversor.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

/// Las tablas compiladas: en la carpeta de ELEMIRA_DATOS o en el data/ que la compilación deja junto a
/// bench/, se lance desde donde se lance.
QString FicheroTablas()
{
    const std::filesystem::path programa = std::filesystem::read_symlink("/proc/self/exe");
    const QString junto = QString::fromStdString((programa.parent_path().parent_path() / "data").string());
    return qEnvironmentVariable("ELEMIRA_DATOS", junto) + QStringLiteral("/conversor.dat");
}

void ConvertirValorProporcional(benchmark::State& estado)
{
    const QString origen = QStringLiteral("1");
    const QString destino = QStringLiteral("3.28083989501312");
    double x = 1.5;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(ConvertirValor(origen, destino, 9, x));
        x += 1e-3;
    }
}
BENCHMARK(ConvertirValorProporcional);

void ConvertirValorTemperatura(benchmark::State& estado)
{
    const QString origen = QStringLiteral("100|0");
    const QString destino = QStringLiteral("212|32");
    double x = -40;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(ConvertirValor(origen, destino, 9, x));
        x += 0.37;
    }
}
BENCHMARK(ConvertirValorTemperatura);

void ConvertirValorLogaritmica(benchmark::State& estado)
{
    const QString origen = QStringLiteral("1");
    const QString destino = QStringLiteral("2e-05:20|-888");
    double x = 0.5;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(ConvertirValor(origen, destino, 9, x));
        x += 0.01;
    }
}
BENCHMARK(ConvertirValorLogaritmica);

void ConvertirPorNombreGases(benchmark::State& estado)
{
    TTablasConversor tablas;
    CargarConversor(tablas, FicheroTablas());
    double x = 300;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(
            ConvertirPorNombre(tablas.GruposMedidas, u"Temperatura", u"Celsius (C)", 10, u"Kelvin (K)", x));
        x += 0.5;
    }
}
BENCHMARK(ConvertirPorNombreGases);

void CargarTablas(benchmark::State& estado)
{
    TTablasConversor tablas;
    for (auto _ : estado)
        CargarConversor(tablas, FicheroTablas());
}
BENCHMARK(CargarTablas)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
