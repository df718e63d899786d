// SPDX-License-Identifier: GPL-3.0-or-later
// elemira-cli: las calculadoras del programa desde la línea de órdenes, con los mismos datos y los mismos
// textos que sus ventanas.
//   elemira-cli masa FORMULA                                  masa molar y composición
//   elemira-cli convertir TIPO ORIGEN DESTINO VALOR [DECIMALES] conversión de unidades (9 decimales si no)
//   elemira-cli ionico A B                                    carácter iónico (símbolos o números atómicos)
// Con --json la salida es un objeto JSON. Los datos son los de data/ junto al programa, o los de la carpeta
// de ELEMIRA_DATOS. Un dato de entrada incorrecto termina con estado 2 y un mensaje en castellano.
#include "app/cargadatos.h"
#include "calc/unitconversor.h"
#include "calc/unitionico.h"
#include "calc/unitpesos.h"
#include "core/unitelementos.h"
#include "core/uniterrores.h"
#include "core/unitnumeros.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <optional>

namespace {

/// Un fallo que se explica al usuario y termina con estado 2.
struct TFalloEntrada
{
    QString mensaje;
    QJsonObject json; ///< lo que se escribe con --json (si está vacío, {"error": mensaje})
};

void Escribir(const QString& texto)
{
    std::fputs(qUtf8Printable(texto), stdout);
    std::fputs("\n", stdout);
}

int Uso()
{
    std::fputs(
        "Uso: elemira-cli [--json] masa FORMULA\n"
        "     elemira-cli [--json] convertir TIPO ORIGEN DESTINO VALOR [DECIMALES]\n"
        "     elemira-cli [--json] ionico A B\n"
        "A y B son símbolos (Na) o números atómicos (11). Los datos se leen de data/ junto al programa o "
        "de la carpeta ELEMIRA_DATOS.\n",
        stderr);
    return 2;
}

TipoLista CargarCatalogo()
{
    const QString ruta = QDir(CarpetaDatos()).filePath(QStringLiteral("data.dat"));
    TipoLista lista;
    try {
        CargarElementos(lista, ruta, true);
    } catch (const ErrorCarga&) {
        throw TFalloEntrada{QStringLiteral("No se pueden leer los datos de los elementos (%1).")
                                .arg(QDir::toNativeSeparators(ruta)),
                            {}};
    }
    return lista;
}

/// Un elemento por su símbolo exacto o por su número atómico.
int BuscarElemento(const TipoLista& lista, const QString& texto)
{
    bool esNumero = false;
    const int n = texto.toInt(&esNumero);
    if (esNumero && n >= 1 && n <= NumElementos) return n;
    for (int k = 1; k <= NumElementos; ++k)
        if (lista[k].Simbolo == texto) return k;
    throw TFalloEntrada{QStringLiteral("No hay ningún elemento «%1»: escriba su símbolo (Na) o su número "
                                       "atómico (11).")
                            .arg(texto),
                        {}};
}

int Masa(const QString& formula, bool json)
{
    const TipoLista lista = CargarCatalogo();
    const TTablaMasas tabla(lista);
    const TResultadoMasa r = CalcularMasa(formula, tabla);
    if (r.Fallo) {
        const QString motivo = ExplicarFallo(*r.Fallo, RecortarFormula(formula));
        throw TFalloEntrada{QString::fromUtf16(TextoFormulaIncorrecta) + QStringLiteral(": ") + motivo,
                            QJsonObject{{QStringLiteral("error"), QString::fromUtf16(TextoFormulaIncorrecta)},
                                        {QStringLiteral("motivo"), motivo}}};
    }
    const std::vector<TFilaComposicion> filas = TextosComposicion(r, lista);
    if (json) {
        QJsonArray composicion;
        for (size_t k = 0; k < filas.size(); ++k)
            composicion.append(QJsonObject{{QStringLiteral("simbolo"), filas[k].Simbolo},
                                           {QStringLiteral("nombre"), filas[k].Nombre},
                                           {QStringLiteral("cantidad"), r.Composicion[k].Cantidad},
                                           {QStringLiteral("porcentaje"), r.Composicion[k].Porcentaje},
                                           {QStringLiteral("masa"), r.Composicion[k].Masa}});
        Escribir(QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("formula"), formula.trimmed()},
                                                             {QStringLiteral("total"), r.Total},
                                                             {QStringLiteral("composicion"), composicion}})
                                       .toJson(QJsonDocument::Compact)));
        return 0;
    }
    Escribir(QStringLiteral("Masa molar de %1: %2 g/mol").arg(formula.trimmed(), FormatoGeneral(r.Total)));
    for (size_t k = 0; k < filas.size(); ++k)
        Escribir(QStringLiteral("%1\t%2\t%3\t%4\t%5")
                     .arg(filas[k].Simbolo, filas[k].Nombre, QString::number(r.Composicion[k].Cantidad),
                          filas[k].Porcentaje, filas[k].Masa));
    return 0;
}

/// La definición de la unidad @p nombre del tipo @p tipo.
QString Definicion(const TTablasConversor& tablas, const QString& tipo, const QString& nombre)
{
    for (const TTipoMedidas& t : tablas.TiposMedidas) {
        if (t.Nombre != tipo) continue;
        for (const TSistemaMedidas& s : t.Sistemas)
            for (const TMedida& m : s.Medidas)
                if (m.Nombre == nombre) return m.Definicion;
        throw TFalloEntrada{QStringLiteral("El tipo «%1» no tiene la unidad «%2».").arg(tipo, nombre), {}};
    }
    throw TFalloEntrada{QStringLiteral("No hay ningún tipo de magnitud «%1».").arg(tipo), {}};
}

int Convertir(const QStringList& a, bool json)
{
    const QString& tipo = a[0];
    const QString& origen = a[1];
    const QString& destino = a[2];
    QString texto = a[3].trimmed();
    texto.replace(u'.', SeparadorDecimal);
    const std::optional<double> valor = LeerNumero(texto);
    if (!valor) throw TFalloEntrada{QStringLiteral("«%1» no es un número.").arg(a[3]), {}};
    int decimales = 9;
    if (a.size() > 4) {
        bool ok = false;
        decimales = a[4].toInt(&ok);
        if (!ok || decimales < 0 || decimales > 10)
            throw TFalloEntrada{QStringLiteral("Los decimales van de 0 a 10, no «%1».").arg(a[4]), {}};
    }
    TTablasConversor tablas;
    const QString ruta = QDir(CarpetaDatos()).filePath(QStringLiteral("conversor.dat"));
    try {
        CargarConversor(tablas, ruta);
    } catch (const ErrorCarga&) {
        throw TFalloEntrada{QStringLiteral("No se pueden leer las tablas de unidades (%1).")
                                .arg(QDir::toNativeSeparators(ruta)),
                            {}};
    }
    QString resultado;
    try {
        resultado = ConvertirValor(Definicion(tablas, tipo, origen), Definicion(tablas, tipo, destino),
                                   decimales, *valor);
    } catch (const ErrorConversionMedida&) {
        throw TFalloEntrada{QStringLiteral("Error: Valor fuera de rango."), {}};
    }
    if (resultado.isEmpty())
        throw TFalloEntrada{QStringLiteral("No se puede convertir a «%1».").arg(destino), {}};
    if (json) {
        Escribir(QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("tipo"), tipo},
                                                             {QStringLiteral("origen"), origen},
                                                             {QStringLiteral("destino"), destino},
                                                             {QStringLiteral("valor"), *valor},
                                                             {QStringLiteral("resultado"), resultado}})
                                       .toJson(QJsonDocument::Compact)));
        return 0;
    }
    Escribir(QStringLiteral("%1 %2 = %3 %4").arg(FormatoGeneral(*valor), origen, resultado, destino));
    return 0;
}

int Ionico(const QString& a, const QString& b, bool json)
{
    const TipoLista lista = CargarCatalogo();
    const int na = BuscarElemento(lista, a);
    const int nb = BuscarElemento(lista, b);
    const TCaracterIonico c = CalcularCaracterIonico(TextoElectronegatividad(lista[na].Electronegatividad),
                                                     TextoElectronegatividad(lista[nb].Electronegatividad));
    if (json) {
        QJsonObject o{{QStringLiteral("elementoA"), LineaElementoIonico(lista[na])},
                      {QStringLiteral("elementoB"), LineaElementoIonico(lista[nb])},
                      {QStringLiteral("electronegatividadA"), c.electronegatividadA},
                      {QStringLiteral("electronegatividadB"), c.electronegatividadB},
                      {QStringLiteral("diferencia"), c.diferencia},
                      {QStringLiteral("tipo"), c.tipo}};
        if (c.calculado) {
            o.insert(QStringLiteral("ionico"), c.porcentajeIonico);
            o.insert(QStringLiteral("covalente"), c.porcentajeCovalente);
        }
        Escribir(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
        return 0;
    }
    Escribir(QStringLiteral("Elemento A: %1\tElectronegatividad: %2")
                 .arg(LineaElementoIonico(lista[na]), c.electronegatividadA));
    Escribir(QStringLiteral("Elemento B: %1\tElectronegatividad: %2")
                 .arg(LineaElementoIonico(lista[nb]), c.electronegatividadB));
    Escribir(QStringLiteral("Diferencia de electronegatividad: ") + c.diferencia);
    Escribir(QStringLiteral("Porcentaje de carácter iónico: ") + c.ionico);
    Escribir(QStringLiteral("Porcentaje de carácter covalente: ") + c.covalente);
    Escribir(QStringLiteral("Tipo de enlace: ") + c.tipo);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool json = args.removeAll(QStringLiteral("--json")) > 0;
    if (args.isEmpty()) return Uso();
    const QString orden = args.takeFirst();
    try {
        if (orden == u"masa" && args.size() == 1) return Masa(args[0], json);
        if (orden == u"convertir" && (args.size() == 4 || args.size() == 5)) return Convertir(args, json);
        if (orden == u"ionico" && args.size() == 2) return Ionico(args[0], args[1], json);
    } catch (const TFalloEntrada& f) {
        if (json)
            Escribir(QString::fromUtf8(
                QJsonDocument(f.json.isEmpty() ? QJsonObject{{QStringLiteral("error"), f.mensaje}} : f.json)
                    .toJson(QJsonDocument::Compact)));
        std::fprintf(stderr, "elemira-cli: %s\n", qUtf8Printable(f.mensaje));
        return 2;
    }
    return Uso();
}
