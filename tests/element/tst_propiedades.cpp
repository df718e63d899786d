// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cargadatos.h"
#include "app/tfmadre.h"
#include "core/navegacion.h"
#include "element/tfpropiedades.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Expected tooltip on any button whose target window is not enabled in TFMadre; the tooltip,
// conversion and window-button cases compare against it.
const QString kPendiente = u"Disponible próximamente"_qs;

/// Texto de un control por su nombre: el de un panel o etiqueta, o el contenido de una memo.
QString Texto(const QWidget& ventana, const QString& nombre)
{
    // A QLabel is looked up first, then a QPlainTextEdit. When neither exists it warns with the
    // name and returns a marker text, so the comparison fails showing the mismatch instead of the
    // lookup aborting the case.
    if (auto* l = ventana.findChild<QLabel*>(nombre)) return l->text();
    if (auto* m = ventana.findChild<QPlainTextEdit*>(nombre)) return m->toPlainText();
    qWarning("No existe el control %s", qPrintable(nombre));
    return u"<no existe>"_qs;
}

// Returns null and warns when no child of type T has that name. Callers wrapped in QVERIFY get a
// failure naming the control; callers that dereference the result straight away assume the control
// exists.
template <typename T> T* Control(const QWidget& ventana, const QString& nombre)
{
    T* c = ventana.findChild<T*>(nombre);
    if (!c) qWarning("No existe el control %s", qPrintable(nombre));
    return c;
}

/// Navegación de prueba: la ventana principal hace el trabajo y aquí queda apuntado qué ventanas se pidieron.
class NavegacionGrabada : public TNavegacion
{
public:
    // Holds a reference to the main window, so the TFMadre must outlive this object; the fixture
    // keeps that order through its member declarations.
    explicit NavegacionGrabada(TFMadre& madre) : madre_(madre) {}
    // Every method forwards to TFMadre, so the property window drives the real main window. Only
    // Abrir also records what was asked.
    void Seleccionar(int numero) override { madre_.Seleccionar(numero); }
    void Abrir(TVentana tipo, const TEntrega& entrega = {}) override
    {
        // Each call is appended in call order, before forwarding. That lets the tests compare the
        // exact sequence of windows and deliveries with an expected list.
        abiertas.append({tipo, entrega});
        // La petición de conversión se anota al abrir: el conversor la aplica y la vacía.
        const EstadoAplicacion& e = madre_.estado();
        // The four request fields are read before madre_.Abrir runs. Capturing after the forward
        // would see them already emptied by the converter. The order stored is type, value, source
        // unit, destination unit, which is the order peticionConversion compares.
        peticion = {e.TipoSolicitado, e.ValorSolicitado, e.UnidadOrigenSolicitada, e.UnidadDestinoSolicitada};
        madre_.Abrir(tipo, entrega);
    }
    void Ayuda(int contexto) override { madre_.Ayuda(contexto); }
    void Pintar(int configuracion) override { madre_.Pintar(configuracion); }
    // Availability comes from TFMadre, so habilitarVentana calls in the tests decide which buttons
    // the property window enables and which tooltip it uses.
    bool Disponible(TVentana tipo) const override { return madre_.Disponible(tipo); }

    // Cleared by init before every case, and again mid-case where only later clicks must be
    // compared.
    QList<std::pair<TVentana, TEntrega>> abiertas;
    QStringList peticion; ///< tipo, valor, unidad de origen y de destino pedidos al abrir la última ventana

private:
    TFMadre& madre_;
};

} // namespace

// One TFMadre and one recording navigation are shared by all cases, created once in initTestCase.
// Each case builds its own TFPropiedades on the stack, so windows never carry state from one case
// to the next.
class TstPropiedades : public QObject
{
    Q_OBJECT

    std::unique_ptr<TFMadre> madre_;
    // Declared after madre_, so it is destroyed first and never holds a dangling reference to the
    // main window.
    std::unique_ptr<NavegacionGrabada> navegacion_;

    TFMadre& madre() { return *madre_; }
    NavegacionGrabada& grabada() { return *navegacion_; }
    // Indexes ListaPrincipal directly by atomic number. The checks on Hierro at 26 and Oganesón at
    // 118 hold only because the list position equals the atomic number.
    const TElemento& elemento(int n) { return madre().estado().ListaPrincipal[n]; }
    /// Hierro con los cambios que quiera cada caso, para probar datos que el catálogo real no tiene.
    TElemento copiaHierro() { return elemento(26); }

private slots:
    void initTestCase()
    {
        // The main window must exist before the navigation that references it. The catalog is
        // loaded from the data folder under the build-time ELEMIRA_BINARIOS path.
        madre_ = std::make_unique<TFMadre>();
        navegacion_ = std::make_unique<NavegacionGrabada>(*madre_);
        CargarDatosArranque(madre().estado(), QStringLiteral(ELEMIRA_BINARIOS "/data"));
        // Guards every later case: if loading failed or indexing shifted, iron would not be at 26
        // and the expected texts below would mean nothing.
        QCOMPARE(elemento(26).Nombre, u"Hierro"_qs);
    }

    // Runs before each case. All windows start disabled, so a case that needs one enables it
    // itself. Selection is reset to 1, and the recorded openings are cleared so counts start at
    // zero.
    void init()
    {
        // Cada caso empieza con las órdenes de ventana como las deja la ventana principal: sin ventanas.
        for (int v = 0; v < NumVentanas; ++v)
            madre().habilitarVentana(static_cast<TVentana>(v), false);
        madre().estado().ElementoSeleccionado = 1;
        grabada().abiertas.clear();
    }

    void controlesYValoresIniciales()
    {
        TFPropiedades v(madre().estado(), grabada());
        // Builds every tab up front; without this only the General tab exists, as
        // pestanasAlElegirlas shows.
        v.construirPestanas();
        QCOMPARE(v.windowTitle(), u"Propiedades"_qs);
        QTabWidget* pestanas = Control<QTabWidget>(v, u"glPageControl1"_qs);
        QVERIFY(pestanas);
        QStringList titulos;
        for (int i = 0; i < pestanas->count(); ++i)
            titulos << pestanas->tabText(i);
        QCOMPARE(titulos, (QStringList{u"General"_qs, u"Fisica"_qs, u"Configuración Electrónica"_qs,
                                       u"Rayos X"_qs, u"Historia"_qs, u"Otros"_qs, u"Herramientas"_qs}));

        // Paneles de valor y memos: todos existen y muestran "--" hasta el primer relleno.
        QStringList conGuiones = {u"pnlPMasa"_qs,       u"pnlPPtoFusion"_qs,  u"pnlPPtoEbull"_qs,
                                  u"pnlPDensidad"_qs,   u"pnlPVolumen"_qs,    u"pnlPElectroneg"_qs,
                                  u"pnlPCEspecific"_qs, u"pnlPCVaporiza"_qs,  u"pnlPCFusion"_qs,
                                  u"pnlPPeriodo"_qs,    u"pnlPGrupo"_qs,      u"pnlPValencia"_qs,
                                  u"pnlPShells"_qs,     u"pnlPacidoBase"_qs,  u"pnlPtipoelemento"_qs,
                                  u"pnlpestado"_qs,     u"pnlPIP1"_qs,        u"pnlPIP2"_qs,
                                  u"pnlPIP3"_qs,        u"pnlPRatomico"_qs,   u"pnlPRCovalente"_qs,
                                  u"pnlPRionico"_qs,    u"pnlPCElectrica"_qs, u"pnlPCTermica"_qs,
                                  u"pnlPPCorteza"_qs,   u"pnlpcexpansion"_qs, u"pnlpmelesticidad"_qs,
                                  u"pnlPgravedad"_qs,   u"pnlPEstrElect"_qs,  u"mconfeleccompleta"_qs,
                                  u"pnlPAgno"_qs,       u"pnlPLugar"_qs,      u"mmoPPersonaje"_qs,
                                  u"mmoPOrigenNom"_qs,  u"mmoPOtrosHis"_qs,   u"mmoPAplicacion"_qs,
                                  u"mmoPObtencion"_qs,  u"Pdescripcion"_qs,   u"lPsimbolo"_qs,
                                  u"lPNumero"_qs,       u"lPNombre"_qs,       u"lPMasa2"_qs};
        // The X-ray tab has six emission and six yield labels but nine absorption labels, named
        // xrayE1..6, xrayf1..6 and xraya1..9.
        for (int k = 1; k <= 6; ++k)
            conGuiones << u"xrayE%1"_qs.arg(k) << u"xrayf%1"_qs.arg(k);
        for (int k = 1; k <= 9; ++k)
            conGuiones << u"xraya%1"_qs.arg(k);
        for (const QString& nombre : conGuiones)
            QVERIFY2(Texto(v, nombre) == u"--"_qs, qPrintable(nombre));

        // The configuration grid has 7 shells × s, p, d, f labels named like ce3d, plus one total
        // per shell such as ce7total: 35 labels in all.
        for (int n = 1; n <= 7; ++n) {
            for (QChar l : {u's', u'p', u'd', u'f'})
                QVERIFY(Control<QLabel>(v, u"ce%1%2"_qs.arg(n).arg(l)));
            QVERIFY(Control<QLabel>(v, u"ce%1total"_qs.arg(n)));
        }
        for (const QString& nombre : {u"Panel"_qs, u"pnlTituloPropiedades"_qs, u"imgDibujo"_qs})
            QVERIFY2(Control<QWidget>(v, nombre), qPrintable(nombre));
        for (const QString& nombre : {u"cbbcomparar"_qs, u"cbbenlace"_qs})
            QVERIFY2(Control<QComboBox>(v, nombre), qPrintable(nombre));

        // Pistas de la cabecera y de la navegación; la del último botón es el nombre del elemento 118.
        const QList<std::pair<QString, QString>> pistas = {
            {u"lPsimbolo"_qs, u"Symbol"_qs},       {u"lPNumero"_qs, u"Atomic number"_qs},
            {u"lPNombre"_qs, u"Name"_qs},          {u"lPMasa2"_qs, u"Atomic weight"_qs},
            {u"btnpatras"_qs, u"Hydrogen"_qs},     {u"btnatras"_qs, u"Prior element"_qs},
            {u"btnalante"_qs, u"Next element"_qs}, {u"btnpalante"_qs, elemento(118).Nombre},
            {u"btnCVolumen"_qs, kPendiente},
        };
        // The tooltip of btnpalante is taken from the catalog name of element 118. The check after
        // it ties that to a literal name, so a shifted catalog fails here.
        for (const auto& [nombre, pista] : pistas)
            QCOMPARE(Control<QWidget>(v, nombre)->toolTip(), pista);
        QCOMPARE(elemento(118).Nombre, u"Oganesón"_qs);
    }

    // Each row pairs a control name with its text after showing iron. Decimals use a comma, as in
    // 55,845. Shell totals add the subshells of that shell: shell 3 is 3s2 3p6 3d6, so 2+6+6 = 14.
    // An absent subshell such as 4p is empty, while an empty shell total such as 7 shows "0".
    void hierro_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("título") << "pnlTituloPropiedades"
                                << "26 - Hierro - Fe";
        QTest::newRow("configuración") << "pnlPEstrElect"
                                       << "[Ar] 3d6 4s2";
        QTest::newRow("completa") << "mconfeleccompleta"
                                  << "1s2 2s2 2p6 3s2 3p6 3d6 4s2";
        QTest::newRow("3d") << "ce3d"
                            << "6";
        QTest::newRow("4s") << "ce4s"
                            << "2";
        QTest::newRow("4p ausente") << "ce4p"
                                    << "";
        QTest::newRow("total 1") << "ce1total"
                                 << "2";
        QTest::newRow("total 3") << "ce3total"
                                 << "14";
        QTest::newRow("total 4") << "ce4total"
                                 << "2";
        QTest::newRow("total 7 vacío") << "ce7total"
                                       << "0";
        QTest::newRow("símbolo") << "lPsimbolo"
                                 << "Fe";
        QTest::newRow("número") << "lPNumero"
                                << "26";
        QTest::newRow("nombre") << "lPNombre"
                                << "Hierro";
        QTest::newRow("masa cabecera") << "lPMasa2"
                                       << "55,845";
        QTest::newRow("masa") << "pnlPMasa"
                              << "55,845";
        QTest::newRow("periodo") << "pnlPPeriodo"
                                 << "4";
        QTest::newRow("grupo") << "pnlPGrupo"
                               << "8";
        QTest::newRow("fusión") << "pnlPPtoFusion"
                                << "1537,85";
        QTest::newRow("ebullición") << "pnlPPtoEbull"
                                    << "2860,85";
        QTest::newRow("tipo") << "pnlPtipoelemento"
                              << "Metal de Transicción";
        QTest::newRow("carácter") << "pnlpestado"
                                  << "Metal";
        // Iron has no MA data, so that slot keeps "--". Yields are shown as percentages, for
        // example 35,46%.
        QTest::newRow("emisión KA") << "xrayE1"
                                    << "6403,9";
        QTest::newRow("emisión MA sin dato") << "xrayE5"
                                             << "--";
        QTest::newRow("absorción M-V") << "xraya9"
                                       << "3,6";
        QTest::newRow("rendimiento KA") << "xrayf1"
                                        << "35,46%";
        QTest::newRow("rendimiento MA sin dato") << "xrayf5"
                                                 << "--";
        QTest::newRow("rendimiento MB") << "xrayf6"
                                        << "0,2194%";
        QTest::newRow("año") << "pnlPAgno"
                             << "Antigüedad";
    }
    // Every row builds a fresh window and fills it from the catalog's iron, so rows do not depend
    // on each other.
    void hierro()
    {
        QFETCH(QString, control);
        QFETCH(QString, esperado);
        TFPropiedades v(madre().estado(), grabada());
        v.construirPestanas();
        // Fills the window from whatever element is passed. It does not read ElementoSeleccionado,
        // which init left at 1.
        MostrarEnPropiedades(v, elemento(26));
        QCOMPARE(Texto(v, control), esperado);
    }

    // The crystal drawing must have a loaded pixmap, be visible and carry a tooltip naming the
    // structure. The memos get trimmed text and a cursor at position 0.
    void hierroCristalYTextos()
    {
        TFPropiedades v(madre().estado(), grabada());
        v.construirPestanas();
        MostrarEnPropiedades(v, elemento(26));
        QLabel* dibujo = Control<QLabel>(v, u"imgDibujo"_qs);
        QCOMPARE(dibujo->toolTip(), u"Cúbica, centrada en el cuerpo"_qs);
        QVERIFY(!dibujo->pixmap().isNull());
        QVERIFY(!dibujo->isHidden());
        // Las memos reciben su texto recortado y empiezan por el principio.
        QCOMPARE(Texto(v, u"mmoPAplicacion"_qs), elemento(26).Usos.trimmed());
        QCOMPARE(Control<QPlainTextEdit>(v, u"mmoPAplicacion"_qs)->textCursor().position(), 0);
        QCOMPARE(Texto(v, u"Pdescripcion"_qs), elemento(26).Descripcion.trimmed());
    }

    // Back buttons are enabled only above element 1 and forward buttons only below 118. The rows
    // cover both ends and their neighbours 2 and 117.
    void navegacion_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("atras");
        QTest::addColumn<bool>("alante");
        QTest::newRow("primero") << 1 << false << true;
        QTest::newRow("segundo") << 2 << true << true;
        QTest::newRow("117") << 117 << true << true;
        QTest::newRow("último") << 118 << true << false;
    }
    // ElementoSeleccionado stays 1 in every row, so the 118 row shows the enabled state follows
    // the displayed element, not the selection.
    void navegacion()
    {
        QFETCH(int, numero);
        QFETCH(bool, atras);
        QFETCH(bool, alante);
        TFPropiedades v(madre().estado(), grabada());
        v.construirPestanas();
        MostrarEnPropiedades(v, elemento(numero));
        QCOMPARE(Control<QToolButton>(v, u"btnpatras"_qs)->isEnabled(), atras);
        QCOMPARE(Control<QToolButton>(v, u"btnatras"_qs)->isEnabled(), atras);
        QCOMPARE(Control<QToolButton>(v, u"btnalante"_qs)->isEnabled(), alante);
        QCOMPARE(Control<QToolButton>(v, u"btnpalante"_qs)->isEnabled(), alante);
    }

    // Expected selections after one click starting from iron: first → 1, previous 26−1 = 25, next
    // 26+1 = 27, last → 118.
    void botonesSeleccionan_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<int>("esperado");
        QTest::newRow("primero") << "btnpatras" << 1;
        QTest::newRow("anterior") << "btnatras" << 25;
        QTest::newRow("siguiente") << "btnalante" << 27;
        QTest::newRow("último") << "btnpalante" << 118;
    }
    void botonesSeleccionan()
    {
        QFETCH(QString, boton);
        QFETCH(int, esperado);
        TFPropiedades v(madre().estado(), grabada());
        v.construirPestanas();
        // Selection is set to 26 before filling, matching the shown element, so the step buttons
        // move relative to 26.
        madre().estado().ElementoSeleccionado = 26;
        MostrarEnPropiedades(v, elemento(26));
        v.show();
        QTest::mouseClick(Control<QToolButton>(v, boton), Qt::LeftButton);
        QCOMPARE(madre().estado().ElementoSeleccionado, esperado);
    }

    // Both lists are comma-separated strings with '.' decimals, split into six slots. Emission
    // items are shown as text with '.' turned into ',', for example "1.2.3" becomes "1,2,3". Yield
    // items are parsed as fractions and shown as percentages: 0.0094 → 0,94%, 1 → 100%, 0.00001 →
    // 0,001%. A yield that is not a number shows "--".
    void rayosXMalFormados_data()
    {
        QTest::addColumn<QString>("emision");
        QTest::addColumn<QString>("fluorescencia");
        QTest::addColumn<QStringList>("emitidos");
        QTest::addColumn<QStringList>("rendimientos");
        QTest::newRow("rendimiento pequeño")
            << "1,2,3,4,5,6"
            << "0.0094,1,0.5,0.00001,--,0"
            << QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs}
            << QStringList{u"0,94%"_qs, u"100%"_qs, u"50%"_qs, u"0,001%"_qs, u"--"_qs, u"0%"_qs};
        // Only the first slot is filled, so the five missing slots on each list show "--".
        QTest::newRow("listas cortas")
            << "6403.9"
            << "0.0094" << QStringList{u"6403,9"_qs, u"--"_qs, u"--"_qs, u"--"_qs, u"--"_qs, u"--"_qs}
            << QStringList{u"0,94%"_qs, u"--"_qs, u"--"_qs, u"--"_qs, u"--"_qs, u"--"_qs};
        // Un valor vacío se muestra vacío, tal cual; solo lo que le falta a la lista es "--".
        QTest::newRow("vacías") << ""
                                << ""
                                << QStringList{QString(), u"--"_qs, u"--"_qs, u"--"_qs, u"--"_qs, u"--"_qs}
                                << QStringList(6, u"--"_qs);
        // The emission text "a" is kept as it is, and its empty second item shows empty. In the
        // yield list, "abc" and the empty item give "--", while 1e-3 is accepted and shown as
        // 0,1%.
        QTest::newRow("texto y huecos")
            << "a,,3,4,5,6"
            << "abc,0.5,,1e-3,0.1,0.2,0.3"
            << QStringList{u"a"_qs, QString(), u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs}
            // El último valor llega hasta el final: "0.2,0.3" no es un número.
            << QStringList{u"--"_qs, u"50%"_qs, u"--"_qs, u"0,1%"_qs, u"10%"_qs, u"--"_qs};
        // Emission is not parsed, so two dots both become commas. The yield "0.1.2" fails to parse
        // and gives "--".
        QTest::newRow("dos comas decimales")
            << "1.2.3,2,3,4,5,6"
            << "0.1.2,1,1,1,1,1" << QStringList{u"1,2,3"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs}
            << QStringList{u"--"_qs, u"100%"_qs, u"100%"_qs, u"100%"_qs, u"100%"_qs, u"100%"_qs};
    }
    // Works on a modified copy of iron, so the shared catalog stays intact for the other cases.
    void rayosXMalFormados()
    {
        QFETCH(QString, emision);
        QFETCH(QString, fluorescencia);
        QFETCH(QStringList, emitidos);
        QFETCH(QStringList, rendimientos);
        TElemento e = copiaHierro();
        e.RayosXEmision = emision;
        e.RayosXFluorescencia = fluorescencia;
        // Split on commas this gives two items: "7112" and "846.1", shown as "846,1". The other
        // seven absorption slots show "--", as compared below.
        e.RayosXAbsorcion = u"7112,846.1"_qs;
        TFPropiedades v(madre().estado(), grabada());
        v.construirPestanas();
        QVERIFY_THROWS_NO_EXCEPTION(MostrarEnPropiedades(v, e));
        QStringList vistosE, vistosF, vistosA;
        for (int k = 1; k <= 6; ++k) {
            vistosE << Texto(v, u"xrayE%1"_qs.arg(k));
            vistosF << Texto(v, u"xrayf%1"_qs.arg(k));
        }
        for (int k = 1; k <= 9; ++k)
            vistosA << Texto(v, u"xraya%1"_qs.arg(k));
        QCOMPARE(vistosE, emitidos);
        QCOMPARE(vistosF, rendimientos);
        QCOMPARE(vistosA, (QStringList{u"7112"_qs, u"846,1"_qs} + QStringList(7, u"--"_qs)));
        // El resto del refresco se hace igual.
        QCOMPARE(Texto(v, u"ce3d"_qs), u"6"_qs);
    }

    // pnlPMasa shows the raw text unchanged. The header lPMasa2 rounds to three decimals with ties
    // to even: 1,00794 → 1,008 and 1,0625 → 1,062. A mass number in parentheses loses them: (222)
    // → 222. Text or a '.' decimal gives "--".
    void masa_data()
    {
        QTest::addColumn<QString>("masa");
        QTest::addColumn<QString>("cabecera");
        QTest::newRow("número másico") << "(222)"
                                       << "222";
        QTest::newRow("redondeo") << "1,00794"
                                  << "1,008";
        QTest::newRow("empate al par") << "1,0625"
                                       << "1,062";
        QTest::newRow("sin dato") << "--"
                                  << "--";
        QTest::newRow("texto") << "desconocida"
                               << "--";
        QTest::newRow("punto") << "55.845"
                               << "--";
    }
    void masa()
    {
        QFETCH(QString, masa);
        QFETCH(QString, cabecera);
        TElemento e = copiaHierro();
        e.MasaAtomica = masa;
        TFPropiedades v(madre().estado(), grabada());
        v.construirPestanas();
        QVERIFY_THROWS_NO_EXCEPTION(MostrarEnPropiedades(v, e));
        QCOMPARE(Texto(v, u"lPMasa2"_qs), cabecera);
        QCOMPARE(Texto(v, u"pnlPMasa"_qs), masa);
        // A mass that cannot be parsed must not affect the title built from number, name and
        // symbol.
        QCOMPARE(Texto(v, u"pnlTituloPropiedades"_qs), u"26 - Hierro - Fe"_qs);
    }

    // A subshell count that cannot be read, such as "3dx", turns the full configuration and the
    // shell totals into "--". The X-ray tab is still filled from the same refresh.
    void configuracionIlegible()
    {
        TElemento e = copiaHierro();
        e.ConfiguracionElectronica = u"[Ar] 3dx 4s2"_qs;
        TFPropiedades v(madre().estado(), grabada());
        v.construirPestanas();
        QVERIFY_THROWS_NO_EXCEPTION(MostrarEnPropiedades(v, e));
        QCOMPARE(Texto(v, u"mconfeleccompleta"_qs), u"--"_qs);
        QCOMPARE(Texto(v, u"ce3total"_qs), u"--"_qs);
        QCOMPARE(Texto(v, u"xrayE1"_qs), u"6403,9"_qs);
    }

    // Uses its own local TFMadre rather than the fixture, so the windows it opens and closes go
    // away with it and do not reach later cases.
    void abiertaDesdeLaVentanaPrincipal()
    {
        // El camino real: la ventana principal la abre, el refresco la llena y la navegación la vuelve a
        // llenar.
        TFMadre madre;
        CargarDatosArranque(madre.estado(), QStringLiteral(ELEMIRA_BINARIOS "/data"));
        madre.estado().ElementoSeleccionado = 117;
        // Starting at 117 means a single "next" click reaches the last element, where both forward
        // buttons must turn off.
        madre.abrirVentana(TVentana::Propiedades);
        TFPropiedades* v = madre.propiedades();
        QVERIFY(v);
        QCOMPARE(Texto(*v, u"pnlTituloPropiedades"_qs), u"117 - Teneso - Ts"_qs);
        Control<QToolButton>(*v, u"btnalante"_qs)->click();
        QCOMPARE(madre.estado().ElementoSeleccionado, 118);
        QCOMPARE(Texto(*v, u"pnlTituloPropiedades"_qs), u"118 - Oganesón - Og"_qs);
        QVERIFY(!Control<QToolButton>(*v, u"btnalante"_qs)->isEnabled());
        QVERIFY(!Control<QToolButton>(*v, u"btnpalante"_qs)->isEnabled());

        // Abrirla otra vez no crea otra; cerrada y reabierta, muestra el último elemento elegido.
        madre.abrirVentana(TVentana::Propiedades);
        // A second open returns the same window pointer instead of building another.
        QCOMPARE(madre.propiedades(), v);
        v->parentWidget()->close();
        // The window goes away after its parent is closed, not at once. QTRY_VERIFY polls until
        // propiedades() returns null or the timeout expires.
        QTRY_VERIFY(!madre.propiedades());
        madre.abrirVentana(TVentana::Propiedades);
        QVERIFY(madre.propiedades());
        // The reopened window shows 118 because ElementoSeleccionado kept the value the "next"
        // click set.
        QCOMPARE(Texto(*madre.propiedades(), u"pnlTituloPropiedades"_qs), u"118 - Oganesón - Og"_qs);
    }

    // Iron is shown first so there is a known display. Then codes the window does not recognise
    // for type, metallic character and structure must leave the previous texts and tooltip in
    // place.
    void codigosDesconocidosDejanLoAnterior()
    {
        TFPropiedades v(madre().estado(), grabada());
        v.construirPestanas();
        MostrarEnPropiedades(v, elemento(26));
        TElemento e = copiaHierro();
        e.TipoElemento = u"4"_qs;
        e.CaracterMetalico = u"2"_qs;
        e.EstructuraCristalina = u"9"_qs;
        MostrarEnPropiedades(v, e);
        QCOMPARE(Texto(v, u"pnlPtipoelemento"_qs), u"Metal de Transicción"_qs);
        QCOMPARE(Texto(v, u"pnlpestado"_qs), u"Metal"_qs);
        QCOMPARE(Control<QLabel>(v, u"imgDibujo"_qs)->toolTip(), u"Cúbica, centrada en el cuerpo"_qs);

        // Código "8": se oculta el dibujo; con "0" vuelve, con el cubo simple.
        e.EstructuraCristalina = u"8"_qs;
        MostrarEnPropiedades(v, e);
        QVERIFY(Control<QLabel>(v, u"imgDibujo"_qs)->isHidden());
        e.EstructuraCristalina = u"0"_qs;
        MostrarEnPropiedades(v, e);
        QVERIFY(!Control<QLabel>(v, u"imgDibujo"_qs)->isHidden());
        QCOMPARE(Control<QLabel>(v, u"imgDibujo"_qs)->toolTip(), u"Cúbica, simple"_qs);

        // Tras un "8", un código desconocido vuelve a mostrar el dibujo que había, con su pista.
        e.EstructuraCristalina = u"8"_qs;
        // A hiding "8" comes first so the following unknown code has to undo the hiding while
        // keeping the last known drawing.
        MostrarEnPropiedades(v, e);
        e.EstructuraCristalina = u"9"_qs;
        MostrarEnPropiedades(v, e);
        QVERIFY(!Control<QLabel>(v, u"imgDibujo"_qs)->isHidden());
        QCOMPARE(Control<QLabel>(v, u"imgDibujo"_qs)->toolTip(), u"Cúbica, simple"_qs);
    }

    // The description memo loses its leading spaces and tab and its trailing CR, LF and control
    // character. Usos is trimmed the same way, while the plain label pnlPLugar keeps its spaces.
    void textosRecortados()
    {
        TElemento e = copiaHierro();
        e.Descripcion = u" \t Metal gris.\r\n\x01"_qs;
        e.Usos = u"\n\nAcero. "_qs;
        e.LugarDescubrimiento = u"  Suecia "_qs;
        TFPropiedades v(madre().estado(), grabada());
        v.construirPestanas();
        MostrarEnPropiedades(v, e);
        QCOMPARE(Texto(v, u"Pdescripcion"_qs), u"Metal gris."_qs);
        QCOMPARE(Texto(v, u"mmoPAplicacion"_qs), u"Acero."_qs);
        QCOMPARE(Texto(v, u"pnlPLugar"_qs), u"  Suecia "_qs);
    }

    // The melting-point button needs both an available converter and a number in the value. Text
    // around the number is dropped for display: "aprox. -38,83 (sublima)" → "-38,83". The other
    // five buttons follow only converter availability, using iron's real data.
    void conversores_data()
    {
        QTest::addColumn<bool>("hayConversor");
        QTest::addColumn<QString>("fusion");
        QTest::addColumn<bool>("fusionHabilitado");
        QTest::addColumn<QString>("fusionMostrada");
        QTest::newRow("sin conversor") << false << "1537,85" << false << "1537,85";
        QTest::newRow("con dato") << true << "1537,85" << true << "1537,85";
        QTest::newRow("sin dato") << true << "--" << false << "--";
        QTest::newRow("texto alrededor") << true << "aprox. -38,83 (sublima)" << true << "-38,83";
    }
    void conversores()
    {
        QFETCH(bool, hayConversor);
        QFETCH(QString, fusion);
        QFETCH(bool, fusionHabilitado);
        QFETCH(QString, fusionMostrada);
        // Overrides the disabled state init left for the converter, per row.
        madre().habilitarVentana(TVentana::Conversor, hayConversor);
        TElemento e = copiaHierro();
        e.PuntoFusion = fusion;
        TFPropiedades v(madre().estado(), grabada());
        v.construirPestanas();
        MostrarEnPropiedades(v, e);
        QCOMPARE(Texto(v, u"pnlPPtoFusion"_qs), fusionMostrada);
        QCOMPARE(Control<QToolButton>(v, u"btnCPuntoFusion"_qs)->isEnabled(), fusionHabilitado);
        for (const QString& nombre : {u"btnCVolumen"_qs, u"btnCDensidad"_qs, u"btnCPtoEbull"_qs,
                                      u"btnCCVaporiza"_qs, u"btnCCFusion"_qs}) {
            QToolButton* b = Control<QToolButton>(v, nombre);
            QCOMPARE(b->isEnabled(), hayConversor);
            QCOMPARE(b->toolTip(), hayConversor ? u"Ver en otras unidades"_qs : kPendiente);
        }
    }

    // Each button sends a quantity type, the value as displayed and its source unit. The expected
    // destination unit is always empty.
    void peticionConversion_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("unidad");
        QTest::newRow("volumen") << "btnCVolumen"
                                 << "Volumen"
                                 << "7,09"
                                 << "cm³";
        QTest::newRow("densidad") << "btnCDensidad"
                                  << "Densidad"
                                  << "7,874"
                                  << "Gramo por centímetro cúbico (g/cm³)";
        QTest::newRow("fusión") << "btnCPuntoFusion"
                                << "Temperatura"
                                << "1537,85"
                                << "Celsius (C)";
        QTest::newRow("ebullición") << "btnCPtoEbull"
                                    << "Temperatura"
                                    << "2860,85"
                                    << "Celsius (C)";
        QTest::newRow("vaporización") << "btnCCVaporiza"
                                      << "Energía"
                                      << "340"
                                      << "kJ";
        QTest::newRow("calor de fusión") << "btnCCFusion"
                                         << "Energía"
                                         << "13,81"
                                         << "kJ";
    }
    void peticionConversion()
    {
        QFETCH(QString, boton);
        QFETCH(QString, tipo);
        QFETCH(QString, valor);
        QFETCH(QString, unidad);
        madre().habilitarVentana(TVentana::Conversor, true);
        EstadoAplicacion& estado = madre().estado();
        // A leftover destination from an earlier request is planted here. The recorded request
        // must show it emptied, so the click clears the destination field.
        estado.UnidadDestinoSolicitada = u"resto de otra petición"_qs;
        TFPropiedades v(madre().estado(), grabada());
        v.construirPestanas();
        MostrarEnPropiedades(v, elemento(26));
        Control<QToolButton>(v, boton)->click();
        // Exactly one window was opened by the click, and its request was captured by
        // NavegacionGrabada at that moment.
        QCOMPARE(grabada().abiertas.size(), 1);
        QCOMPARE(grabada().abiertas.first().first, TVentana::Conversor);
        QCOMPARE(grabada().peticion, (QStringList{tipo, valor, unidad, QString()}));
    }

    // Maps button object names to the window each one opens; the type is stored as int in the data
    // column and cast back below.
    void botonesDeVentanas_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<int>("ventana");
        QTest::newRow("tabla") << "btn2" << int(TVentana::TablaElectronica);
        QTest::newRow("3D") << "BitBtn1" << int(TVentana::Vista3D);
        QTest::newRow("pesos") << "RxSpeedButton2" << int(TVentana::CalculadoraMasa);
        QTest::newRow("comparar") << "RxSpeedButton10" << int(TVentana::Comparar);
        QTest::newRow("enlace") << "RxSpeedButton1" << int(TVentana::CaracterIonico);
    }
    void botonesDeVentanas()
    {
        QFETCH(QString, boton);
        QFETCH(int, ventana);
        {
            TFPropiedades v(madre().estado(), grabada());
            v.construirPestanas();
            QPushButton* b = Control<QPushButton>(v, boton);
            QVERIFY(!b->isEnabled());
            QCOMPARE(b->toolTip(), kPendiente);
        }
        madre().habilitarVentana(static_cast<TVentana>(ventana), true);
        TFPropiedades v(madre().estado(), grabada());
        v.construirPestanas();
        QPushButton* b = Control<QPushButton>(v, boton);
        QVERIFY(b->isEnabled());
        QVERIFY(!b->toolTip().isEmpty());
        QVERIFY(b->toolTip() != kPendiente);
    }

    // iniciar fills both combos with 118 items of the form "number name", selects index 0 and must
    // leave the selection at 26.
    void iniciarYHerramientas()
    {
        for (TVentana w : {TVentana::Comparar, TVentana::CaracterIonico, TVentana::CalculadoraMasa})
            madre().habilitarVentana(w, true);
        madre().estado().ElementoSeleccionado = 26;
        TFPropiedades v(madre().estado(), grabada());
        v.construirPestanas();
        v.iniciar();
        MostrarEnPropiedades(v, elemento(26));
        QCOMPARE(madre().estado().ElementoSeleccionado, 26);
        for (const QString& nombre : {u"cbbcomparar"_qs, u"cbbenlace"_qs}) {
            QComboBox* c = Control<QComboBox>(v, nombre);
            QCOMPARE(c->count(), 118);
            QCOMPARE(c->currentIndex(), 0);
            QCOMPARE(c->itemText(0), u"1 Hidrógeno"_qs);
            QCOMPARE(c->itemText(25), u"26 Hierro"_qs);
            QCOMPARE(c->itemText(117), u"118 Oganesón"_qs);
        }
        QCOMPARE(Control<QToolButton>(v, u"btnpalante"_qs)->toolTip(), u"Oganesón"_qs);

        // Item k del combo es el elemento k + 1.
        grabada().abiertas.clear();
        Control<QComboBox>(v, u"cbbcomparar"_qs)->setCurrentIndex(5);
        Control<QPushButton>(v, u"RxSpeedButton10"_qs)->click();
        Control<QComboBox>(v, u"cbbenlace"_qs)->setCurrentIndex(7);
        Control<QPushButton>(v, u"RxSpeedButton1"_qs)->click();
        Control<QPushButton>(v, u"RxSpeedButton2"_qs)->click();
        // Combo index k is element k+1, so index 5 → 6 and index 7 → 8. Those go with the shown
        // element 26. The mass calculator receives only the symbol, with zero numbers.
        const QList<std::pair<TVentana, TEntrega>> esperadas{
            {TVentana::Comparar, TEntrega{26, 6, {}}},
            {TVentana::CaracterIonico, TEntrega{26, 8, {}}},
            {TVentana::CalculadoraMasa, TEntrega{0, 0, u"Fe"_qs}},
        };
        QCOMPARE(grabada().abiertas, esperadas);
    }

    // No construirPestanas call here, so tab construction is lazy. The tab indices come from the
    // TFPropiedades enum.
    void pestanasAlElegirlas()
    {
        // Al abrirse solo existe «General»; otra pestaña se construye al elegirla y ya muestra el elemento,
        // también si lo que se mostró no es una fila del catálogo.
        TFPropiedades v(madre().estado(), grabada());
        QVERIFY(v.findChild<QLabel*>(u"pnlPMasa"_qs));
        QVERIFY(!v.findChild<QLabel*>(u"pnlPIP1"_qs));
        TElemento e = copiaHierro();
        e.PotencialIonizacion1 = u"7,9 (prueba)"_qs;
        MostrarEnPropiedades(v, e);
        v.pestanas()->setCurrentIndex(TFPropiedades::Fisica);
        QCOMPARE(Texto(v, u"pnlPIP1"_qs), u"7,9 (prueba)"_qs);
        v.pestanas()->setCurrentIndex(TFPropiedades::Herramientas);
        QCOMPARE(Control<QComboBox>(v, u"cbbcomparar"_qs)->count(), 118);
        // Un refresco posterior llega a todas las ya construidas.
        MostrarEnPropiedades(v, elemento(8));
        QCOMPARE(Texto(v, u"pnlPIP1"_qs), elemento(8).PotencialIonizacion1);
        // The X-ray tab was never chosen, so even after a refresh its labels do not exist.
        QVERIFY(!v.findChild<QLabel*>(u"xrayE1"_qs));
    }

    // The mass label starts with mouse selection off; a press on it turns selection on. Only the
    // General tab is needed, so no construirPestanas call.
    void valorSeleccionableAlPulsarlo()
    {
        TFPropiedades v(madre().estado(), grabada());
        auto* masa = Control<QLabel>(v, u"pnlPMasa"_qs);
        QVERIFY(!(masa->textInteractionFlags() & Qt::TextSelectableByMouse));
        QTest::mousePress(masa, Qt::LeftButton);
        QVERIFY(masa->textInteractionFlags() & Qt::TextSelectableByMouse);
    }

    // btn1 switches the tab widget to the electronic configuration tab.
    void orbitalesLlevaASuPestana()
    {
        TFPropiedades v(madre().estado(), grabada());
        v.construirPestanas();
        Control<QToolButton>(v, u"btn1"_qs)->click();
        QCOMPARE(v.pestanas()->currentIndex(), int(TFPropiedades::ConfiguracionElectronica));
    }

    // pintarCabecera sets the Window colour of Panel and the WindowText colour of the four header
    // labels. Both colours are checked through each widget's palette.
    void pintarCabecera()
    {
        TFPropiedades v(madre().estado(), grabada());
        v.construirPestanas();
        const QColor fondo(0, 255, 255), texto(10, 20, 30);
        v.pintarCabecera(fondo, texto);
        QCOMPARE(Control<QWidget>(v, u"Panel"_qs)->palette().color(QPalette::Window), fondo);
        for (const QString& nombre : {u"lPsimbolo"_qs, u"lPNumero"_qs, u"lPNombre"_qs, u"lPMasa2"_qs})
            QCOMPARE(Control<QLabel>(v, nombre)->palette().color(QPalette::WindowText), texto);
        // El título no es parte de la cabecera coloreada.
        QVERIFY(Control<QLabel>(v, u"pnlTituloPropiedades"_qs)->palette().color(QPalette::WindowText) !=
                texto);
    }

    // Per the masa cases, "--" in the header means a mass that cannot be parsed. So this loop also
    // checks that every catalog mass is in a parsable form, reporting the raw mass on failure.
    void todosLosElementos()
    {
        // El catálogo real entero se muestra sin errores y sin dejar el título a medias.
        TFPropiedades v(madre().estado(), grabada());
        v.construirPestanas();
        for (int n = 1; n <= 118; ++n) {
            QVERIFY_THROWS_NO_EXCEPTION(MostrarEnPropiedades(v, elemento(n)));
            QVERIFY(Texto(v, u"pnlTituloPropiedades"_qs).startsWith(QString::number(n) + u" - "_qs));
            QVERIFY2(Texto(v, u"lPMasa2"_qs) != u"--"_qs, qPrintable(elemento(n).MasaAtomica));
        }
    }

    void capturas()
    {
        // Cada pestaña se dibuja; con ELEMIRA_CAPTURAS=<carpeta> se guardan para mirarlas (del hierro, o del
        // elemento que diga ELEMIRA_CAPTURAS_ELEMENTO).
        for (int w = 0; w < NumVentanas; ++w)
            madre().habilitarVentana(static_cast<TVentana>(w), true);
        // qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number. The
        // clamp keeps it within 0..118, for example 200 → 118 and -5 → 0, and 0 falls back to
        // iron.
        const int n = std::clamp(qEnvironmentVariableIntValue("ELEMIRA_CAPTURAS_ELEMENTO"), 0, 118);
        madre().estado().ElementoSeleccionado = n > 0 ? n : 26;
        TFPropiedades v(madre().estado(), grabada());
        v.construirPestanas();
        v.iniciar();
        v.resize(v.sizeHint());
        v.show();
        MostrarEnPropiedades(v, elemento(madre().estado().ElementoSeleccionado));
        // Waits until the window is on screen so grab() renders the real layout.
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        v.pintarCabecera(QColor(255, 204, 153), Qt::black);
        const QString carpeta = qEnvironmentVariable("ELEMIRA_CAPTURAS");
        const QStringList nombres = {u"general"_qs,  u"fisica"_qs, u"configuracion"_qs, u"rayosx"_qs,
                                     u"historia"_qs, u"otros"_qs,  u"herramientas"_qs};
        // nombres has seven entries, one per tab in tab order, so the file name index follows the
        // tab index.
        for (int i = 0; i < v.pestanas()->count(); ++i) {
            v.pestanas()->setCurrentIndex(i);
            const QPixmap imagen = v.grab();
            QVERIFY(!imagen.isNull());
            if (!carpeta.isEmpty())
                QVERIFY(imagen.save(QDir(carpeta).filePath(u"prop-%1.png"_qs.arg(nombres[i]))));
        }
    }
};

// Creates the application object and runs every private slot as a test. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TstPropiedades)
#include "tst_propiedades.moc"
