// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/unitpesos.h"

#include "core/unitlistas.h"
#include "core/unitnumeros.h"

#include <algorithm>
#include <limits>

namespace {

// This is the int32 limit held in int64, so sums and products of in-range values can be computed
// first and compared afterwards.
constexpr std::int64_t MaximoCantidad = std::numeric_limits<std::int32_t>::max();

/// Clave de un símbolo de hasta 3 letras (mayúscula y minúsculas), -1 si no tiene esa forma.
int ClaveSimbolo(const std::array<char, 4>& s)
{
    // The key is (first − 'A')·729 + (second − 'a' + 1)·27 + (third − 'a' + 1), where an absent
    // letter counts 0. For example, "Na" is 13·729 + 1·27 = 9504. The largest key is 18953, just
    // under NumClaves.
    if (s[0] < 'A' || s[0] > 'Z') return -1;
    int clave = (s[0] - 'A') * 27 * 27;
    // The weight is 27 for the second letter and 1 for the third. s[3] is never read.
    for (int i = 1, peso = 27; i < 3; ++i, peso = 1) {
        if (s[i] == 0) {
            // Tras el final no puede haber más letras.
            return (i == 1 && s[2] != 0) ? -1 : clave;
        }
        if (s[i] < 'a' || s[i] > 'z') return -1;
        clave += (s[i] - 'a' + 1) * peso;
    }
    return clave;
}

/// Producto que se queda en MaximoCantidad + 1 si lo pasa: basta para saber que no cabe, y un factor 0
/// posterior lo devuelve a 0 como haría el producto exacto.
std::int64_t ProductoSaturado(std::int64_t a, std::int64_t b)
{
    // Operands never exceed MaximoCantidad + 1, so the raw product stays below 2^62 and cannot
    // overflow int64.
    return std::min(a * b, MaximoCantidad + 1);
}

bool EsBlanco(QChar c)
{
    const char16_t u = c.unicode();
    // This covers C0 controls and space (≤ 32), DEL and the C1 controls (0x7F–0x9F), and any other
    // character QChar reports as a space.
    return u <= 32 || (u >= 0x7F && u <= 0x9F) || c.isSpace();
}

} // namespace

TTablaMasas::TTablaMasas(const TipoLista& lista)
{
    // Rows are indexed by atomic number, and index 0 of masas_ and conMasa_ is unused.
    for (int k = NumElementos; k >= 1; --k) {
        const TElemento& e = lista[k];
        std::array<char, 4> s{};
        // Empty symbols and symbols over three characters get no key and can never be found.
        if (e.Simbolo.isEmpty() || e.Simbolo.size() > 3) continue;
        for (qsizetype i = 0; i < e.Simbolo.size(); ++i)
            s[std::size_t(i)] = char(std::min<char16_t>(e.Simbolo[i].unicode(), 0x7F));
        // Se recorre del último al primero: si un símbolo se repite, queda la primera fila.
        if (const int clave = ClaveSimbolo(s); clave >= 0) numeros_[std::size_t(clave)] = std::int16_t(k);
        // The mass text is normalised to a number. If it has no number, conMasa_ is false and the
        // stored mass is 0.
        const std::optional<double> masa = LeerNumero(QuitarParentesis(PuntoADecimal(e.MasaAtomica)));
        conMasa_[std::size_t(k)] = masa.has_value();
        masas_[std::size_t(k)] = masa.value_or(0);
    }
}

int TTablaMasas::Buscar(std::array<char, 4> simbolo) const
{
    const int clave = ClaveSimbolo(simbolo);
    // Both a malformed symbol and a valid key no row filled give 0, because numeros_ starts
    // zeroed.
    return clave < 0 ? 0 : numeros_[std::size_t(clave)];
}

std::optional<double> TTablaMasas::Masa(int numero) const
{
    // Rejects out-of-range numbers as well as rows whose mass text was not a number.
    if (numero < 1 || numero > NumElementos || !conMasa_[std::size_t(numero)]) return std::nullopt;
    return masas_[std::size_t(numero)];
}

std::optional<TFalloFormula> ExtraerTokens(TListaTokens& lista, QStringView formula)
{
    lista.clear();
    // Each token consumes at least one character, so the formula length bounds the token count.
    lista.reserve(std::size_t(formula.size()));
    const qsizetype n = formula.size();
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = formula[i].unicode();
        TToken t;
        t.Posicion = std::int32_t(i);
        if (c == u'(') {
            t.Tipo = TokenAbre;
            ++i;
        } else if (c == u')') {
            t.Tipo = TokenCierra;
            ++i;
        } else if (c >= u'A' && c <= u'Z') {
            t.Tipo = TokenElemento;
            t.Simbolo[0] = char(c);
            int largo = 1;
            // Todas las minúsculas que siguen son del símbolo, aunque solo se guarden tres letras.
            for (++i; i < n && formula[i].unicode() >= u'a' && formula[i].unicode() <= u'z'; ++i)
                if (largo < 3) t.Simbolo[std::size_t(largo++)] = char(formula[i].unicode());
        } else if (c >= u'0' && c <= u'9') {
            std::int64_t valor = 0;
            for (; i < n && formula[i].unicode() >= u'0' && formula[i].unicode() <= u'9'; ++i) {
                // Leading zeros vanish ("007" is 7). Checking after each digit keeps the value
                // below 10·MaximoCantidad + 10, well within int64.
                valor = valor * 10 + (formula[i].unicode() - u'0');
                if (valor > MaximoCantidad)
                    return TFalloFormula{TErrorFormula::NumeroDemasiadoGrande, t.Posicion};
            }
            // The token's Tipo is left at its default, TokenNumero.
            t.Cantidad = std::int32_t(valor);
        } else {
            // Any other character fails at its own position, including a blank inside the formula.
            return TFalloFormula{TErrorFormula::CaracterNoValido, std::int32_t(i)};
        }
        lista.push_back(t);
    }
    return std::nullopt;
}

std::optional<TFalloFormula> AsignarMasas(TListaTokens& lista, const TTablaMasas& tabla)
{
    for (TToken& t : lista) {
        if (t.Tipo != TokenElemento) continue;
        t.Numero = tabla.Buscar(t.Simbolo);
        if (t.Numero == 0) return TFalloFormula{TErrorFormula::SimboloDesconocido, t.Posicion};
        const std::optional<double> masa = tabla.Masa(t.Numero);
        if (!masa) return TFalloFormula{TErrorFormula::MasaDesconocida, t.Posicion};
        t.Masa = *masa;
    }
    return std::nullopt;
}

std::optional<TFalloFormula> AplicarSubindices(TListaTokens& lista)
{
    // The list is compacted in place, and lista[destino − 1] is the last token kept. For example,
    // "H2O" becomes H(2), O, while the 2 in "(OH)2" is kept.
    std::size_t destino = 0;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const TToken& t = lista[i];
        if (t.Tipo == TokenNumero) {
            // With nothing kept yet, anterior is 0, so a leading number fails as NumeroSuelto.
            const std::uint8_t anterior = destino > 0 ? lista[destino - 1].Tipo : 0;
            if (anterior == TokenElemento) {
                // La cantidad del elemento aún es 1: el número la sustituye.
                lista[destino - 1].Cantidad = t.Cantidad;
                continue;
            }
            // Un coeficiente delante, tras "(" o tras otro subíndice no tiene significado en la fórmula.
            if (anterior != TokenCierra) return TFalloFormula{TErrorFormula::NumeroSuelto, t.Posicion};
        }
        lista[destino++] = t;
    }
    lista.resize(destino);
    return std::nullopt;
}

std::optional<TFalloFormula> ExpandirParentesis(TListaTokens& lista)
{
    // Primero las parejas, de izquierda a derecha, para señalar el paréntesis que falla.
    std::vector<std::int32_t> abiertos;
    // The first pass only checks pairing, so the expansion below can assume balanced parentheses.
    for (const TToken& t : lista) {
        if (t.Tipo == TokenAbre) {
            abiertos.push_back(t.Posicion);
        } else if (t.Tipo == TokenCierra) {
            if (abiertos.empty()) return TFalloFormula{TErrorFormula::ParentesisSinAbrir, t.Posicion};
            abiertos.pop_back();
        }
    }
    // The top of the stack is the rightmost "(" still open; for "(H(O" that is position 2.
    if (!abiertos.empty()) return TFalloFormula{TErrorFormula::ParentesisSinCerrar, abiertos.back()};

    // De derecha a izquierda el multiplicador de un grupo se conoce antes que su contenido: una pila con el
    // producto de los multiplicadores que encierran cada punto da la cantidad de cada elemento en una
    // pasada, sin volver sobre los elementos de un grupo por cada nivel que lo encierra.
    std::vector<std::int64_t> multiplicadores{1};
    // pendiente holds the number met just before (to the right of) a ")" in the reverse scan, or 1
    // if none. For Ca(OH)2, the 2 sets pendiente, ")" pushes 2, H and O get 2, "(" pops, and Ca
    // gets 1.
    std::int64_t pendiente = 1;
    bool desbordado = false;
    std::int32_t posicionDesborde = -1;
    for (auto it = lista.rbegin(); it != lista.rend(); ++it) {
        TToken& t = *it;
        switch (t.Tipo) {
        case TokenNumero: // solo queda tras ")"
            pendiente = t.Cantidad;
            break;
        case TokenCierra:
            multiplicadores.push_back(ProductoSaturado(multiplicadores.back(), pendiente));
            pendiente = 1;
            break;
        case TokenAbre:
            multiplicadores.pop_back();
            break;
        case TokenElemento: {
            // Multiplies by the product of all enclosing group numbers, saturated so deep nesting
            // cannot overflow.
            const std::int64_t cantidad = ProductoSaturado(t.Cantidad, multiplicadores.back());
            if (cantidad > MaximoCantidad) {
                // Se señala el elemento más a la izquierda que desborda, como se leería la fórmula.
                desbordado = true;
                posicionDesborde = t.Posicion;
            }
            // The value is clamped so the cast stays defined even when the function is about to
            // fail.
            t.Cantidad = std::int32_t(std::min(cantidad, MaximoCantidad));
            break;
        }
        }
    }
    if (desbordado) return TFalloFormula{TErrorFormula::CantidadDemasiadoGrande, posicionDesborde};
    std::erase_if(lista, [](const TToken& t) { return t.Tipo != TokenElemento; });
    return std::nullopt;
}

std::optional<TFalloFormula> AgruparElementos(TListaTokens& lista)
{
    // Dónde quedó la primera aparición de cada elemento (el mismo número es el mismo símbolo).
    std::array<std::int32_t, NumElementos + 1> primera;
    primera.fill(-1);
    std::size_t destino = 0;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const TToken& t = lista[i];
        // Tokens that are not elements, or whose number is out of range, are copied unmerged.
        if (t.Tipo != TokenElemento || t.Numero < 1 || t.Numero > NumElementos) {
            lista[destino++] = t;
            continue;
        }
        std::int32_t& p = primera[std::size_t(t.Numero)];
        if (p < 0) {
            p = std::int32_t(destino);
            lista[destino++] = t;
            continue;
        }
        TToken& r = lista[std::size_t(p)];
        // The sum is taken in int64. For example, CH3COOH gives C1 H3 C1 O1 O1 H1, which merges to
        // C2 H4 O2.
        const std::int64_t suma = std::int64_t(r.Cantidad) + t.Cantidad;
        if (suma > MaximoCantidad) return TFalloFormula{TErrorFormula::CantidadDemasiadoGrande, t.Posicion};
        r.Cantidad = std::int32_t(suma);
    }
    lista.resize(destino);
    return std::nullopt;
}

double MasaTotal(const TListaTokens& lista)
{
    double total = 0;
    for (auto it = lista.rbegin(); it != lista.rend(); ++it)
        if (it->Tipo == TokenElemento) total += double(it->Cantidad) * it->Masa;
    return total;
}

QStringView RecortarFormula(QStringView formula)
{
    qsizetype inicio = 0;
    qsizetype fin = formula.size();
    while (inicio < fin && EsBlanco(formula[inicio]))
        ++inicio;
    while (fin > inicio && EsBlanco(formula[fin - 1]))
        --fin;
    return formula.sliced(inicio, fin - inicio);
}

TResultadoMasa CalcularMasa(QStringView formula, const TTablaMasas& tabla)
{
    TResultadoMasa r;
    // The formula is trimmed first, so every fault position refers to the trimmed text, which
    // ExplicarFallo must receive.
    formula = RecortarFormula(formula);
    TListaTokens lista;
    r.Fallo = ExtraerTokens(lista, formula);
    // The stages run in this order, each only if the previous one succeeded. AgruparElementos
    // needs Numero set by AsignarMasas. ExpandirParentesis relies on subscripts after elements
    // having been removed.
    if (!r.Fallo) r.Fallo = AsignarMasas(lista, tabla);
    if (!r.Fallo) r.Fallo = AplicarSubindices(lista);
    if (!r.Fallo) r.Fallo = ExpandirParentesis(lista);
    if (!r.Fallo) r.Fallo = AgruparElementos(lista);
    if (r.Fallo) return r;
    r.Total = MasaTotal(lista);
    // An empty list, as from "" or "()", weighs 0 without a fault. "H0" has elements but a total
    // of 0, so it fails. The negated comparison also rejects a NaN total.
    if (!lista.empty() && !(r.Total > 0)) {
        r.Fallo = TFalloFormula{TErrorFormula::MasaNula, -1};
        r.Total = 0;
        return r;
    }
    r.Composicion.reserve(lista.size());
    for (const TToken& t : lista) {
        const double masa = double(t.Cantidad) * t.Masa;
        // Total is positive here. For example, H 1.00794 × 2 = 2.01588 over 18.01528 gives 11.19
        // %.
        r.Composicion.push_back({t.Numero, t.Cantidad, masa, masa * 100 / r.Total});
    }
    return r;
}

QString ExplicarFallo(const TFalloFormula& fallo, QStringView formula)
{
    const qsizetype p = fallo.Posicion;
    // A position of −1 or beyond the text means there is no character to point at, so no location
    // is shown.
    const bool dentro = p >= 0 && p < formula.size();
    // El símbolo o la tira de cifras que empieza en la posición del fallo, tal como se escribió.
    const auto tira = [&](auto pertenece) {
        // tira is only called when the position is inside the text. It extends the run from p
        // while the predicate holds, so an over-long symbol shows as typed, not cut to three
        // letters.
        qsizetype fin = p + 1;
        while (fin < formula.size() && pertenece(formula[fin].unicode()))
            ++fin;
        return formula.sliced(p, fin - p).toString();
    };
    const auto minuscula = [](char16_t c) { return c >= u'a' && c <= u'z'; };
    const auto cifra = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    // Positions are shown counting from 1.
    const QString donde = dentro ? QStringLiteral(" (posición %1)").arg(p + 1) : QString();
    switch (fallo.Error) {
    case TErrorFormula::CaracterNoValido: {
        // A CaracterNoValido fault with no valid position falls through to the generic message at
        // the end.
        if (!dentro) break;
        const QChar c = formula[p];
        if (EsBlanco(c)) return QStringLiteral("La fórmula no puede llevar espacios%1.").arg(donde);
        if (minuscula(c.unicode()))
            return QStringLiteral("«%1» en minúscula no empieza ningún símbolo: los símbolos empiezan con "
                                  "mayúscula%2.")
                .arg(c)
                .arg(donde);
        return QStringLiteral("«%1» no forma parte de una fórmula: solo se admiten símbolos de elementos, "
                              "números y paréntesis%2.")
            .arg(c)
            .arg(donde);
    }
    case TErrorFormula::NumeroDemasiadoGrande:
        if (dentro) return QStringLiteral("El número %1 es demasiado grande%2.").arg(tira(cifra), donde);
        break;
    case TErrorFormula::SimboloDesconocido:
        if (dentro)
            return QStringLiteral("«%1» no es el símbolo de ningún elemento%2.").arg(tira(minuscula), donde);
        break;
    case TErrorFormula::MasaDesconocida:
        if (dentro)
            return QStringLiteral("No se conoce la masa atómica de %1%2.").arg(tira(minuscula), donde);
        break;
    case TErrorFormula::NumeroSuelto:
        return QStringLiteral("Un número ha de ir detrás de un símbolo o de «)»; los coeficientes delante de "
                              "la fórmula no se admiten%1.")
            .arg(donde);
    case TErrorFormula::ParentesisSinAbrir:
        return QStringLiteral("Falta el «(» de este «)»%1.").arg(donde);
    case TErrorFormula::ParentesisSinCerrar:
        return QStringLiteral("Falta el «)» de este «(»%1.").arg(donde);
    case TErrorFormula::CantidadDemasiadoGrande:
        return QStringLiteral("Hay demasiados átomos de un elemento para calcular la masa%1.").arg(donde);
    case TErrorFormula::MasaNula:
        return QStringLiteral("Todas las cantidades son 0: la fórmula no tiene masa.");
    }
    // This is reached only when a case above has no valid position to show.
    return QStringLiteral("La fórmula no es correcta.");
}

std::vector<TFilaComposicion> TextosComposicion(const TResultadoMasa& resultado, const TipoLista& lista)
{
    std::vector<TFilaComposicion> filas;
    // A failed result gives no rows.
    if (resultado.Fallo) return filas;
    filas.reserve(resultado.Composicion.size());
    for (const TComponente& c : resultado.Composicion) {
        TFilaComposicion f;
        // An out-of-range number leaves the name and symbol empty.
        if (c.Numero >= 1 && c.Numero <= NumElementos) {
            f.Nombre = lista[c.Numero].Nombre;
            f.Simbolo = lista[c.Numero].Simbolo;
        }
        // La columna de porcentajes usa punto decimal; el rótulo de la tarta, como el resto del programa,
        // coma.
        QString porcentaje = QString::number(c.Porcentaje, 'f', 2) + QStringLiteral(" %");
        f.Porcentaje = porcentaje;
        // replace changes porcentaje only after it was copied to f.Porcentaje, so only Rotulo gets
        // SeparadorDecimal.
        f.Rotulo = f.Simbolo + u' ' + porcentaje.replace(u'.', SeparadorDecimal);
        f.Masa = FormatoGeneral(c.Masa);
        filas.push_back(std::move(f));
    }
    return filas;
}
