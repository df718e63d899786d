// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fórmulas químicas y masas molares.

#include "core/unitelementos.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

/// Clases de token de una fórmula.
enum : std::uint8_t {
    TokenAbre = 1,     ///< "("
    TokenCierra = 2,   ///< ")"
    TokenElemento = 3, ///< símbolo de elemento
    TokenNumero = 4,   ///< tira de cifras
};

/** @brief Un token de una fórmula analizada: registro simple, sin memoria propia. */
struct TToken
{
    std::uint8_t Tipo = TokenNumero;
    /// Símbolo (solo elementos): hasta 3 letras ASCII y un cero final; un símbolo más largo se corta.
    std::array<char, 4> Simbolo{};
    /// El valor de un número; en un elemento, los átomos que aporta (1 al crearlo).
    std::int32_t Cantidad = 1;
    /// Número atómico del elemento (0 mientras no se busca o si no es un elemento).
    std::int32_t Numero = 0;
    /// Posición del token en el texto de la fórmula (0..), para señalar dónde está un fallo.
    std::int32_t Posicion = 0;
    double Masa = 0; ///< [g/mol] masa atómica del elemento
};

/// Lista de tokens en el orden de la fórmula.
using TListaTokens = std::vector<TToken>;

/// Por qué una fórmula es incorrecta.
enum class TErrorFormula {
    CaracterNoValido,        ///< un carácter que no es "(", ")", letra de símbolo ni cifra
    NumeroDemasiadoGrande,   ///< una tira de cifras que no cabe en un entero de 32 bits con signo
    SimboloDesconocido,      ///< un símbolo que no es de ningún elemento
    MasaDesconocida,         ///< un elemento sin masa atómica en el catálogo
    NumeroSuelto,            ///< un número que no sigue a un símbolo ni a ")" (2H2O, "(2")
    ParentesisSinAbrir,      ///< ")" sin su "(" delante
    ParentesisSinCerrar,     ///< "(" sin su ")"
    CantidadDemasiadoGrande, ///< los átomos de un elemento no caben en un entero de 32 bits con signo
    MasaNula,                ///< todas las cantidades son 0
};

/// Un fallo de una fórmula y dónde está (posición en el texto ya recortado, -1 si no es un sitio concreto).
struct TFalloFormula
{
    TErrorFormula Error = TErrorFormula::CaracterNoValido;
    int Posicion = -1;
    bool operator==(const TFalloFormula&) const = default;
};

/** @brief Símbolos y masas atómicas del catálogo preparados para buscar un símbolo sin recorrer las 118
 * filas: cada cálculo busca cada aparición de cada elemento. */
class TTablaMasas
{
public:
    /** @brief Lee de @p lista el Simbolo y la MasaAtomica de cada fila (la primera fila gana si un símbolo
     * se repite). La masa admite "." o "," decimal y paréntesis ("(222)" es 222); sin número ("--") el
     * elemento no tiene masa. */
    explicit TTablaMasas(const TipoLista& lista);

    /** @brief Número atómico del elemento de símbolo @p simbolo (exacto, distingue mayúsculas), 0 si no hay
     * ninguno. */
    int Buscar(std::array<char, 4> simbolo) const;

    /** @brief Masa atómica del elemento @p numero (1..118) [g/mol], std::nullopt si el catálogo no la da. */
    std::optional<double> Masa(int numero) const;

private:
    static constexpr int NumClaves = 26 * 27 * 27;
    std::array<std::int16_t, NumClaves> numeros_{};
    std::array<double, NumElementos + 1> masas_{};
    std::array<bool, NumElementos + 1> conMasa_{};
};

/** @brief Parte @p formula en tokens dentro de @p lista (vaciada antes): "(", ")", una mayúscula con todas
 * las minúsculas que la siguen (cortado a 3 letras) y tiras de cifras. Los ceros a la izquierda no cuentan.
 *  @return el fallo si hay un carácter fuera del lenguaje (blancos incluidos) o un número que no cabe en 32
 * bits con signo. */
std::optional<TFalloFormula> ExtraerTokens(TListaTokens& lista, QStringView formula);

/** @brief Pone el número atómico y la masa de cada elemento de @p lista.
 *  @return el fallo en el primer símbolo desconocido o sin masa. */
std::optional<TFalloFormula> AsignarMasas(TListaTokens& lista, const TTablaMasas& tabla);

/** @brief Pasa el número que sigue a un elemento a la cantidad del elemento y lo quita de la lista; el que
 * sigue a ")" se queda para ExpandirParentesis.
 *  @return el fallo si un número no sigue a un elemento ni a ")". */
std::optional<TFalloFormula> AplicarSubindices(TListaTokens& lista);

/** @brief Multiplica la cantidad de cada elemento por los números que siguen a los grupos que lo encierran,
 * a cualquier profundidad, y deja en @p lista solo los elementos. Una sola pasada: el tiempo crece con la
 * longitud, no con la profundidad de los grupos.
 *  @return el fallo si un paréntesis no tiene pareja o si una cantidad no cabe en 32 bits con signo. */
std::optional<TFalloFormula> ExpandirParentesis(TListaTokens& lista);

/** @brief Suma en la primera aparición de cada elemento las cantidades de las siguientes, que desaparecen:
 * los elementos quedan en el orden en que aparecen por primera vez (CH3COOH: C, H, O).
 *  @return el fallo si una suma no cabe en 32 bits con signo. */
std::optional<TFalloFormula> AgruparElementos(TListaTokens& lista);

/** @brief Suma de cantidad × masa de los elementos de @p lista [g/mol], del último al primero; 0 si está
 * vacía. */
double MasaTotal(const TListaTokens& lista);

/// Lo que aporta un elemento a la masa de la fórmula.
struct TComponente
{
    int Numero = 0;            ///< número atómico
    std::int32_t Cantidad = 0; ///< átomos en la fórmula
    double Masa = 0;           ///< [g/mol] cantidad × masa atómica
    double Porcentaje = 0;     ///< [%] de la masa total
};

/// Resultado de calcular la masa molar de una fórmula.
struct TResultadoMasa
{
    std::optional<TFalloFormula> Fallo;   ///< vacío si la fórmula es correcta
    double Total = 0;                     ///< [g/mol]
    std::vector<TComponente> Composicion; ///< en el orden de primera aparición
};

/** @brief Recorta blancos y caracteres de control en los dos extremos de @p formula (los de dentro son
 * parte de la fórmula y la hacen incorrecta). */
QStringView RecortarFormula(QStringView formula);

/** @brief Masa molar y composición de @p formula (se recorta antes) con las masas de @p tabla. Una fórmula
 * vacía, de blancos o de grupos vacíos pesa 0 y no tiene composición; si tiene elementos y todos suman 0 es
 * incorrecta (no habría porcentajes). */
TResultadoMasa CalcularMasa(QStringView formula, const TTablaMasas& tabla);

/** @brief Explicación en castellano de @p fallo en @p formula (ya recortada), para acompañar a "Fórmula
 * incorrecta". */
QString ExplicarFallo(const TFalloFormula& fallo, QStringView formula);

/// Textos de una fila de la composición, como se muestran.
struct TFilaComposicion
{
    QString Nombre;     ///< nombre del elemento
    QString Simbolo;    ///< símbolo del elemento
    QString Porcentaje; ///< dos decimales con punto y " %" ("11.19 %")
    QString Masa;       ///< formato general con coma decimal ("2,01588")
    QString Rotulo;     ///< rótulo de la porción de la tarta: símbolo y porcentaje con coma ("H 11,19 %")
};

/** @brief Los textos de cada fila de la composición de @p resultado con los nombres y símbolos de @p lista.
 */
std::vector<TFilaComposicion> TextosComposicion(const TResultadoMasa& resultado, const TipoLista& lista);

/// Lo que muestra el total cuando la fórmula es incorrecta.
inline constexpr char16_t TextoFormulaIncorrecta[] = u"Fórmula incorrecta";
