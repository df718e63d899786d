// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/unitgases.h"

#include "calc/unitconversor.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr int kDecimalesConversion = 10;

/// Una fórmula de la forma producto / producto de variables de la ley.
struct TFormulaGas
{
    TLeyGas ley;
    int buscada;
    std::initializer_list<int> numerador;
    std::initializer_list<int> denominador;
};

// Índices: combinada P1 V1 T1 P2 V2 T2; ideal P V T n R; Charles V1 T1 V2 T2; Boyle P1 V1 P2 V2.
const TFormulaGas kFormulas[] = {
    {TLeyGas::Combinada, 0, {3, 4, 2}, {5, 1}}, // P1 = P2·V2·T1 / (T2·V1)
    {TLeyGas::Combinada, 1, {3, 4, 2}, {5, 0}}, // V1 = P2·V2·T1 / (T2·P1)
    {TLeyGas::Combinada, 2, {0, 1, 5}, {3, 4}}, // T1 = P1·V1·T2 / (P2·V2)
    {TLeyGas::Combinada, 3, {0, 1, 5}, {2, 4}}, // P2 = P1·V1·T2 / (T1·V2)
    {TLeyGas::Combinada, 4, {0, 1, 5}, {2, 3}}, // V2 = P1·V1·T2 / (T1·P2)
    {TLeyGas::Combinada, 5, {3, 4, 2}, {0, 1}}, // T2 = P2·V2·T1 / (P1·V1)
    {TLeyGas::Ideal, 0, {3, 4, 2}, {1}},        // P = n·R·T / V
    {TLeyGas::Ideal, 1, {3, 4, 2}, {0}},        // V = n·R·T / P
    {TLeyGas::Ideal, 2, {0, 1}, {4, 3}},        // T = P·V / (R·n)
    {TLeyGas::Ideal, 3, {0, 1}, {4, 2}},        // n = P·V / (R·T)
    {TLeyGas::Charles, 0, {1, 2}, {3}},         // V1 = T1·V2 / T2
    {TLeyGas::Charles, 1, {0, 3}, {2}},         // T1 = V1·T2 / V2
    {TLeyGas::Charles, 2, {3, 0}, {1}},         // V2 = T2·V1 / T1
    {TLeyGas::Charles, 3, {2, 1}, {0}},         // T2 = V2·T1 / V1
    {TLeyGas::Boyle, 0, {2, 3}, {1}},           // P1 = P2·V2 / V1
    {TLeyGas::Boyle, 1, {2, 3}, {0}},           // V1 = P2·V2 / P1
    {TLeyGas::Boyle, 2, {0, 1}, {3}},           // P2 = P1·V1 / V2
    {TLeyGas::Boyle, 3, {0, 1}, {2}},           // V2 = P1·V1 / P2
};

double Convertir(const TGruposMedidas& grupos, TMagnitudGas magnitud, const QString& desde,
                 const QString& hasta, double valor)
{
    if (desde == hasta || desde.isEmpty() || hasta.isEmpty()) return valor;
    try {
        return ConvertirPorNombre(grupos, TipoMagnitudGas(magnitud), desde, kDecimalesConversion, hasta,
                                  valor);
    } catch (const ErrorConversionMedida& e) {
        throw ErrorCalculoGas(QStringLiteral("No se pudo convertir %1 de «%2» a «%3»: %4")
                                  .arg(QString::number(valor), desde, hasta, e.mensaje()));
    }
}

} // namespace

QList<TVariableGas> VariablesLey(TLeyGas ley)
{
    using M = TMagnitudGas;
    switch (ley) {
    case TLeyGas::Combinada:
        return {{u"P1"_qs, M::Presion}, {u"V1"_qs, M::Volumen}, {u"T1"_qs, M::Temperatura},
                {u"P2"_qs, M::Presion}, {u"V2"_qs, M::Volumen}, {u"T2"_qs, M::Temperatura}};
    case TLeyGas::Ideal:
        return {{u"P"_qs, M::Presion},
                {u"V"_qs, M::Volumen},
                {u"T"_qs, M::Temperatura},
                {u"n"_qs, M::Moles},
                {u"R"_qs, M::Constante}};
    case TLeyGas::Charles:
        return {{u"V1"_qs, M::Volumen},
                {u"T1"_qs, M::Temperatura},
                {u"V2"_qs, M::Volumen},
                {u"T2"_qs, M::Temperatura}};
    case TLeyGas::Boyle:
        return {
            {u"P1"_qs, M::Presion}, {u"V1"_qs, M::Volumen}, {u"P2"_qs, M::Presion}, {u"V2"_qs, M::Volumen}};
    }
    return {};
}

QString TipoMagnitudGas(TMagnitudGas magnitud)
{
    switch (magnitud) {
    case TMagnitudGas::Presion:
        return QStringLiteral("Presión");
    case TMagnitudGas::Volumen:
        return QStringLiteral("Volumen");
    case TMagnitudGas::Temperatura:
        return QStringLiteral("Temperatura");
    default:
        return {};
    }
}

QStringList UnidadesGas(TMagnitudGas magnitud)
{
    switch (magnitud) {
    case TMagnitudGas::Presion:
        // La base es la atmósfera estándar, la de la constante de los gases.
        return {u"Atmósfera (atm)"_qs, u"Pascal (Pa)"_qs, u"Bar"_qs,
                u"kgf/cm²"_qs,         u"kgf/m²"_qs,      u"mmHg (Torr)"_qs};
    case TMagnitudGas::Volumen:
        return {u"Litro (l)"_qs, u"cm³"_qs};
    case TMagnitudGas::Temperatura:
        return {u"Kelvin (K)"_qs, u"Celsius (C)"_qs, u"Fahrenheit (F)"_qs, u"Reaumur (R)"_qs,
                u"Rankine (Ra)"_qs};
    default:
        return {};
    }
}

double CalcularGas(const TGruposMedidas& grupos, TLeyGas ley, int buscada, const QList<double>& valores,
                   const QStringList& unidades, const QString& unidadResultado)
{
    const QList<TVariableGas> variables = VariablesLey(ley);
    const TFormulaGas* formula = nullptr;
    for (const TFormulaGas& f : kFormulas)
        if (f.ley == ley && f.buscada == buscada) formula = &f;
    if (!formula || valores.size() < variables.size())
        throw ErrorCalculoGas(QStringLiteral("Cálculo desconocido"));

    const auto base = [&](int k) {
        const TVariableGas& v = variables[k];
        const QStringList lista = UnidadesGas(v.magnitud);
        return Convertir(grupos, v.magnitud, unidades.value(k), lista.value(0), valores[k]);
    };
    double numerador = 1.0;
    for (int k : formula->numerador)
        numerador *= base(k);
    double denominador = 1.0;
    for (int k : formula->denominador) {
        const double d = base(k);
        if (d == 0.0)
            throw ErrorCalculoGas(QStringLiteral("No se puede calcular %1: %2 vale 0 y divide.")
                                      .arg(variables[buscada].simbolo, variables[k].simbolo));
        denominador *= d;
    }
    const double resultado = numerador / denominador;
    if (!std::isfinite(resultado))
        throw ErrorCalculoGas(
            QStringLiteral("El resultado de %1 no es un número.").arg(variables[buscada].simbolo));
    const TVariableGas& v = variables[buscada];
    return Convertir(grupos, v.magnitud, UnidadesGas(v.magnitud).value(0), unidadResultado, resultado);
}
