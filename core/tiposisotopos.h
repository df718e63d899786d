// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/unitelementos.h"

#include <QString>

#include <array>
#include <cstddef>

// Tipos de las listas de isótopos que guarda el estado del programa; su carga está con las ventanas de
// elemento.

/// Isótopos naturales y radiactivos que caben por elemento y fichero.
inline constexpr int MaxIsotopos = 18;

// Longitudes máximas de los textos de un isótopo: un texto más largo se corta.
inline constexpr int LongitudIsotopo = 100;
inline constexpr int LongitudMasaIsotopica = 30;
inline constexpr int LongitudAbundancia = 30;
inline constexpr int LongitudVidaMedia = 30;
inline constexpr int LongitudSpin = 10;
inline constexpr int LongitudMomentoMagnetico = 30;

/// Arreglo de N filas con índices 1..N, como TipoLista.
template <typename T, int N> class TArregloDesdeUno
{
public:
    T& operator[](int k) { return filas_[static_cast<std::size_t>(k - 1)]; }
    const T& operator[](int k) const { return filas_[static_cast<std::size_t>(k - 1)]; }
    static constexpr int size() { return N; }
    auto begin() { return filas_.begin(); }
    auto end() { return filas_.end(); }
    auto begin() const { return filas_.begin(); }
    auto end() const { return filas_.end(); }

private:
    std::array<T, static_cast<std::size_t>(N)> filas_{};
};

/** @brief Un isótopo natural; los textos son los del fichero, sin conversiones (la abundancia empieza por su
 * número, con coma decimal; la gráfica también entiende el punto). */
struct TIsotopoNatural
{
    QString Isotopo;          ///< notación con marcas HTML (el número másico como superíndice), máx. 100
    QString MasaIsotopica;    ///< [u], máx. 30
    QString Abundancia;       ///< [%], máx. 30
    QString Spin;             ///< máx. 10
    QString MomentoMagnetico; ///< máx. 30
};

/** @brief Un isótopo radiactivo. */
struct TIsotopoRadiactivo
{
    QString Isotopo;              ///< notación con marcas HTML, máx. 100
    QString MasaIsotopica;        ///< [u], máx. 30
    QString VidaMedia;            ///< máx. 30
    QString Desintegracion;       ///< modos de desintegración con marcas HTML, de cualquier longitud
    int LineasDesintegracion = 1; ///< líneas de texto de Desintegracion: fija la altura de su fila
    QString Spin;                 ///< máx. 10
    QString MomentoMagnetico;     ///< máx. 30
};

/** @brief Los isótopos de un elemento: se usan las entradas 1..NumNaturales y 1..NumRadiactivos. */
struct TIsotopos
{
    TArregloDesdeUno<TIsotopoNatural, MaxIsotopos> Naturales;
    TArregloDesdeUno<TIsotopoRadiactivo, MaxIsotopos> Radiactivos;
    int NumNaturales = 0;   ///< 0..18
    int NumRadiactivos = 0; ///< 0..18
};

/// Isótopos de los 118 elementos: la fila N es la del elemento de número atómico N.
using TTablaIsotopos = TArregloDesdeUno<TIsotopos, NumElementos>;
