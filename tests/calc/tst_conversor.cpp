// SPDX-License-Identifier: GPL-3.0-or-later
// Conversor de unidades: el cargador de sus tablas, las conversiones y los datos que se distribuyen.
#include "calc/unitconversor.h"
#include "core/unitcifrado.h"
#include "core/unitcodificacion.h"
#include "core/uniterrores.h"
#include "core/unitnumeros.h"
#include "tests/comun/traza.h"

#include <QBuffer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace {

const QString kMensaje = u"Error al cargar datos de las unidades de conversión"_qs;
const QString kConErrores = u"[CARGA CONVERSOR] Se ha finalizado la carga del conversor CON ERRORES"_qs;
const QString kDatos = QStringLiteral(ELEMIRA_BINARIOS "/data/conversor.dat");

QByteArray Fichero(const QStringList& lineas)
{
    QByteArray todo;
    for (const QString& l : lineas)
        todo += CifrarLinea(AWindows1252Sustituyendo(l)) + "\r\n";
    return todo;
}

/// Un fichero pequeño y completo: dos tipos del grupo A, uno del B, y los grupos escritos B y A.
QStringList Basico()
{
    return {u"!Longitud"_qs,
            u"A"_qs,
            u"$SI"_qs,
            u"\\1\\Metro (m)"_qs,
            u"\\100\\cm"_qs,
            u"!Masa"_qs,
            u"A"_qs,
            u"$SI"_qs,
            u"\\1\\kg"_qs,
            u"!Temperatura"_qs,
            u"B"_qs,
            u"$Escalas"_qs,
            u"\\100|0\\Celsius (C)"_qs,
            u"\\212|32\\Fahrenheit (F)"_qs,
            u"&IMAGENES GRUPOS"_qs,
            u"/B/QUJD"_qs,
            u"/A/REVG"_qs,
            u"//FIN"_qs};
}

/// Tablas cargadas de @p lineas; falla la prueba si la carga falla.
std::unique_ptr<TTablasConversor> Cargar(const QStringList& lineas)
{
    auto tablas = std::make_unique<TTablasConversor>();
    QByteArray datos = Fichero(lineas);
    QBuffer b(&datos);
    CargarConversor(*tablas, b, u"prueba"_qs);
    return tablas;
}

} // namespace

class TstConversor : public QObject
{
    Q_OBJECT
private slots:
    // ---- Cargador ---------------------------------------------------------------------------------------

    void gruposEnOrdenDelFichero()
    {
        const auto t = Cargar(Basico());
        QCOMPARE(t->NumGrupos, 2);
        QCOMPARE(t->GruposMedidas[1].Nombre, u"B"_qs);
        QCOMPARE(t->GruposMedidas[1].NumTipos(), 1);
        QCOMPARE(t->GruposMedidas[1].Tipos[1].Nombre, u"Temperatura"_qs);
        QCOMPARE(t->GruposMedidas[1].Imagen, u"QUJD"_qs);
        QCOMPARE(t->GruposMedidas[2].NumTipos(), 2);
        QCOMPARE(t->GruposMedidas[2].Tipos[1].Nombre, u"Longitud"_qs);
        QCOMPARE(t->GruposMedidas[2].Tipos[2].Nombre, u"Masa"_qs);
        // Las copias del grupo son completas: llevan sus sistemas y unidades.
        QCOMPARE(t->GruposMedidas[2].Tipos[1].Sistemas[1].Medidas[2].Definicion, u"100"_qs);
        QCOMPARE(t->TiposMedidas[3].Sistemas[1].Medidas[2].Nombre, u"Fahrenheit (F)"_qs);
        QCOMPARE(t->TiposMedidas[3].Sistemas[1].Medidas[2].Definicion, u"212|32"_qs);
        // Las filas que el fichero no llena quedan vacías.
        QVERIFY(t->TiposMedidas[4].Nombre.isEmpty());
        QCOMPARE(t->TiposMedidas[4].NumSistemas(), 0);
    }

    void lineasSaltables()
    {
        // Comentarios y líneas vacías en cualquier sitio, también entre un tipo y su grupo.
        QStringList l = Basico();
        for (int i = l.size(); i >= 0; --i)
            l.insert(i, i % 2 ? u"# comentario"_qs : u"   "_qs);
        const auto t = Cargar(l);
        QCOMPARE(t->TiposMedidas[1].NombreGrupo, u"A"_qs);
        QCOMPARE(t->TiposMedidas[1].Sistemas[1].NumMedidas(), 2);
        QCOMPARE(t->NumGrupos, 2);
    }

    void definicionVaciaYNombreConBarras()
    {
        // Todo lo que sigue a la segunda barra invertida es el nombre, aunque lleve otras.
        const auto t = Cargar({u"!T"_qs, u"G"_qs, u"$S"_qs, u"\\\\sin definición"_qs, u"\\1\\a\\b"_qs,
                               u"&IMAGENES GRUPOS"_qs, u"//FIN"_qs});
        QCOMPARE(t->TiposMedidas[1].Sistemas[1].Medidas[1].Definicion, QString());
        QCOMPARE(t->TiposMedidas[1].Sistemas[1].Medidas[2].Nombre, u"a\\b"_qs);
        QCOMPARE(t->NumGrupos, 0);
    }

    void textosLargosSeCortan()
    {
        const auto t =
            Cargar({u"!"_qs + QString(300, u'x'), u"G"_qs, u"$S"_qs,
                    u"\\"_qs + QString(300, u'1') + u"\\n"_qs, u"&IMAGENES GRUPOS"_qs, u"//FIN"_qs});
        QCOMPARE(t->TiposMedidas[1].Nombre.size(), LongitudNombreMedida);
        QCOMPARE(t->TiposMedidas[1].Sistemas[1].Medidas[1].Definicion.size(), LongitudDefinicion);
    }

    void lineasAntesDeLasImagenesSeSaltan()
    {
        const auto t = Cargar({u"!T"_qs, u"G"_qs, u"$S"_qs, u"\\1\\u"_qs, u"otra cosa"_qs, u"más"_qs,
                               u"  &IMAGENES GRUPOS  "_qs, u"/G/x"_qs, u"//FIN"_qs});
        QCOMPARE(t->NumGrupos, 1);
        QCOMPARE(t->GruposMedidas[1].NumTipos(), 1);
    }

    void ficherosMalos_data()
    {
        QTest::addColumn<QStringList>("lineas");
        auto cortado = [](int n) { return Basico().mid(0, n); };
        QTest::newRow("vacío") << QStringList{};
        QTest::newRow("acaba tras el tipo") << cortado(1);
        QTest::newRow("acaba en una unidad") << cortado(4);
        QTest::newRow("sin //FIN") << cortado(17);
        QTest::newRow("sin &IMAGENES GRUPOS") << QStringList{u"!T"_qs, u"G"_qs, u"FIN"_qs, u"//FIN"_qs};
        QTest::newRow("unidad sin segundo separador")
            << QStringList{u"!T"_qs, u"G"_qs, u"$S"_qs, u"\\1 metro"_qs, u"&IMAGENES GRUPOS"_qs, u"//FIN"_qs};
        QTest::newRow("grupo sin segundo separador")
            << QStringList{u"!T"_qs, u"G"_qs, u"&IMAGENES GRUPOS"_qs, u"/G"_qs, u"//FIN"_qs};
        QTest::newRow("grupo sin barra inicial")
            << QStringList{u"!T"_qs, u"G"_qs, u"&IMAGENES GRUPOS"_qs, u"G/x"_qs, u"//FIN"_qs};
        QTest::newRow("tipo sin nombre")
            << QStringList{u"!"_qs, u"G"_qs, u"&IMAGENES GRUPOS"_qs, u"//FIN"_qs};
        QStringList tipos, sistemas{u"!T"_qs, u"G"_qs}, medidas{u"!T"_qs, u"G"_qs, u"$S"_qs}, grupos;
        for (int k = 0; k <= MaxTiposMedidas; ++k)
            tipos += {u"!T%1"_qs.arg(k), u"G"_qs};
        for (int k = 0; k <= MaxSistemasMedidas; ++k)
            sistemas += u"$S%1"_qs.arg(k);
        for (int k = 0; k <= MaxMedidas; ++k)
            medidas += u"\\1\\u%1"_qs.arg(k);
        grupos = QStringList{u"!T"_qs, u"G"_qs, u"&IMAGENES GRUPOS"_qs};
        for (int k = 0; k <= MaxGruposMedidas; ++k)
            grupos += u"/G%1/x"_qs.arg(k);
        const QStringList fin{u"&IMAGENES GRUPOS"_qs, u"//FIN"_qs};
        QTest::newRow("39 tipos") << tipos + fin;
        QTest::newRow("11 sistemas") << sistemas + fin;
        QTest::newRow("51 unidades") << medidas + fin;
        QTest::newRow("13 grupos") << grupos + QStringList{u"//FIN"_qs};
    }

    void ficherosMalos()
    {
        QFETCH(QStringList, lineas);
        QTemporaryDir dir;
        const QString traza = dir.filePath(u"t"_qs);
        qputenv("ELEMIRA_TRAZA", traza.toLocal8Bit());
        TTablasConversor tablas;
        QByteArray datos = Fichero(lineas);
        QBuffer b(&datos);
        bool fallo = false;
        try {
            CargarConversor(tablas, b, u"ruta"_qs);
        } catch (const ErrorCarga& e) {
            fallo = true;
            QCOMPARE(e.mensaje(), kMensaje);
        }
        qunsetenv("ELEMIRA_TRAZA");
        QVERIFY(fallo);
        QVERIFY(!b.isOpen());
        const QStringList t = prueba::LineasTraza(traza);
        QCOMPARE(t.first(), u"[CARGA CONVERSOR] Se cargan las medidas de conversion desde -> ruta"_qs);
        QCOMPARE(t.last(), kConErrores);
    }

    void ficheroQueNoExiste()
    {
        TTablasConversor tablas;
        QVERIFY_THROWS_EXCEPTION(ErrorCarga, CargarConversor(tablas, u"/no/existe/conversor.dat"_qs));
    }

    void trazaCompleta()
    {
        QTemporaryDir dir;
        const QString traza = dir.filePath(u"t"_qs);
        qputenv("ELEMIRA_TRAZA", traza.toLocal8Bit());
        Cargar({u"!Masa"_qs, u"A"_qs, u"$SI"_qs, u"\\1\\kg"_qs, u"&IMAGENES GRUPOS"_qs, u"/A/x"_qs,
                u"//FIN"_qs});
        qunsetenv("ELEMIRA_TRAZA");
        const QString c = u"[CARGA CONVERSOR] "_qs;
        QCOMPARE(
            prueba::LineasTraza(traza),
            (QStringList{c + u"Se cargan las medidas de conversion desde -> prueba"_qs,
                         c + u"Se cargan las medidas de tipo -> Masa"_qs,
                         c + u"   Se añade el sistema -> SI"_qs, c + u"      Se añade la medida -> kg"_qs,
                         c + u"Se finaliza la lectura de medidas CORRECTAMENTE"_qs,
                         c + u"Se cargan los grupos y sus imagenes"_qs, c + u"   Se añade el grupo -> A"_qs,
                         c + u"Se ha finalizado la carga del conversor CORRECTAMENTE"_qs}));
    }

    void cargaNuevaVaciaLaAnterior()
    {
        auto t = Cargar(Basico());
        QByteArray datos = Fichero({u"!X"_qs, u"Z"_qs, u"&IMAGENES GRUPOS"_qs, u"//FIN"_qs});
        QBuffer b(&datos);
        CargarConversor(*t, b);
        QCOMPARE(t->TiposMedidas[1].Nombre, u"X"_qs);
        QVERIFY(t->TiposMedidas[2].Nombre.isEmpty());
        QCOMPARE(t->NumGrupos, 0);
    }

    // ---- Conversiones ----------------------------------------------------------------------------------

    void convertir_data()
    {
        QTest::addColumn<QString>("origen");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("100 °C → °F") << "100|0"
                                     << "212|32" << 9 << 100.0 << "212";
        QTest::newRow("212 °F → °C") << "212|32"
                                     << "100|0" << 9 << 212.0 << "100";
        QTest::newRow("-40 °C → °F") << "100|0"
                                     << "212|32" << 9 << -40.0 << "-40";
        QTest::newRow("-40 °F → °C, 0 decimales") << "212|32"
                                                  << "100|0" << 0 << -40.0 << "-40";
        QTest::newRow("0 °C → K") << "100|0"
                                  << "373.15|273.15" << 9 << 0.0 << "273,15";
        QTest::newRow("0 K → °F") << "373.15|273.15"
                                  << "212|32" << 2 << 0.0 << "-459,67";
        QTest::newRow("sin segunda parte") << "1"
                                           << "1000|0" << 9 << 5.0 << "5000";
        QTest::newRow("segunda parte vacía") << "1|"
                                             << "1000" << 9 << 5.0 << "5000";
        QTest::newRow("partes de más se ignoran") << "1|0|7"
                                                  << "1000|0|x" << 9 << 5.0 << "5000";
        QTest::newRow("un tercio, 2 decimales") << "3"
                                                << "1" << 2 << 1.0 << "0,33";
        QTest::newRow("sin ceros sobrantes") << "1"
                                             << "1.5" << 9 << 1.0 << "1,5";
        QTest::newRow("2,5 con 0 decimales") << "1"
                                             << "1" << 0 << 2.5 << "3";
        QTest::newRow("-2,5 con 0 decimales") << "1"
                                              << "1" << 0 << -2.5 << "-3";
        QTest::newRow("-1,25 con 1 decimal") << "1"
                                             << "1" << 1 << -1.25 << "-1,3";
        QTest::newRow("-1,24 con 1 decimal") << "1"
                                             << "1" << 1 << -1.24 << "-1,2";
        QTest::newRow("1,005 con 2 decimales") << "1"
                                               << "1" << 2 << 1.005 << "1,01";
        QTest::newRow("pequeño redondeado a 0") << "1"
                                                << "1" << 3 << -0.0004 << "0";
        QTest::newRow("grande, científica") << "1"
                                            << "1e20" << 9 << 3.0 << "3E20";
        QTest::newRow("coma en la definición") << "0,5"
                                               << "1" << 9 << 1.0 << "2";
        QTest::newRow("recíprocas entre sí") << "100|-999"
                                             << "235.214583333333|-999" << 4 << 10.0 << "23,5215";
        QTest::newRow("a recíproca") << "1"
                                     << "100|-999" << 9 << 5.0 << "20";
        QTest::newRow("desde recíproca") << "100|-999"
                                         << "1" << 9 << 20.0 << "5";
        QTest::newRow("destino T") << "1"
                                   << "T" << 9 << 5.0 << "";
        QTest::newRow("destino P") << "1"
                                   << "P|0" << 9 << 5.0 << "";
        // Logarítmicas: nivel de presión sonora con referencia 20 µPa.
        QTest::newRow("1 Pa → dB") << "1"
                                   << "2e-05:20|-888" << 2 << 1.0 << "93,98";
        QTest::newRow("94 dB → Pa") << "2e-05:20|-888"
                                    << "1" << 3 << 93.9794 << "1";
        QTest::newRow("referencia → 0 dB") << "1000000"
                                           << "2e-05:20|-888" << 9 << 20.0 << "0";
        QTest::newRow("dB → B") << "2e-05:20|-888"
                                << "2e-05:2|-888" << 9 << 60.0 << "6";
        QTest::newRow("dB → Np") << "2e-05:20|-888"
                                 << "2e-05:2.30258509299|-888" << 6 << 20.0 << "2,302585";
        QTest::newRow("0 Pa → dB") << "1"
                                   << "2e-05:20|-888" << 9 << 0.0 << u"-\u221e"_qs;
    }

    void convertir()
    {
        QFETCH(QString, origen);
        QFETCH(QString, destino);
        QFETCH(int, decimales);
        QFETCH(double, valor);
        QFETCH(QString, esperado);
        QCOMPARE(ConvertirValor(origen, destino, decimales, valor), esperado);
    }

    void conversionesQueFallan_data()
    {
        QTest::addColumn<QString>("origen");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<double>("valor");
        QTest::newRow("0 a recíproca") << "1"
                                       << "100|-999" << 0.0;
        QTest::newRow("0 desde recíproca") << "100|-999"
                                           << "1" << 0.0;
        QTest::newRow("origen T") << "T"
                                  << "1" << 1.0;
        QTest::newRow("origen P") << "P"
                                  << "1" << 1.0;
        QTest::newRow("origen sin número") << "abc"
                                           << "1" << 1.0;
        QTest::newRow("destino sin número") << "1"
                                            << "x|0" << 1.0;
        QTest::newRow("factor 0") << "0"
                                  << "1" << 1.0;
        QTest::newRow("escala de referencias iguales") << "5|5"
                                                       << "212|32" << 1.0;
        QTest::newRow("desbordamiento") << "1e-300"
                                        << "1e300" << 1e100;
        QTest::newRow("negativo a logarítmica") << "1"
                                                << "2e-05:20|-888" << -1.0;
        QTest::newRow("logarítmica sin multiplicador") << "1"
                                                       << "2e-05|-888" << 1.0;
        QTest::newRow("logarítmica a recíproca") << "2e-05:20|-888"
                                                 << "1|-999" << 1.0;
        QTest::newRow("nivel desbordado") << "2e-05:20|-888"
                                          << "1" << 1e6;
    }

    void conversionesQueFallan()
    {
        QFETCH(QString, origen);
        QFETCH(QString, destino);
        QFETCH(double, valor);
        QVERIFY_THROWS_EXCEPTION(ErrorConversionMedida, ConvertirValor(origen, destino, 9, valor));
    }

    void redondear_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<double>("esperado");
        QTest::newRow("2,5") << 2.5 << 0 << 3.0;
        QTest::newRow("-2,5") << -2.5 << 0 << -3.0;
        QTest::newRow("0,5") << 0.5 << 0 << 1.0;
        QTest::newRow("0,4") << 0.4 << 0 << 0.0;
        QTest::newRow("9,999 a 2") << 9.999 << 2 << 10.0;
        QTest::newRow("2,675 a 2") << 2.675 << 2 << 2.68;
        QTest::newRow("0,000125 a 5") << 0.000125 << 5 << 0.00013;
        QTest::newRow("1e-12 a 10") << 1e-12 << 10 << 0.0;
        QTest::newRow("5e-11 a 10") << 5e-11 << 10 << 1e-10;
        QTest::newRow("123456,789 a 1") << 123456.789 << 1 << 123456.8;
        QTest::newRow("grande intacto") << 1.5e20 << 3 << 1.5e20;
        QTest::newRow("cero") << 0.0 << 4 << 0.0;
    }

    void redondear()
    {
        QFETCH(double, valor);
        QFETCH(int, decimales);
        QFETCH(double, esperado);
        QCOMPARE(Redondear(valor, decimales), esperado);
    }

    void porNombre()
    {
        const auto t = Cargar(Basico());
        QCOMPARE(
            ConvertirPorNombre(t->GruposMedidas, u"Temperatura", u"Celsius (C)", 10, u"Fahrenheit (F)", 37),
            98.6);
        QCOMPARE(ConvertirPorNombre(t->GruposMedidas, u"Longitud", u"Metro (m)", 10, u"cm", 1.5), 150.0);
    }

    void porNombreFalla_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("origen");
        QTest::addColumn<QString>("destino");
        QTest::newRow("tipo que no existe") << "Tiempo"
                                            << "Metro (m)"
                                            << "cm";
        QTest::newRow("origen que no existe") << "Longitud"
                                              << "Pulgada"
                                              << "cm";
        QTest::newRow("destino que no existe") << "Longitud"
                                               << "cm"
                                               << "";
        QTest::newRow("unidad de otro tipo") << "Longitud"
                                             << "kg"
                                             << "cm";
        QTest::newRow("nombre sin recortar") << "Longitud"
                                             << "cm "
                                             << "cm";
    }

    void porNombreFalla()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, origen);
        QFETCH(QString, destino);
        const auto t = Cargar(Basico());
        QVERIFY_THROWS_EXCEPTION(ErrorConversionMedida,
                                 ConvertirPorNombre(t->GruposMedidas, tipo, origen, 10, destino, 1));
    }

    // ---- Datos que se distribuyen ----------------------------------------------------------------------

    void datosCargan()
    {
        TTablasConversor t;
        CargarConversor(t, kDatos);
        QCOMPARE(t.NumGrupos, MaxGruposMedidas);
        int enGrupos = 0;
        for (int g = 1; g <= t.NumGrupos; ++g) {
            QVERIFY2(t.GruposMedidas[g].NumTipos() > 0, qPrintable(t.GruposMedidas[g].Nombre));
            QVERIFY2(!t.GruposMedidas[g].Imagen.isEmpty(), qPrintable(t.GruposMedidas[g].Nombre));
            enGrupos += t.GruposMedidas[g].NumTipos();
        }
        // Todos los tipos llenos, cada uno en un grupo y con unidades de nombre único dentro del tipo.
        QCOMPARE(enGrupos, MaxTiposMedidas);
        for (const TTipoMedidas& tipo : t.TiposMedidas) {
            QVERIFY(!tipo.Nombre.isEmpty());
            QVERIFY2(tipo.NumSistemas() > 0, qPrintable(tipo.Nombre));
            QSet<QString> nombres;
            for (const TSistemaMedidas& s : tipo.Sistemas) {
                QVERIFY2(s.NumMedidas() > 0, qPrintable(tipo.Nombre + u" / "_qs + s.Nombre));
                for (const TMedida& m : s.Medidas) {
                    QVERIFY2(!nombres.contains(m.Nombre), qPrintable(tipo.Nombre + u": "_qs + m.Nombre));
                    nombres.insert(m.Nombre);
                }
            }
        }
    }

    void datosNombresQueUsanOtrasVentanas_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("unidad");
        // Propiedades del elemento.
        QTest::newRow("volumen cm³") << "Volumen"
                                     << "cm³";
        QTest::newRow("densidad g/cm³") << "Densidad"
                                        << "Gramo por centímetro cúbico (g/cm³)";
        QTest::newRow("Celsius") << "Temperatura"
                                 << "Celsius (C)";
        QTest::newRow("kJ") << "Energía"
                            << "kJ";
        // Calculadora de gases.
        for (const char16_t* p :
             {u"Atmósfera (atm)", u"Pascal (Pa)", u"Bar", u"kgf/cm²", u"kgf/m²", u"mmHg (Torr)"})
            QTest::newRow(qPrintable(QString::fromUtf16(p))) << "Presión" << QString::fromUtf16(p);
        QTest::newRow("litro") << "Volumen"
                               << "Litro (l)";
        for (const char16_t* p : {u"Kelvin (K)", u"Fahrenheit (F)", u"Reaumur (R)", u"Rankine (Ra)"})
            QTest::newRow(qPrintable(QString::fromUtf16(p))) << "Temperatura" << QString::fromUtf16(p);
    }

    void datosNombresQueUsanOtrasVentanas()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, unidad);
        TTablasConversor t;
        CargarConversor(t, kDatos);
        // Se convierte ida y vuelta: la unidad existe y no es un destino vedado.
        const double ida = ConvertirPorNombre(t.GruposMedidas, tipo, unidad, 10, unidad, 12.5);
        QCOMPARE(ida, 12.5);
    }

    void datosValoresConocidos_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("origen");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<double>("valor");
        QTest::addColumn<double>("esperado");
        QTest::addColumn<int>("decimales");
        QTest::newRow("100 °C = 212 °F") << "Temperatura"
                                         << "Celsius (C)"
                                         << "Fahrenheit (F)" << 100.0 << 212.0 << 10;
        QTest::newRow("-40 °F = -40 °C") << "Temperatura"
                                         << "Fahrenheit (F)"
                                         << "Celsius (C)" << -40.0 << -40.0 << 10;
        QTest::newRow("0 K = 0 °Ra") << "Temperatura"
                                     << "Kelvin (K)"
                                     << "Rankine (Ra)" << 0.0 << 0.0 << 10;
        QTest::newRow("80 °Ré = 100 °C") << "Temperatura"
                                         << "Reaumur (R)"
                                         << "Celsius (C)" << 80.0 << 100.0 << 10;
        QTest::newRow("1 atm = 101325 Pa") << "Presión"
                                           << "Atmósfera (atm)"
                                           << "Pascal (Pa)" << 1.0 << 101325.0 << 10;
        QTest::newRow("1 atm = 760 mmHg") << "Presión"
                                          << "Atmósfera (atm)"
                                          << "mmHg (Torr)" << 1.0 << 760.0 << 3;
        QTest::newRow("1 kgf/cm² = 98066,5 Pa") << "Presión"
                                                << "kgf/cm²"
                                                << "Pascal (Pa)" << 1.0 << 98066.5 << 10;
        QTest::newRow("1 l = 1000 cm³") << "Volumen"
                                        << "Litro (l)"
                                        << "cm³" << 1.0 << 1000.0 << 10;
        QTest::newRow("1 pulgada = 2,54 cm") << "Longitud"
                                             << "Pulgada (in)"
                                             << "Centímetro (cm)" << 1.0 << 2.54 << 10;
        QTest::newRow("1 kcal = 4,184 kJ") << "Energía"
                                           << "Kilocaloría (kcal)"
                                           << "kJ" << 1.0 << 4.184 << 10;
        QTest::newRow("1 g/cm³ = 1000 kg/m³") << "Densidad"
                                              << "Gramo por centímetro cúbico (g/cm³)"
                                              << "Kilogramo por metro cúbico (kg/m³)" << 1.0 << 1000.0 << 10;
        QTest::newRow("5 l/100 km = 20 km/l") << "Consumo de combustible"
                                              << "Litros por 100 km (l/100 km)"
                                              << "Kilómetros por litro (km/l)" << 5.0 << 20.0 << 10;
        QTest::newRow("1 Pa ≈ 93,98 dB") << "Nivel sonoro"
                                         << "Pascal (Pa)"
                                         << "Decibelio SPL (dB)" << 1.0 << 93.98 << 2;
        QTest::newRow("0 dBm = 1 mW") << "Potencia"
                                      << "dBm (ref. 1 mW)"
                                      << "Milivatio (mW)" << 0.0 << 1.0 << 10;
        QTest::newRow("30 dBm = 0 dBW") << "Potencia"
                                        << "dBm (ref. 1 mW)"
                                        << "dBW (ref. 1 W)" << 30.0 << 0.0 << 9;
        QTest::newRow("1 Ci = 3,7e10 Bq") << "Radiactividad"
                                          << "Curio (Ci)"
                                          << "Becquerel (Bq)" << 1.0 << 3.7e10 << 0;
    }

    void datosValoresConocidos()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, origen);
        QFETCH(QString, destino);
        QFETCH(double, valor);
        QFETCH(double, esperado);
        QFETCH(int, decimales);
        TTablasConversor t;
        CargarConversor(t, kDatos);
        QCOMPARE(ConvertirPorNombre(t.GruposMedidas, tipo, origen, decimales, destino, valor), esperado);
    }

    void datosIdaYVuelta()
    {
        // Cada unidad ida y vuelta a la primera de su tipo devuelve el valor: un factor mal escrito o una
        // definición ilegible se ven aquí.
        TTablasConversor t;
        CargarConversor(t, kDatos);
        for (const TTipoMedidas& tipo : t.TiposMedidas) {
            const TMedida& base = tipo.Sistemas[1].Medidas[1];
            for (const TSistemaMedidas& s : tipo.Sistemas) {
                for (const TMedida& m : s.Medidas) {
                    const QString donde = tipo.Nombre + u": "_qs + m.Nombre;
                    try {
                        // Se sale de la unidad mayor, para que la ida no quede en cero al redondear.
                        const TMedida* a = &base;
                        const TMedida* b = &m;
                        QString ida = ConvertirValor(a->Definicion, b->Definicion, 10, 3.75);
                        QVERIFY2(!ida.isEmpty(), qPrintable(donde));
                        if (std::fabs(NumeroDesdeTexto(ida)) < 1) {
                            std::swap(a, b);
                            ida = ConvertirValor(a->Definicion, b->Definicion, 10, 3.75);
                        }
                        const QString vuelta =
                            ConvertirValor(b->Definicion, a->Definicion, 10, NumeroDesdeTexto(ida));
                        const double v = NumeroDesdeTexto(vuelta);
                        QVERIFY2(std::fabs(v - 3.75) < 1e-6,
                                 qPrintable(donde + u" → "_qs + ida + u" → "_qs + vuelta));
                    } catch (const ErrorConversionMedida& e) {
                        QFAIL(qPrintable(donde + u": "_qs + e.mensaje()));
                    }
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TstConversor)
#include "tst_conversor.moc"
