// SPDX-License-Identifier: GPL-3.0-or-later
#include "element/tfpropiedades.h"

#include "core/estadoaplicacion.h"
#include "core/navegacion.h"
#include "core/uniterrores.h"
#include "core/unitlistas.h"
#include "core/unitnumeros.h"
#include "core/unittextos.h"
#include "element/dibtitulo.h"
#include "element/dibujoscristal.h"
#include "element/unitpropiedades.h"
#include "tables/dibiconos.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// Placeholder shown by every value control before data arrives; actualizarConversores compares
// panel text against it to decide whether a value exists to convert, so a panel filled with this
// exact text counts as empty.
const QString kSinDato = QStringLiteral("--");
// Tooltip given to buttons whose target window is not available, in place of their real hint.
const QString kPendiente = QStringLiteral("Disponible próximamente");

/** Los valores se pueden seleccionar con el ratón para copiarlos; como cada rótulo seleccionable lleva su
 * propio documento de texto (maquetarlos todos al abrir la ventana costaba tanto como construirla), lo es a
 * partir de la primera pulsación sobre él. */
class TSeleccionAlPulsar : public QObject
{
public:
    using QObject::QObject;

protected:
    // Makes the label selectable on its first mouse press or context-menu request, then uninstalls
    // itself so later events pass straight through; returning false lets the press still reach the
    // label.
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::ContextMenu) {
            // The cast relies on the filter being installed only through SeleccionableAlPulsar,
            // which always passes a QLabel.
            auto* rotulo = static_cast<QLabel*>(objeto);
            rotulo->setTextInteractionFlags(Qt::TextSelectableByMouse);
            // Only the filter is detached; the filter object stays a child of the label and is
            // destroyed with it.
            rotulo->removeEventFilter(this);
        }
        return false;
    }
};

// Defers the cost of a text document per label until the user actually interacts with that label.
void SeleccionableAlPulsar(QLabel* rotulo)
{
    // Un filtro por rótulo, hijo suyo: se va con él.
    rotulo->installEventFilter(new TSeleccionAlPulsar(rotulo));
}

/// Texto largo recortado en su memo, que vuelve a su principio.
void MostrarMemo(QPlainTextEdit* memo, const QString& texto)
{
    // The text passes through RecortarControles before display, so the memo shows that result
    // rather than the raw field.
    memo->setPlainText(RecortarControles(texto).toString());
    // Moving the cursor to the start and making it visible scrolls the memo back to the top, so a
    // long text from the previous element does not leave the view halfway down.
    memo->moveCursor(QTextCursor::Start);
    memo->ensureCursorVisible();
}

/// Área sin marco que desplaza su página cuando la ventana es más pequeña que ella.
QScrollArea* Desplazable()
{
    // Each tab page is one of these areas; construirPestana later places the real page inside it,
    // so an unbuilt tab is an empty scroll area.
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    // A resizable widget lets the page stretch to fill the area when the window is larger, and
    // scroll bars appear only when it is smaller.
    area->setWidgetResizable(true);
    return area;
}

// Plain-text format keeps captions containing characters such as '<' from being parsed as rich
// text.
QLabel* Rotulo(const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

// Builds header, title bar, tab widget and footer in that order inside one vertical layout; only
// the General tab page is created here.
TFPropiedades::TFPropiedades(EstadoAplicacion& estado, TNavegacion& navegacion, QWidget* padre)
    : QWidget(padre), estado_(estado), navegacion_(navegacion)
{
    setObjectName(QStringLiteral("TFPropiedades"));
    setWindowTitle(QStringLiteral("Propiedades"));
    setWindowIcon(Icono(QStringLiteral("propiedades")));
    // Must be read before any converter button exists, since nuevoBotonConversor and
    // actualizarConversores use it for tooltips and enabling.
    hayConversor_ = navegacion_.Disponible(TVentana::Conversor);

    // Small fixed margins and spacing of 4 pixels around header, title, tabs and footer.
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    raiz->setSpacing(4);

    // crearCabecera assigns Panel, so it must run before Panel is added to the layout; the same
    // holds for crearTitulo and pnlTituloPropiedades.
    crearCabecera();
    raiz->addWidget(Panel);
    crearTitulo();
    raiz->addWidget(pnlTituloPropiedades);

    glPageControl1 = new QTabWidget(this);
    glPageControl1->setObjectName(QStringLiteral("glPageControl1"));
    // En una pantalla pequeña la barra de pestañas se desplaza con sus flechas y cada página con su barra: la
    // ventana cabe en 1024 × 768 sin perder ningún dato.
    glPageControl1->setUsesScrollButtons(true);
    // Framed (non document-mode) tabs.
    glPageControl1->setDocumentMode(false);
    // Solo se construye al abrir la pestaña que se ve («General»); las demás, la primera vez que se eligen.
    // Así abrir la ventana cuesta la sexta parte y nada cambia para el usuario.
    const QString titulos[] = {QStringLiteral("General"),
                               QStringLiteral("Fisica"),
                               QStringLiteral("Configuración Electrónica"),
                               QStringLiteral("Rayos X"),
                               QStringLiteral("Historia"),
                               QStringLiteral("Otros"),
                               QStringLiteral("Herramientas")};
    // Every tab starts as an empty scroll area; the cast in construirPestana depends on this.
    for (const QString& titulo : titulos)
        glPageControl1->addTab(Desplazable(), titulo);
    // Built directly because the currentChanged connection is made only after the tabs exist;
    // construirPestana's guard makes any later request for the same index a no-op.
    construirPestana(General);
    // From here on, choosing a tab builds its page the first time; repeat selections return early.
    connect(glPageControl1, &QTabWidget::currentChanged, this, &TFPropiedades::construirPestana);
    // Stretch factor 1 gives the tab widget all spare height; header, title and footer keep their
    // natural size.
    raiz->addWidget(glPageControl1, 1);

    auto* pie = new QFrame(this);
    pie->setObjectName(QStringLiteral("pnlDescripcion"));
    pie->setFrameShape(QFrame::StyledPanel);
    pie->setFrameShadow(QFrame::Sunken);
    auto* capaPie = new QVBoxLayout(pie);
    capaPie->setContentsMargins(6, 4, 6, 4);
    // The footer shows the element description, wrapped and top-aligned, starting with the no-data
    // placeholder.
    Pdescripcion = new QLabel(kSinDato, pie);
    Pdescripcion->setObjectName(QStringLiteral("Pdescripcion"));
    Pdescripcion->setTextFormat(Qt::PlainText);
    Pdescripcion->setWordWrap(true);
    Pdescripcion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SeleccionableAlPulsar(Pdescripcion);
    Pdescripcion->setToolTip(QStringLiteral("Descripción del elemento"));
    capaPie->addWidget(Pdescripcion);
    // Cuatro líneas bastan para las dos frases de la descripción a la anchura de la ventana; un alto fijo
    // evita que el marco crezca o encoja al pasar de un elemento a otro.
    Pdescripcion->setMinimumHeight(Pdescripcion->fontMetrics().lineSpacing() * 4);
    raiz->addWidget(pie);
}

// Child widgets are owned through Qt parenting, so the default destructor suffices.
TFPropiedades::~TFPropiedades() = default;

// Creates a sunken, base-coloured value label; the caller places it and may reparent it into a
// page layout.
QLabel* TFPropiedades::nuevoPanel(const QString& nombre, const QString& pista)
{
    // Parented to the window at first so it is owned even before a page layout adopts it.
    auto* panel = new QLabel(kSinDato, this);
    panel->setObjectName(nombre);
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    // Base role plus auto-fill paints the panel like an input field, distinct from the window
    // background.
    panel->setBackgroundRole(QPalette::Base);
    panel->setAutoFillBackground(true);
    panel->setMargin(2);
    // Cabe el valor más largo de las pestañas (el tipo «Metal Alcalinoterreo», la configuración por capas
    // «2,8,18,32,18,10,2»), con su margen: ningún valor se corta.
    if (anchoValor_ == 0)
        anchoValor_ = panel->fontMetrics().horizontalAdvance(QStringLiteral("Metal Alcalinoterreo")) + 12;
    panel->setMinimumWidth(anchoValor_);
    SeleccionableAlPulsar(panel);
    // An empty hint leaves the panel with neither tooltip nor accessible name.
    if (!pista.isEmpty()) {
        panel->setToolTip(pista);
        panel->setAccessibleName(pista);
    }
    return panel;
}

// Read-only text area for long fields; wrapping at widget width avoids horizontal scrolling.
QPlainTextEdit* TFPropiedades::nuevaMemo(const QString& nombre, const QString& pista)
{
    auto* memo = new QPlainTextEdit(kSinDato, this);
    memo->setObjectName(nombre);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves focus onward instead of inserting a tab character, so keyboard users are not
    // trapped in the memo.
    memo->setTabChangesFocus(true);
    memo->setToolTip(pista);
    memo->setAccessibleName(pista);
    return memo;
}

// Creates a window-opening button; when the target is unavailable it is disabled and its tooltip
// reads kPendiente, while the accessible description keeps the real hint.
QPushButton* TFPropiedades::nuevoBotonVentana(const QString& nombre, const QString& texto,
                                              const QString& pista, bool disponible)
{
    auto* boton = new QPushButton(texto, this);
    boton->setObjectName(nombre);
    boton->setEnabled(disponible);
    boton->setToolTip(disponible ? pista : kPendiente);
    boton->setAccessibleDescription(pista);
    return boton;
}

// Converter buttons always start disabled; only actualizarConversores enables them, once a value
// other than the placeholder is present.
QToolButton* TFPropiedades::nuevoBotonConversor(const QString& nombre)
{
    auto* boton = new QToolButton(this);
    boton->setObjectName(nombre);
    boton->setIcon(Icono(QStringLiteral("conversor")));
    boton->setAutoRaise(true);
    boton->setEnabled(false);
    boton->setToolTip(hayConversor_ ? QStringLiteral("Ver en otras unidades") : kPendiente);
    boton->setAccessibleName(QStringLiteral("Ver en otras unidades"));
    return boton;
}

void TFPropiedades::crearCabecera()
{
    // The frame fills its own background so pintarCabecera can colour it through the Window
    // palette role.
    auto* panel = new QFrame(this);
    Panel = panel;
    panel->setObjectName(QStringLiteral("Panel"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);

    // Helper for the four header labels: the font size is multiplied by aumento, so 2.6 makes the
    // symbol 2.6 times the base point size, and 1.0 keeps it unchanged.
    const auto etiqueta = [this](const QString& nombre, const QString& pista, double aumento, bool negrita) {
        auto* l = new QLabel(kSinDato, this);
        l->setObjectName(nombre);
        l->setTextFormat(Qt::PlainText);
        l->setToolTip(pista);
        l->setAccessibleName(pista);
        QFont letra = l->font();
        letra.setPointSizeF(letra.pointSizeF() * aumento);
        letra.setBold(negrita);
        l->setFont(letra);
        return l;
    };
    lPsimbolo = etiqueta(QStringLiteral("lPsimbolo"), QStringLiteral("Symbol"), 2.6, true);
    // Número y masa en la letra del programa y el nombre en su negrita: la cabecera solo añade la letra
    // grande del símbolo (cada letra nueva se busca y se carga al abrir la ventana).
    lPNumero = etiqueta(QStringLiteral("lPNumero"), QStringLiteral("Atomic number"), 1.0, false);
    lPNombre = etiqueta(QStringLiteral("lPNombre"), QStringLiteral("Name"), 1.0, true);
    lPMasa2 = etiqueta(QStringLiteral("lPMasa2"), QStringLiteral("Atomic weight"), 1.0, false);
    // El símbolo más ancho ("Og", "Mc") cabe siempre, para que la cabecera no baile al cambiar de elemento.
    lPsimbolo->setMinimumWidth(lPsimbolo->fontMetrics().horizontalAdvance(QStringLiteral("MmM")));
    lPsimbolo->setAlignment(Qt::AlignCenter);

    imgDibujo = new QLabel(this);
    imgDibujo->setObjectName(QStringLiteral("imgDibujo"));
    // Fixed at 41 × 41, the same size MostrarEnPropiedades passes to ImagenEstructura, so the
    // header keeps its shape whether or not a drawing is shown.
    imgDibujo->setFixedSize(41, 41);
    imgDibujo->setAlignment(Qt::AlignCenter);
    imgDibujo->setAccessibleName(QStringLiteral("Estructura cristalina"));

    auto* datos = new QVBoxLayout;
    datos->setSpacing(0);
    datos->addWidget(lPNumero);
    datos->addWidget(lPNombre);
    datos->addWidget(lPMasa2);

    // Symbol on the left, the three text lines stretching in the middle, the structure drawing on
    // the right, vertically centred.
    auto* capa = new QHBoxLayout(panel);
    capa->setContentsMargins(8, 4, 8, 4);
    capa->setSpacing(10);
    capa->addWidget(lPsimbolo);
    capa->addLayout(datos, 1);
    capa->addWidget(imgDibujo, 0, Qt::AlignVCenter);
}

void TFPropiedades::crearTitulo()
{
    // El título es el propio texto del panel; los botones van a los lados, sobre él.
    pnlTituloPropiedades = NuevoTituloElemento(this);
    // destino is either a fixed atomic number or a sentinel: -1 means one before the selected
    // element, -2 one after; e.g. with element 8 selected, -1 requests 7 and -2 requests 9, and
    // seleccionar clamps the result into range.
    const auto boton = [&](const QString& nombre, const QString& pista, bool atras, bool extremo,
                           int destino) {
        QToolButton* b = NuevoBotonTitulo(pnlTituloPropiedades, nombre, pista, atras, extremo);
        connect(b, &QToolButton::clicked, this, [this, destino] {
            // Read at click time, not when the button is made, so the buttons follow whatever
            // element is currently selected.
            const int n = estado_.ElementoSeleccionado;
            seleccionar(destino == -1 ? n - 1 : destino == -2 ? n + 1 : destino);
        });
        return b;
    };
    // El último elemento se nombra por el catálogo, para que la pista siga siendo cierta si cambia el nombre.
    QString ultimo = estado_.ListaPrincipal[NumElementos].Nombre;
    if (ultimo.isEmpty()) ultimo = QStringLiteral("Último elemento");
    // The first-element button always targets 1 and the last-element button always targets
    // NumElementos.
    btnpatras = boton(QStringLiteral("btnpatras"), QStringLiteral("Hydrogen"), true, true, 1);
    btnatras = boton(QStringLiteral("btnatras"), QStringLiteral("Prior element"), true, false, -1);
    btnalante = boton(QStringLiteral("btnalante"), QStringLiteral("Next element"), false, false, -2);
    btnpalante = boton(QStringLiteral("btnpalante"), ultimo, false, true, NumElementos);

    auto* capa = new QHBoxLayout(pnlTituloPropiedades);
    capa->setContentsMargins(2, 1, 2, 1);
    capa->setSpacing(1);
    capa->addWidget(btnpatras);
    capa->addWidget(btnatras);
    // The stretch pushes the back buttons to the left edge and the forward buttons to the right,
    // leaving the title text visible between them.
    capa->addStretch(1);
    capa->addWidget(btnalante);
    capa->addWidget(btnpalante);
    // La etiqueta mide por su texto; los botones que lleva encima necesitan su propio alto.
    pnlTituloPropiedades->setMinimumHeight(btnpatras->sizeHint().height() + 2);
}

// Builds the General page as a three-column grid: caption, value panel and an optional side button
// for each row.
QWidget* TFPropiedades::crearGeneral()
{
    auto* pagina = new QWidget(this);
    auto* rejilla = new QGridLayout(pagina);
    rejilla->setVerticalSpacing(3);
    rejilla->setColumnStretch(1, 1);

    // Each row keeps the address of the class member to fill, so one loop can create the panels
    // and converter buttons and store them back into their fields.
    struct TFila
    {
        QLabel** panel;
        const char16_t* nombre;
        const char16_t* rotulo; ///< nulo: el panel va sin rótulo propio
        QToolButton** conversor = nullptr;
        const char16_t* nombreConversor = nullptr;
    };
    const TFila filas[] = {
        {&pnlPMasa, u"pnlPMasa", u"Masa atómica (u.m.a.)"},
        {&pnlPPtoFusion, u"pnlPPtoFusion", u"Punto de fusión (°C)", &btnCPuntoFusion, u"btnCPuntoFusion"},
        {&pnlPPtoEbull, u"pnlPPtoEbull", u"Punto de ebullición (°C)", &btnCPtoEbull, u"btnCPtoEbull"},
        {&pnlPDensidad, u"pnlPDensidad", u"Densidad (g/cm³)", &btnCDensidad, u"btnCDensidad"},
        {&pnlPVolumen, u"pnlPVolumen", u"Volumen atómico (cm³/mol)", &btnCVolumen, u"btnCVolumen"},
        {&pnlPElectroneg, u"pnlPElectroneg", u"Electronegatividad"},
        {&pnlPCEspecific, u"pnlPCEspecific", u"Calor específico (J/gK)"},
        {&pnlPCVaporiza, u"pnlPCVaporiza", u"Calor de vaporización (KJ/mol)", &btnCCVaporiza,
         u"btnCCVaporiza"},
        {&pnlPCFusion, u"pnlPCFusion", u"Calor de fusión (KJ/mol)", &btnCCFusion, u"btnCCFusion"},
        {&pnlPPeriodo, u"pnlPPeriodo", u"Periodo"},
        {&pnlPGrupo, u"pnlPGrupo", u"Grupo IUPAC"},
        {&pnlPValencia, u"pnlPValencia", u"Valencias"},
        {&pnlPShells, u"pnlPShells", u"Orbitales"},
        {&pnlPacidoBase, u"pnlPacidoBase", u"Ácido/Base"},
        {&pnlPtipoelemento, u"pnlPtipoelemento", u"Tipo de elemento"},
        {&pnlpestado, u"pnlpestado", nullptr},
    };
    int fila = 0;
    for (const TFila& f : filas) {
        // The row with a null caption has no caption widget, but its panel still gets "Carácter
        // metálico" as tooltip and accessible name.
        const QString rotulo = f.rotulo ? QString::fromUtf16(f.rotulo) : QStringLiteral("Carácter metálico");
        *f.panel = nuevoPanel(QString::fromUtf16(f.nombre), rotulo);
        (*f.panel)->setParent(pagina);
        if (f.rotulo) rejilla->addWidget(Rotulo(rotulo, pagina), fila, 0);
        rejilla->addWidget(*f.panel, fila, 1);
        // Only rows given a converter field get a button in column 2.
        if (f.conversor) {
            *f.conversor = nuevoBotonConversor(QString::fromUtf16(f.nombreConversor));
            (*f.conversor)->setParent(pagina);
            rejilla->addWidget(*f.conversor, fila, 2);
        }
        // The orbitals row gets a "…" button in column 2 instead of a converter; switching to the
        // configuration tab goes through currentChanged, so that page is built on demand if it
        // does not yet exist.
        if (f.panel == &pnlPShells) {
            btn1 = new QToolButton(pagina);
            btn1->setObjectName(QStringLiteral("btn1"));
            btn1->setText(QStringLiteral("…"));
            btn1->setAutoRaise(true);
            btn1->setToolTip(QStringLiteral("Ver la configuración electrónica por niveles"));
            btn1->setAccessibleName(btn1->toolTip());
            connect(btn1, &QToolButton::clicked, this,
                    [this] { glPageControl1->setCurrentIndex(ConfiguracionElectronica); });
            rejilla->addWidget(btn1, fila, 2);
        }
        ++fila;
    }
    // Todas las filas miden lo mismo, lleven botón o no, y los botones ocupan una columna fija.
    const int alto = std::max(btnCVolumen->sizeHint().height(), pnlPMasa->sizeHint().height());
    for (int r = 0; r < fila; ++r)
        rejilla->setRowMinimumHeight(r, alto);
    // Column 2 reserves a converter button's width even in rows without a button, so the value
    // column stays the same width throughout.
    rejilla->setColumnMinimumWidth(2, btnCVolumen->sizeHint().width());
    // The stretch row below the last one absorbs extra height and keeps all rows packed at the
    // top.
    rejilla->setRowStretch(fila, 1);

    // Each converter reads its panel text at click time; temperatures are passed through
    // ValorNumerico, the other quantities as the displayed text.
    const auto conectar = [this](QToolButton* boton, QLabel* panel, const QString& tipo,
                                 const QString& unidad, bool numerico) {
        connect(boton, &QToolButton::clicked, this, [this, panel, tipo, unidad, numerico] {
            pedirConversion(tipo, numerico ? ValorNumerico(panel->text()) : panel->text(), unidad);
        });
    };
    conectar(btnCVolumen, pnlPVolumen, QStringLiteral("Volumen"), QStringLiteral("cm³"), false);
    conectar(btnCDensidad, pnlPDensidad, QStringLiteral("Densidad"),
             QStringLiteral("Gramo por centímetro cúbico (g/cm³)"), false);
    conectar(btnCPuntoFusion, pnlPPtoFusion, QStringLiteral("Temperatura"), QStringLiteral("Celsius (C)"),
             true);
    conectar(btnCPtoEbull, pnlPPtoEbull, QStringLiteral("Temperatura"), QStringLiteral("Celsius (C)"), true);
    conectar(btnCCVaporiza, pnlPCVaporiza, QStringLiteral("Energía"), QStringLiteral("kJ"), false);
    conectar(btnCCFusion, pnlPCFusion, QStringLiteral("Energía"), QStringLiteral("kJ"), false);
    return pagina;
}

// Builds the Physical page: a group of three ionization potentials above a two-column grid of the
// remaining physical values.
QWidget* TFPropiedades::crearFisica()
{
    auto* pagina = new QWidget(this);
    auto* capa = new QVBoxLayout(pagina);

    auto* potenciales = new QGroupBox(QStringLiteral("Potenciales de ionización (V)"), pagina);
    auto* rejillaP = new QGridLayout(potenciales);
    rejillaP->setColumnStretch(1, 1);
    rejillaP->setVerticalSpacing(3);
    const struct
    {
        QLabel** panel;
        const char16_t* nombre;
        const char16_t* rotulo;
    } ionizacion[] = {
        {&pnlPIP1, u"pnlPIP1", u"Primero"},
        {&pnlPIP2, u"pnlPIP2", u"Segundo"},
        {&pnlPIP3, u"pnlPIP3", u"Tercero"},
    };
    int fila = 0;
    for (const auto& f : ionizacion) {
        const QString rotulo = QString::fromUtf16(f.rotulo);
        *f.panel = nuevoPanel(QString::fromUtf16(f.nombre),
                              QStringLiteral("Potencial de ionización (V): %1").arg(rotulo.toLower()));
        rejillaP->addWidget(Rotulo(rotulo, potenciales), fila, 0);
        rejillaP->addWidget(*f.panel, fila++, 1);
    }
    capa->addWidget(potenciales);

    auto* rejilla = new QGridLayout;
    rejilla->setColumnStretch(1, 1);
    rejilla->setVerticalSpacing(3);
    const struct
    {
        QLabel** panel;
        const char16_t* nombre;
        const char16_t* rotulo;
    } filas[] = {
        {&pnlPRatomico, u"pnlPRatomico", u"Radio atómico (Å)"},
        {&pnlPRCovalente, u"pnlPRCovalente", u"Radio covalente (Å)"},
        {&pnlPRionico, u"pnlPRionico", u"Radio iónico (Å)"},
        {&pnlPCElectrica, u"pnlPCElectrica", u"Conductividad eléctrica (microohmios)"},
        {&pnlPCTermica, u"pnlPCTermica", u"Conductividad térmica (W/cmK)"},
        {&pnlPPCorteza, u"pnlPPCorteza", u"Gr. in earth's crust / T"},
        {&pnlpcexpansion, u"pnlpcexpansion", u"Coeficiente de expansión (10E-6/K)"},
        {&pnlpmelesticidad, u"pnlpmelesticidad", u"Módulo de elasticidad (10³ Mpa)"},
        {&pnlPgravedad, u"pnlPgravedad", u"Densidad relativa"},
    };
    fila = 0;
    for (const auto& f : filas) {
        const QString rotulo = QString::fromUtf16(f.rotulo);
        *f.panel = nuevoPanel(QString::fromUtf16(f.nombre), rotulo);
        rejilla->addWidget(Rotulo(rotulo, pagina), fila, 0);
        rejilla->addWidget(*f.panel, fila++, 1);
    }
    capa->addLayout(rejilla);
    // The final stretch keeps both blocks at the top when the page is taller than its content.
    capa->addStretch(1);
    return pagina;
}

// Builds the electron configuration page: the short configuration, the full form, a
// level-by-sublevel grid and two buttons for other views.
QWidget* TFPropiedades::crearConfiguracion()
{
    auto* pagina = new QWidget(this);
    auto* capa = new QVBoxLayout(pagina);

    auto* filaEstr = new QHBoxLayout;
    filaEstr->addWidget(Rotulo(QStringLiteral("Configuración electrónica"), pagina));
    pnlPEstrElect = nuevoPanel(QStringLiteral("pnlPEstrElect"), QStringLiteral("Configuración electrónica"));
    filaEstr->addWidget(pnlPEstrElect, 1);
    capa->addLayout(filaEstr);

    auto* completa = new QGroupBox(QStringLiteral("Completa"), pagina);
    auto* capaCompleta = new QVBoxLayout(completa);
    // The full configuration can be long, so it wraps over several lines rather than widening the
    // window.
    mconfeleccompleta = new QLabel(kSinDato, completa);
    mconfeleccompleta->setObjectName(QStringLiteral("mconfeleccompleta"));
    mconfeleccompleta->setTextFormat(Qt::PlainText);
    mconfeleccompleta->setWordWrap(true);
    SeleccionableAlPulsar(mconfeleccompleta);
    mconfeleccompleta->setToolTip(
        QStringLiteral("Configuración electrónica completa, sin abreviar el gas noble"));
    capaCompleta->addWidget(mconfeleccompleta);
    capa->addWidget(completa);

    auto* niveles = new QGroupBox(QStringLiteral("Niveles / Orbitales"), pagina);
    auto* rejilla = new QGridLayout(niveles);
    rejilla->setHorizontalSpacing(3);
    rejilla->setVerticalSpacing(3);
    const QString cabeceras[] = {QStringLiteral("S"), QStringLiteral("P"), QStringLiteral("D"),
                                 QStringLiteral("F"), QStringLiteral("Total")};
    // Column 0 holds level numbers; columns 1 to 5 hold the s, p, d, f sublevels and the level
    // total, each stretching equally.
    for (int c = 0; c < 5; ++c) {
        QLabel* cabecera = Rotulo(cabeceras[c], niveles);
        cabecera->setAlignment(Qt::AlignCenter);
        QFont letra = cabecera->font();
        letra.setBold(true);
        cabecera->setFont(letra);
        rejilla->addWidget(cabecera, 0, c + 1);
        rejilla->setColumnStretch(c + 1, 1);
    }
    static constexpr char16_t kSubniveles[4] = {u's', u'p', u'd', u'f'};
    const auto celda = [niveles](const QString& nombre, const QString& pista) {
        auto* l = new QLabel(niveles);
        l->setObjectName(nombre);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        l->setBackgroundRole(QPalette::Base);
        l->setAutoFillBackground(true);
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
        l->setToolTip(pista);
        return l;
    };
    // Levels 1 to 7 fill rows 1 to 7; row 0 holds the headers.
    for (int n = 1; n <= 7; ++n) {
        QLabel* nivel = Rotulo(QString::number(n), niveles);
        QFont letra = nivel->font();
        letra.setBold(true);
        nivel->setFont(letra);
        nivel->setAlignment(Qt::AlignCenter);
        rejilla->addWidget(nivel, n, 0);
        for (int l = 0; l < 4; ++l) {
            const QChar sub(kSubniveles[l]);
            // Names and tooltips are built from level and sublevel letter, e.g. level 3 and index
            // 2 give "ce3d" and "Electrones en el subnivel 3d".
            QLabel* c = celda(QStringLiteral("ce%1%2").arg(n).arg(sub),
                              QStringLiteral("Electrones en el subnivel %1%2").arg(n).arg(sub));
            // Stored zero-based: ce[n-1][l] is the cell for level n and sublevel l, the layout
            // mostrarPestana fills from the configuration breakdown.
            ce[static_cast<size_t>(n - 1)][static_cast<size_t>(l)] = c;
            rejilla->addWidget(c, n, l + 1);
        }
        QLabel* total =
            celda(QStringLiteral("ce%1total").arg(n), QStringLiteral("Electrones en el nivel %1").arg(n));
        QFont negrita = total->font();
        negrita.setBold(true);
        total->setFont(negrita);
        // Totals are kept apart from the sublevel cells so the error path can clear the cells and
        // mark each total with the placeholder.
        ceTotal[static_cast<size_t>(n - 1)] = total;
        rejilla->addWidget(total, n, 5);
    }
    capa->addWidget(niveles);

    // Availability is checked once, when the page is built; it decides each button's enabled state
    // and tooltip.
    const auto disponible = [this](TVentana v) { return navegacion_.Disponible(v); };
    btn2 = nuevoBotonVentana(QStringLiteral("btn2"), QStringLiteral("Tabla"),
                             QStringLiteral("Ver el elemento en la tabla electrónica"),
                             disponible(TVentana::TablaElectronica));
    btn2->setIcon(Icono(QStringLiteral("tabla-electronica")));
    connect(btn2, &QPushButton::clicked, this, [this] { navegacion_.Abrir(TVentana::TablaElectronica); });
    BitBtn1 = nuevoBotonVentana(QStringLiteral("BitBtn1"), QStringLiteral("3D"),
                                QStringLiteral("Ver la configuración electrónica en tres dimensiones"),
                                disponible(TVentana::Vista3D));
    BitBtn1->setIcon(Icono(QStringLiteral("atomo-3d")));
    connect(BitBtn1, &QPushButton::clicked, this, [this] { navegacion_.Abrir(TVentana::Vista3D); });
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(btn2);
    botones->addWidget(BitBtn1);
    capa->addLayout(botones);
    capa->addStretch(1);
    return pagina;
}

// Builds the X-ray page as three boxes, each with a header row and a row of value panels.
QWidget* TFPropiedades::crearRayosX()
{
    auto* pagina = new QWidget(this);
    auto* capa = new QVBoxLayout(pagina);

    // For each header k, a caption goes to row 0 and a panel to row 1 in column k; the panel is
    // named prefix plus k+1, e.g. "xrayE1", and its tooltip is the hint plus the header, e.g.
    // "Emisión KA".
    const auto grupo = [&](const QString& titulo, const QString& prefijo, const QStringList& cabeceras,
                           QLabel** paneles, const QString& pista) {
        auto* caja = new QGroupBox(titulo, pagina);
        auto* rejilla = new QGridLayout(caja);
        rejilla->setHorizontalSpacing(3);
        rejilla->setVerticalSpacing(2);
        for (int k = 0; k < cabeceras.size(); ++k) {
            QLabel* cabecera = Rotulo(cabeceras[k], caja);
            cabecera->setAlignment(Qt::AlignCenter);
            rejilla->addWidget(cabecera, 0, k);
            // Writes paneles[k] for every header, so each target array must hold at least as many
            // entries as its header list.
            paneles[k] = nuevoPanel(prefijo + QString::number(k + 1), pista + u' ' + cabeceras[k]);
            paneles[k]->setParent(caja);
            paneles[k]->setAlignment(Qt::AlignCenter);
            // The width of six digits overrides the shared panel width from nuevoPanel, so several
            // narrow panels fit on one row.
            paneles[k]->setMinimumWidth(
                paneles[k]->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
            rejilla->addWidget(paneles[k], 1, k);
            rejilla->setColumnStretch(k, 1);
        }
        capa->addWidget(caja);
    };
    const QStringList lineas = {QStringLiteral("KA"), QStringLiteral("KB"), QStringLiteral("LA"),
                                QStringLiteral("LB"), QStringLiteral("MA"), QStringLiteral("MB")};
    // Emission and fluorescence share the six line headers; absorption uses its own nine edges.
    grupo(QStringLiteral("X-ray emision energy(eV)/wavelength(Å)"), QStringLiteral("xrayE"), lineas,
          xrayE.data(), QStringLiteral("Emisión"));
    grupo(QStringLiteral("X-ray absortion energy(eV)/wavelength(Å)"), QStringLiteral("xraya"),
          {QStringLiteral("K"), QStringLiteral("L-I"), QStringLiteral("L-II"), QStringLiteral("L-III"),
           QStringLiteral("M-I"), QStringLiteral("M-II"), QStringLiteral("M-III"), QStringLiteral("M-IV"),
           QStringLiteral("M-V")},
          xraya.data(), QStringLiteral("Absorción"));
    grupo(QStringLiteral("X-ray fluorescent yield"), QStringLiteral("xrayf"), lineas, xrayf.data(),
          QStringLiteral("Rendimiento de fluorescencia"));
    capa->addStretch(1);
    return pagina;
}

// Builds the History page: year and place on one row, then three read-only memos with captions.
QWidget* TFPropiedades::crearHistoria()
{
    auto* pagina = new QWidget(this);
    auto* capa = new QVBoxLayout(pagina);

    auto* fila = new QHBoxLayout;
    fila->addWidget(Rotulo(QStringLiteral("Año"), pagina));
    pnlPAgno = nuevoPanel(QStringLiteral("pnlPAgno"), QStringLiteral("Año"));
    fila->addWidget(pnlPAgno);
    fila->addSpacing(12);
    fila->addWidget(Rotulo(QStringLiteral("Lugar"), pagina));
    pnlPLugar = nuevoPanel(QStringLiteral("pnlPLugar"), QStringLiteral("Lugar"));
    fila->addWidget(pnlPLugar, 1);
    capa->addLayout(fila);

    // Adds a caption and a memo to the page, with a minimum height of the given number of lines
    // plus 12 pixels of padding, and the given share of spare height.
    const auto memo = [&](QPlainTextEdit*& destino, const QString& nombre, const QString& rotulo, int estirar,
                          int lineas) {
        capa->addWidget(Rotulo(rotulo, pagina));
        destino = nuevaMemo(nombre, rotulo);
        destino->setParent(pagina);
        destino->setMinimumHeight(destino->fontMetrics().lineSpacing() * lineas + 12);
        capa->addWidget(destino, estirar);
    };
    memo(mmoPPersonaje, QStringLiteral("mmoPPersonaje"), QStringLiteral("Descubierto por"), 0, 2);
    // The discoverer memo is held between two and three lines and takes no spare height; the other
    // two memos share the remaining space in a 2:3 ratio.
    mmoPPersonaje->setMaximumHeight(mmoPPersonaje->fontMetrics().lineSpacing() * 3 + 12);
    memo(mmoPOrigenNom, QStringLiteral("mmoPOrigenNom"), QStringLiteral("Origen del nombre"), 2, 3);
    memo(mmoPOtrosHis, QStringLiteral("mmoPOtrosHis"), QStringLiteral("Información adicional de su historia"),
         3, 3);
    return pagina;
}

// The Other page holds two memos, uses and sources, which split the height equally.
QWidget* TFPropiedades::crearOtros()
{
    auto* pagina = new QWidget(this);
    auto* capa = new QVBoxLayout(pagina);
    capa->addWidget(Rotulo(QStringLiteral("Usos"), pagina));
    mmoPAplicacion = nuevaMemo(QStringLiteral("mmoPAplicacion"), QStringLiteral("Usos"));
    mmoPAplicacion->setParent(pagina);
    capa->addWidget(mmoPAplicacion, 1);
    capa->addWidget(Rotulo(QStringLiteral("Fuentes de obtención"), pagina));
    mmoPObtencion = nuevaMemo(QStringLiteral("mmoPObtencion"), QStringLiteral("Fuentes de obtención"));
    mmoPObtencion->setParent(pagina);
    capa->addWidget(mmoPObtencion, 1);
    return pagina;
}

// Builds the Tools page: print and calculator buttons, then two rows, each pairing a combo of
// elements with an action button.
QWidget* TFPropiedades::crearHerramientas()
{
    auto* pagina = new QWidget(this);
    auto* capa = new QVBoxLayout(pagina);
    const auto disponible = [this](TVentana v) { return navegacion_.Disponible(v); };

    RxSpeedButton7 =
        nuevoBotonVentana(QStringLiteral("RxSpeedButton7"), QStringLiteral("Imprimir datos"),
                          QStringLiteral("Vista previa de la ficha del elemento para imprimirla"),
                          disponible(TVentana::Informe));
    RxSpeedButton7->setIcon(Icono(QStringLiteral("imprimir")));
    RxSpeedButton7->setParent(pagina);
    connect(RxSpeedButton7, &QPushButton::clicked, this, &TFPropiedades::imprimir);

    RxSpeedButton2 = nuevoBotonVentana(
        QStringLiteral("RxSpeedButton2"), QStringLiteral("Utilizar en calculadora de pesos"),
        QStringLiteral("Añade el símbolo del elemento a la fórmula de la calculadora"),
        disponible(TVentana::CalculadoraMasa));
    RxSpeedButton2->setIcon(Icono(QStringLiteral("calculadora")));
    RxSpeedButton2->setParent(pagina);
    connect(RxSpeedButton2, &QPushButton::clicked, this, &TFPropiedades::usarEnCalculadora);

    auto* filaBotones = new QHBoxLayout;
    filaBotones->addWidget(RxSpeedButton7);
    filaBotones->addWidget(RxSpeedButton2);
    filaBotones->addStretch(1);
    capa->addLayout(filaBotones);

    QList<QLabel*> rotulos;
    // Each row is a framed line with caption, combo and button; the caption is collected in
    // rotulos so both captions can be given the same width afterwards.
    const auto panelEleccion = [&](const QString& nombrePanel, const QString& rotulo, QComboBox*& combo,
                                   const QString& nombreCombo, QPushButton*& boton,
                                   const QString& nombreBoton, const QString& textoBoton,
                                   const QString& pista, const QString& icono, bool hay) {
        auto* panel = new QFrame(pagina);
        panel->setObjectName(nombrePanel);
        panel->setFrameShape(QFrame::StyledPanel);
        auto* fila = new QHBoxLayout(panel);
        QLabel* r = Rotulo(rotulo, panel);
        rotulos.append(r);
        fila->addWidget(r);
        combo = new QComboBox(panel);
        combo->setObjectName(nombreCombo);
        combo->setToolTip(pista);
        combo->setAccessibleName(rotulo);
        // Fourteen characters of minimum width keep the combo readable however short or long the
        // names are.
        combo->setMinimumContentsLength(14);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Setting the caption as buddy lets a keyboard mnemonic on the caption move focus to its
        // combo.
        r->setBuddy(combo);
        fila->addWidget(combo, 1);
        boton = nuevoBotonVentana(nombreBoton, textoBoton, pista, hay);
        boton->setParent(panel);
        boton->setIcon(Icono(icono));
        fila->addWidget(boton);
        capa->addWidget(panel);
    };
    panelEleccion(QStringLiteral("pnlComparar"), QStringLiteral("Comparar con:"), cbbcomparar,
                  QStringLiteral("cbbcomparar"), RxSpeedButton10, QStringLiteral("RxSpeedButton10"),
                  QStringLiteral("Comparar"), QStringLiteral("Compara este elemento con el elegido"),
                  QStringLiteral("comparar"), disponible(TVentana::Comparar));
    connect(RxSpeedButton10, &QPushButton::clicked, this, &TFPropiedades::comparar);
    panelEleccion(QStringLiteral("pnlEnlace"), QStringLiteral("Carácter de enlace con:"), cbbenlace,
                  QStringLiteral("cbbenlace"), RxSpeedButton1, QStringLiteral("RxSpeedButton1"),
                  QStringLiteral("Calcular"),
                  QStringLiteral("Calcula el carácter iónico del enlace entre este elemento y el elegido"),
                  QStringLiteral("caracter-ionico"), disponible(TVentana::CaracterIonico));
    connect(RxSpeedButton1, &QPushButton::clicked, this, &TFPropiedades::calcularEnlace);
    // Los dos rótulos con el mismo ancho, para que las listas queden alineadas.
    int ancho = 0;
    for (QLabel* r : rotulos)
        ancho = std::max(ancho, r->sizeHint().width());
    for (QLabel* r : rotulos)
        r->setMinimumWidth(ancho);
    capa->addStretch(1);
    return pagina;
}

// Selects the current element in navigation and sorts ListaAuxiliar by atomic number over entries
// 1 to NumElementos.
void TFPropiedades::iniciar()
{
    EstadoAplicacion& estado = estado_;
    navegacion_.Seleccionar(estado.ElementoSeleccionado);
    OrdenarLista(estado.ListaAuxiliar, ClaveOrden::NumeroAtomico, 1, NumElementos);
    // El catálogo ya está cargado: la pista del último botón se toma de él.
    if (const QString& ultimo = estado.ListaPrincipal[NumElementos].Nombre; !ultimo.isEmpty()) {
        btnpalante->setToolTip(ultimo);
        btnpalante->setAccessibleName(ultimo);
    }
    // The combos exist only after the Tools page is built; if it is not built yet,
    // construirPestana fills them when it is.
    if (construida_[Herramientas]) llenarListas();
}

void TFPropiedades::llenarListas()
{
    // Por número atómico, el orden en que iniciar() deja ListaAuxiliar y el de ListaPrincipal, que nadie
    // reordena: una pestaña construida más tarde no depende de lo que otra ventana haya hecho con la lista
    // auxiliar.
    for (QComboBox* combo : {cbbcomparar, cbbenlace}) {
        // Blocks the combo's signals while it is cleared and refilled, so no index-change
        // notifications fire for the transient states.
        const QSignalBlocker bloqueo(combo);
        combo->clear();
        // Item n-1 holds element n, e.g. index 0 is "1 " followed by the first name; comparar and
        // calcularEnlace depend on this by adding 1 to the index.
        for (int n = 1; n <= NumElementos; ++n)
            combo->addItem(QString::number(n) + u' ' + estado_.ListaPrincipal[n].Nombre);
        combo->setCurrentIndex(0);
    }
}

// Builds a tab's page once, fills the element lists for Tools, then shows the current element if
// one has already been displayed.
void TFPropiedades::construirPestana(int indice)
{
    // Rejects negative or out-of-range indices, such as the -1 that currentChanged can send, and
    // any page already built.
    if (indice < 0 || indice >= NumPestanas || construida_[static_cast<size_t>(indice)]) return;
    QWidget* pagina = nullptr;
    switch (indice) {
    case General:
        pagina = crearGeneral();
        break;
    case Fisica:
        pagina = crearFisica();
        break;
    case ConfiguracionElectronica:
        pagina = crearConfiguracion();
        break;
    case RayosX:
        pagina = crearRayosX();
        break;
    case Historia:
        pagina = crearHistoria();
        break;
    case Otros:
        pagina = crearOtros();
        break;
    // Any other index that passes the guard builds the Tools page.
    default:
        pagina = crearHerramientas();
        break;
    }
    // The cast holds because every tab was created by Desplazable.
    static_cast<QScrollArea*>(glPageControl1->widget(indice))->setWidget(pagina);
    construida_[static_cast<size_t>(indice)] = true;
    if (indice == Herramientas) llenarListas();
    // A zero atomic number means no element has been shown yet; otherwise the new page is filled
    // at once with the element stored in mostrado_.
    if (mostrado_.NumeroAtomico != 0) mostrarPestana(indice, mostrado_);
}

// Builds every page that is not yet built; pages already built are skipped by the guard.
void TFPropiedades::construirPestanas()
{
    for (int i = 0; i < NumPestanas; ++i)
        construirPestana(i);
}

// Sizes the window for the largest built page, not just the visible one, and wide enough for the
// whole tab bar.
QSize TFPropiedades::sizeHint() const
{
    QSize paginas;
    for (int i = 0; i < glPageControl1->count(); ++i)
        if (auto* area = qobject_cast<QScrollArea*>(glPageControl1->widget(i)); area && area->widget())
            paginas = paginas.expandedTo(area->widget()->sizeHint());
    // Lo que el área de desplazamiento recorta de la página más grande se añade a la medida de la ventana.
    const QSize visible = glPageControl1->currentWidget()->sizeHint();
    // Adds the amount by which the largest page exceeds the current tab's hint; e.g. pages 500
    // high and a current hint of 300 add 200, and expandedTo(0,0) keeps a smaller page from
    // shrinking the result.
    QSize medida = QWidget::sizeHint() + (paginas - visible).expandedTo(QSize(0, 0));
    // Si hay sitio, todas las pestañas a la vista, sin flechas de desplazamiento.
    const QMargins margenes = contentsMargins() + layout()->contentsMargins();
    // The tab bar width plus both margin sets and 8 pixels is the minimum width, so all tabs fit
    // without scroll arrows.
    medida.setWidth(std::max(medida.width(), glPageControl1->tabBar()->sizeHint().width() + margenes.left() +
                                                 margenes.right() + 8));
    return medida;
}

// Colours the header: the frame background through the Window role and the four labels through
// WindowText.
void TFPropiedades::pintarCabecera(const QColor& fondo, const QColor& texto)
{
    QPalette paleta = Panel->palette();
    paleta.setColor(QPalette::Window, fondo);
    Panel->setPalette(paleta);
    for (QLabel* l : {lPsimbolo, lPNumero, lPNombre, lPMasa2}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, texto);
        l->setPalette(p);
    }
}

// Clamps into 1 to NumElementos before selecting; e.g. "Prior element" on element 1 requests 0,
// which becomes 1.
void TFPropiedades::seleccionar(int numero)
{
    navegacion_.Seleccionar(std::clamp(numero, 1, NumElementos));
}

// Writes the conversion request into the shared application state and clears the destination unit,
// then opens the converter.
void TFPropiedades::pedirConversion(const QString& tipo, const QString& valor, const QString& unidad)
{
    EstadoAplicacion& estado = estado_;
    estado.TipoSolicitado = tipo;
    estado.ValorSolicitado = valor;
    estado.UnidadOrigenSolicitada = unidad;
    estado.UnidadDestinoSolicitada.clear();
    // El conversor aplica la petición que encuentra en el estado, esté ya abierto o se cree ahora.
    navegacion_.Abrir(TVentana::Conversor);
}

// Index plus one is the atomic number; an empty combo gives -1, which max turns into 0 and so
// element 1.
void TFPropiedades::comparar()
{
    const int otro = std::max(cbbcomparar->currentIndex(), 0) + 1;
    navegacion_.Abrir(TVentana::Comparar, TEntrega{estado_.ElementoSeleccionado, otro, {}});
}

void TFPropiedades::calcularEnlace()
{
    const int otro = std::max(cbbenlace->currentIndex(), 0) + 1;
    navegacion_.Abrir(TVentana::CaracterIonico, TEntrega{estado_.ElementoSeleccionado, otro, {}});
}

// The calculator receives only the symbol text from the header, with zeros in place of element
// numbers.
void TFPropiedades::usarEnCalculadora()
{
    navegacion_.Abrir(TVentana::CalculadoraMasa, TEntrega{0, 0, lPsimbolo->text()});
}

void TFPropiedades::imprimir()
{
    navegacion_.Abrir(TVentana::Informe, TEntrega{estado_.ElementoSeleccionado, 0, {}});
}

// A converter is enabled only if the converter window exists and its paired panel shows something
// other than the placeholder.
void TFPropiedades::actualizarConversores()
{
    const std::pair<QToolButton*, QLabel*> pares[] = {
        {btnCVolumen, pnlPVolumen},   {btnCDensidad, pnlPDensidad},   {btnCPuntoFusion, pnlPPtoFusion},
        {btnCPtoEbull, pnlPPtoEbull}, {btnCCVaporiza, pnlPCVaporiza}, {btnCCFusion, pnlPCFusion},
    };
    for (const auto& [boton, panel] : pares)
        boton->setEnabled(hayConversor_ && panel->text() != kSinDato);
}

// Shows an element everywhere it applies: stores it, refreshes title, navigation buttons, header,
// description and drawing, then fills each tab page built so far.
void MostrarEnPropiedades(TFPropiedades& v, const TElemento& e)
{
    const int n = e.NumeroAtomico;
    // Kept so pages built later can be filled with the same element by construirPestana.
    v.mostrado_ = e;

    // 1. Ningún control se queda con el foco.
    if (QWidget* foco = v.focusWidget()) foco->clearFocus();

    // 2 y 3. Título y navegación.
    v.pnlTituloPropiedades->setText(TituloElemento(e));
    // Both backward buttons share HayAnterior and both forward buttons share HaySiguiente, so
    // first and previous are enabled or disabled together.
    v.btnpatras->setEnabled(HayAnterior(n));
    v.btnatras->setEnabled(HayAnterior(n));
    v.btnpalante->setEnabled(HaySiguiente(n));
    v.btnalante->setEnabled(HaySiguiente(n));

    // 4 y 5. Cabecera y descripción.
    v.lPMasa2->setText(TextoMasaCabecera(e.MasaAtomica));
    v.lPNombre->setText(e.Nombre);
    v.lPsimbolo->setText(e.Simbolo);
    v.lPNumero->setText(QString::number(n));
    v.Pdescripcion->setText(RecortarControles(e.Descripcion).toString());

    // 9. Dibujo de la estructura cristalina.
    if (const auto estructura = EstructuraVista(e.EstructuraCristalina)) {
        if (estructura->visible) {
            // Drawn at 41 pixels with the device pixel ratio, matching the fixed label size and
            // staying sharp on high-density screens.
            v.imgDibujo->setPixmap(ImagenEstructura(estructura->imagen, 41, v.devicePixelRatioF()));
            v.imgDibujo->setToolTip(estructura->pista);
            v.imgDibujo->setAccessibleDescription(estructura->pista);
            v.imgDibujo->show();
        } else {
            v.imgDibujo->hide();
        }
    } else {
        // Un código desconocido deja dibujo y pista como estaban, pero el dibujo queda a la vista.
        v.imgDibujo->show();
    }

    // Los valores de cada pestaña, en las que ya se han construido (las demás se rellenan al construirse).
    for (int i = 0; i < TFPropiedades::NumPestanas; ++i)
        if (v.construida_[static_cast<size_t>(i)]) v.mostrarPestana(i, e);
}

// Fills one page's controls from the element; the index must refer to a built page, because every
// control it touches is created with that page.
void TFPropiedades::mostrarPestana(int indice, const TElemento& e)
{
    switch (indice) {
    case General: {
        pnlPMasa->setText(e.MasaAtomica);
        // Forma numérica de los puntos de ebullición y de fusión.
        pnlPPtoEbull->setText(TextoTemperatura(e.PuntoEbullicion));
        pnlPPtoFusion->setText(TextoTemperatura(e.PuntoFusion));
        pnlPDensidad->setText(e.Densidad);
        pnlPVolumen->setText(e.VolumenAtomico);
        pnlPElectroneg->setText(e.Electronegatividad);
        pnlPCEspecific->setText(e.CalorEspecifico);
        pnlPCVaporiza->setText(e.CalorVaporizacion);
        pnlPCFusion->setText(e.CalorFusion);
        pnlPPeriodo->setText(QString::number(e.Periodo));
        pnlPGrupo->setText(QString::number(e.Grupo));
        pnlPValencia->setText(e.Valencias);
        pnlPShells->setText(e.Orbitales);
        pnlPacidoBase->setText(e.AcidoBase);
        // Tipo de elemento y carácter metálico: un código desconocido deja lo que había.
        if (const auto tipo = TextoTipoElemento(e.TipoElemento)) pnlPtipoelemento->setText(*tipo);
        if (const auto caracter = TextoCaracterMetalico(e.CaracterMetalico)) pnlpestado->setText(*caracter);
        // Refreshed last, after every panel it checks has its new text.
        actualizarConversores();
        break;
    }
    case Fisica:
        pnlPIP1->setText(e.PotencialIonizacion1);
        pnlPIP2->setText(e.PotencialIonizacion2);
        pnlPIP3->setText(e.PotencialIonizacion3);
        pnlPRatomico->setText(e.RadioAtomico);
        pnlPRCovalente->setText(e.RadioCovalente);
        pnlPRionico->setText(e.RadioIonico);
        pnlPCElectrica->setText(e.ConductividadElectrica);
        pnlPCTermica->setText(e.ConductividadTermica);
        pnlPPCorteza->setText(e.AbundanciaCorteza);
        pnlpcexpansion->setText(e.CoeficienteExpansion);
        pnlpmelesticidad->setText(e.ModuloElasticidad);
        pnlPgravedad->setText(e.DensidadRelativa);
        break;
    case ConfiguracionElectronica:
        pnlPEstrElect->setText(e.ConfiguracionElectronica);
        try {
            // DesgloseConfiguracion can throw ErrorConversion; the short configuration above is
            // already set, so it remains even when the breakdown fails.
            const TDesgloseConfiguracion d = DesgloseConfiguracion(e.ConfiguracionElectronica);
            mconfeleccompleta->setText(d.completa);
            for (size_t nivel = 0; nivel < 7; ++nivel) {
                for (size_t l = 0; l < 4; ++l)
                    ce[nivel][l]->setText(d.cuentas[nivel][l]);
                ceTotal[nivel]->setText(QString::number(d.totales[nivel]));
            }
        } catch (const ErrorConversion&) {
            // Una cuenta ilegible no debe cortar el refresco: la rejilla queda sin datos.
            mconfeleccompleta->setText(kSinDato);
            for (size_t nivel = 0; nivel < 7; ++nivel) {
                for (QLabel* c : ce[nivel])
                    c->clear();
                ceTotal[nivel]->setText(kSinDato);
            }
        }
        break;
    case RayosX: {
        // One text is requested per panel of each group, so position k of the list goes to panel
        // k.
        const QStringList emision = TextosRayosX(e.RayosXEmision, int(xrayE.size()));
        for (size_t k = 0; k < xrayE.size(); ++k)
            xrayE[k]->setText(emision[qsizetype(k)]);
        const QStringList absorcion = TextosRayosX(e.RayosXAbsorcion, int(xraya.size()));
        for (size_t k = 0; k < xraya.size(); ++k)
            xraya[k]->setText(absorcion[qsizetype(k)]);
        const QStringList rendimiento = TextosRendimiento(e.RayosXFluorescencia, int(xrayf.size()));
        for (size_t k = 0; k < xrayf.size(); ++k)
            xrayf[k]->setText(rendimiento[qsizetype(k)]);
        break;
    }
    case Historia:
        pnlPAgno->setText(e.AgnoDescubrimiento);
        pnlPLugar->setText(e.LugarDescubrimiento);
        // Memos pass through MostrarMemo so each new element's text starts scrolled to the top.
        MostrarMemo(mmoPOrigenNom, e.OrigenNombre);
        MostrarMemo(mmoPPersonaje, e.Descubridor);
        MostrarMemo(mmoPOtrosHis, e.OtrosDatosHistoricos);
        break;
    case Otros:
        MostrarMemo(mmoPAplicacion, e.Usos);
        MostrarMemo(mmoPObtencion, e.Obtencion);
        break;
    // Tools and any other index show no element data.
    default:
        break;
    }
}
