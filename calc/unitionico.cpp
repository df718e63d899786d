// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/unitionico.h"

#include "core/unitnumeros.h"

#include <cmath>

namespace {

// "--" is both the text shown where a value is missing and the marker that CalcularCaracterIonico
// checks before computing.
const QString kSinDato = QStringLiteral("--");

QString Normalizar(const QString& texto)
{
    const QString t = texto.trimmed();
    // Trims the text, then turns "0", the stored absence marker "-9999999" and empty text into
    // "--". Any other text, numeric or not, passes through trimmed.
    return t == u"0" || t == u"-9999999" || t.isEmpty() ? kSinDato : t;
}

} // namespace

QString TextoElectronegatividad(const QString& guardada)
{
    // Only the absence marker is replaced. "0" and surrounding blanks are returned as given.
    return guardada.trimmed() == u"-9999999" ? kSinDato : guardada;
}

TCaracterIonico CalcularCaracterIonico(const QString& electronegatividadA, const QString& electronegatividadB)
{
    TCaracterIonico r;
    r.electronegatividadA = Normalizar(electronegatividadA);
    r.electronegatividadB = Normalizar(electronegatividadB);
    // All four output texts start as "--", so the early return leaves placeholders and calculado
    // stays false.
    r.diferencia = r.ionico = r.covalente = r.tipo = kSinDato;
    if (r.electronegatividadA == kSinDato || r.electronegatividadB == kSinDato) return r;

    // Un texto que no es un número falla aquí, antes de cambiar nada.
    const double d = NumeroDesdeTexto(r.electronegatividadB) - NumeroDesdeTexto(r.electronegatividadA);
    // Squaring makes the order of A and B irrelevant. For example, d = 1.24 gives 1 − e^(−0.3844)
    // ≈ 0.3191, which becomes 31.91.
    const double ionico = RedondearPar((1.0 - std::exp(-d * d / 4.0)) * 100.0, 2);
    r.diferencia = FormatoGeneral(d);
    r.ionico = FormatoGeneral(ionico);
    // El covalente se calcula con el iónico tal como se muestra.
    const double covalente = 100.0 - NumeroDesdeTexto(r.ionico);
    r.covalente = FormatoGeneral(covalente);
    r.ionico += QStringLiteral(" %");
    r.covalente += QStringLiteral(" %");
    // The thresholds use the rounded value, so 31.91 gives "Covalente Polar".
    r.tipo = ionico < 5.0    ? QStringLiteral("Covalente Apolar")
             : ionico < 50.0 ? QStringLiteral("Covalente Polar")
                             : QStringLiteral("Ionico");
    r.calculado = true;
    r.porcentajeIonico = ionico;
    r.porcentajeCovalente = covalente;
    return r;
}

QString LineaElementoIonico(const TElemento& e)
{
    return QString::number(e.NumeroAtomico) + QStringLiteral("  ") + e.Nombre + QStringLiteral("  ") +
           e.Simbolo;
}

TFichaIonico FichaCaracterIonico(const QString& lineaA, const QString& lineaB, const TCaracterIonico& c)
{
    TFichaIonico f;
    f.elementoA = lineaA;
    f.elementoB = lineaB;
    f.electronegatividadA = c.electronegatividadA;
    f.electronegatividadB = c.electronegatividadB;
    f.diferencia = c.diferencia;
    f.tipo = c.tipo;
    f.ionico = c.ionico;
    f.covalente = c.covalente;
    f.exponente = u'(' + c.diferencia + QStringLiteral(")²");
    f.solucion = QStringLiteral("= ") + c.ionico;
    f.calculo = c;
    return f;
}
