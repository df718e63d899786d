// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tiposconversor.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

/*
 * Las cuatro leyes de los gases de la calculadora. Cada cálculo pasa los datos a las unidades base (la
 * primera de cada lista: atmósfera, litro, kelvin), aplica la ley y devuelve el resultado en la unidad
 * pedida; todas las conversiones son las del conversor, por nombre y con 10 decimales.
 */

/// Constante de los gases ideales [L·atm/(K·mol)], con la atmósfera estándar.
inline constexpr double kConstanteGases = 0.08205746;

enum class TMagnitudGas { Presion, Volumen, Temperatura, Moles, Constante };
enum class TLeyGas { Combinada, Ideal, Charles, Boyle };

/// Una variable de una ley: su símbolo ("P1", "V", "n"…) y su magnitud.
struct TVariableGas
{
    QString simbolo;
    TMagnitudGas magnitud;
};

/// Variables de una ley, en el orden de sus campos.
QList<TVariableGas> VariablesLey(TLeyGas ley);

/// Nombre del tipo de magnitud en el conversor ("Presión", "Volumen", "Temperatura"); vacío si no tiene.
QString TipoMagnitudGas(TMagnitudGas magnitud);

/// Unidades que se ofrecen para una magnitud; la primera es la base de los cálculos. Vacía si no tiene.
QStringList UnidadesGas(TMagnitudGas magnitud);

/// Un cálculo que no se puede hacer: el texto lo dice en castellano.
class ErrorCalculoGas : public std::runtime_error
{
public:
    explicit ErrorCalculoGas(const QString& mensaje)
        : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje)
    {
    }
    const QString& mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

/** @brief Despeja la variable @p buscada (índice en VariablesLey) de la ley @p ley.
 *  @param valores un valor por variable de la ley (el de la buscada no se usa), en las unidades de
 * @p unidades (una por variable; vacía para los moles y la constante)
 *  @param unidadResultado unidad en la que se quiere el resultado
 *  @throws ErrorCalculoGas si un divisor vale 0, el resultado no es un número finito o una conversión falla.
 */
double CalcularGas(const TGruposMedidas& grupos, TLeyGas ley, int buscada, const QList<double>& valores,
                   const QStringList& unidades, const QString& unidadResultado);
