// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tiposconversor.h"

#include <QString>
#include <QStringView>

#include <stdexcept>

class QIODevice;

/** @brief Una conversión que no puede hacerse: una definición que no es un número, una división por cero, un
 * resultado fuera del rango de los números, un valor negativo en una escala logarítmica o un nombre que no
 * existe. El mensaje, en castellano, dice cuál. */
class ErrorConversionMedida : public std::runtime_error
{
public:
    explicit ErrorConversionMedida(const QString& mensaje)
        : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje)
    {
    }
    const QString& mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

/// Texto del resultado de pasar 0 a una unidad logarítmica: el nivel de una magnitud nula.
inline constexpr QStringView MenosInfinito = u"-\u221e";

/** @brief Vacía @p tablas y las llena con los tipos y grupos de @p fichero (cifrado, líneas saltables
 * ignoradas).
 *  Tipos: "!nombre", la línea del nombre del grupo, sistemas "$nombre" y unidades "\definición\nombre"; la
 * primera línea que no empieza por "!", "$" ni "\" termina los tipos. Grupos: tras la línea "&IMAGENES
 * GRUPOS", líneas "/nombre/imagen" hasta "//FIN"; cada grupo recibe copias de los tipos de su nombre.
 *  @param ruta solo se usa en la traza.
 *  @throws ErrorCarga("Error al cargar datos de las unidades de conversión") si el fichero no se abre, acaba
 * antes de "//FIN", un tipo no tiene nombre, una línea de unidad o de grupo no tiene su segundo separador o
 * se pasa de 38 tipos, 10 sistemas por tipo, 50 unidades por sistema o 12 grupos (no caben y no se
 * truncan en silencio). */
void CargarConversor(TTablasConversor& tablas, QIODevice& fichero, const QString& ruta = {});

/** @brief Abre @p ruta y carga como la sobrecarga anterior; un fichero que no existe también es un error. */
void CargarConversor(TTablasConversor& tablas, const QString& ruta);

/** @brief @p valor redondeado a @p decimales (0..15) con el empate lejos del cero (2,5 → 3; −1,25 → −1,3).
 *  Se redondea la escritura decimal del valor con 15 cifras significativas, no el producto en coma flotante:
 * 1,005 con dos decimales da 1,01 como en el papel. */
double Redondear(double valor, int decimales);

/** @brief Convierte @p valor de la unidad de definición @p origen a la de definición @p destino.
 *  Definición "F|O": lecturas de la unidad en dos estados de referencia (O vacío o ausente es 0); O = −999,
 * unidad de la clase recíproca; O = −888, unidad logarítmica con F = "referencia:multiplicador" (nivel =
 * multiplicador · log10(cantidad / referencia), con la cantidad en la unidad de F = 1 del tipo).
 *  @return el resultado redondeado a @p decimales en formato general (coma decimal, sin ceros sobrantes);
 * vacío si el destino está marcado "T" o "P"; MenosInfinito si se pasa 0 a una unidad logarítmica.
 *  @throws ErrorConversionMedida si una definición no se entiende, se divide por cero, el resultado no es
 * finito o se pasa un valor negativo a una unidad logarítmica. */
QString ConvertirValor(QStringView origen, QStringView destino, int decimales, double valor);

/** @brief Convierte @p valor entre dos unidades nombradas del tipo @p tipo, buscando en los grupos 1..12 (el
 * primer tipo y las primeras unidades con esos nombres exactos).
 *  @throws ErrorConversionMedida si el tipo o una unidad no existen, si el destino no puede serlo (marca "T"
 * o "P") o si la conversión falla. El nivel de una magnitud nula es −∞. */
double ConvertirPorNombre(const TGruposMedidas& grupos, QStringView tipo, QStringView unidadOrigen,
                          int decimales, QStringView unidadDestino, double valor);
