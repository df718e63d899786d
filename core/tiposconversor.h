// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tiposisotopos.h"

#include <QList>
#include <QString>

// Tipos de las tablas del conversor de unidades que guarda el estado del programa; su carga y las
// conversiones están con las calculadoras.

/// Límites de las tablas: un fichero que los pasa está dañado y no se carga a medias.
inline constexpr int MaxTiposMedidas = 38;
inline constexpr int MaxSistemasMedidas = 10;
inline constexpr int MaxMedidas = 50;
inline constexpr int MaxGruposMedidas = 12;

// Longitudes máximas de los textos: un texto más largo se corta.
inline constexpr int LongitudNombreMedida = 200;
inline constexpr int LongitudDefinicion = 255;

/** @brief Lista que crece hasta N filas con índices 1..N. Las tablas del conversor caben enteras en
 * arreglos fijos, pero cada grupo guarda copias completas de sus tipos: con listas compartidas esas copias
 * no duplican las unidades. */
template <typename T, int N> class TListaDesdeUno
{
public:
    T& operator[](int k) { return filas_[k - 1]; }
    const T& operator[](int k) const { return filas_[k - 1]; }
    int size() const { return static_cast<int>(filas_.size()); }
    static constexpr int capacidad() { return N; }
    bool llena() const { return size() >= N; }
    /// Añade una fila al final; quien llama comprueba antes que no esté llena.
    T& anadir(T fila = {})
    {
        filas_.append(std::move(fila));
        return filas_.back();
    }
    auto begin() const { return filas_.begin(); }
    auto end() const { return filas_.end(); }

private:
    QList<T> filas_;
};

/** @brief Una unidad de medida. */
struct TMedida
{
    QString Nombre;     ///< como se muestra ("Celsius (C)"), máx. 200
    QString Definicion; ///< "F|O" con punto decimal, o una marca; máx. 255
};

/** @brief Un sistema de unidades dentro de un tipo. */
struct TSistemaMedidas
{
    QString Nombre; ///< máx. 200
    TListaDesdeUno<TMedida, MaxMedidas> Medidas;
    int NumMedidas() const { return Medidas.size(); }
};

/** @brief Un tipo de magnitud ("Temperatura") con sus sistemas. */
struct TTipoMedidas
{
    QString Nombre;      ///< vacío en las filas que el fichero no llena; máx. 200
    QString NombreGrupo; ///< grupo al que pertenece; máx. 200
    TListaDesdeUno<TSistemaMedidas, MaxSistemasMedidas> Sistemas;
    int NumSistemas() const { return Sistemas.size(); }
};

/** @brief Un grupo de tipos, que se muestra como un botón con dibujo. */
struct TGrupoTipoMedidas
{
    QString Nombre; ///< rótulo del botón; máx. 200
    QString Imagen; ///< fichero BMP en Base64
    /// Copias de los tipos del grupo, en el orden de la tabla de tipos.
    TListaDesdeUno<TTipoMedidas, MaxTiposMedidas> Tipos;
    int NumTipos() const { return Tipos.size(); }
};

/// Tipos de medidas, filas 1..38; las que el fichero no llena quedan sin nombre ni sistemas.
using TTiposMedidas = TArregloDesdeUno<TTipoMedidas, MaxTiposMedidas>;
/// Grupos de tipos, filas 1..12 en el orden del fichero.
using TGruposMedidas = TArregloDesdeUno<TGrupoTipoMedidas, MaxGruposMedidas>;

/** @brief Las tablas del conversor, tal como quedan tras la carga. */
struct TTablasConversor
{
    TTiposMedidas TiposMedidas;
    TGruposMedidas GruposMedidas;
    int NumGrupos = 0; ///< grupos leídos del fichero (0..12)
};
