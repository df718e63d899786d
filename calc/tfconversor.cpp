// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/tfconversor.h"

#include "calc/unitconversor.h"
#include "core/estadoaplicacion.h"
#include "core/navegacion.h"
#include "core/unitlistas.h"
#include "core/unitnumeros.h"
#include "tables/imagenbase64.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Shown in the result field when ConvertirValor throws; the exception's own message goes to the
// tooltip.
const QString TFConversor::MensajeFueraDeRango = QStringLiteral("Error: Valor fuera de rango.");

namespace {

// Dónde guarda cada nodo de los árboles su sistema y su unidad (0 en los nodos de sistema).
constexpr int kRolSistema = Qt::UserRole;
// A measure of 0 marks a system node.
constexpr int kRolMedida = Qt::UserRole + 1;

// Default title, used while no type row is current.
const QString kTitulo = QStringLiteral("Conversión");

/// El valor que se escribe: coma decimal; un punto suelto también vale como coma (el del teclado numérico).
std::optional<double> LeerEntrada(QString texto)
{
    texto = texto.trimmed();
    // This applies only when there is no separator and exactly one dot. With a comma separator,
    // "12.5" becomes "12,5", while "1.234.5" and "1,5.2" go to LeerNumero unchanged.
    if (!texto.contains(SeparadorDecimal) && texto.count(u'.') == 1) texto.replace(u'.', SeparadorDecimal);
    return LeerNumero(texto);
}

} // namespace

TFConversor::TFConversor(EstadoAplicacion& estado, TNavegacion& navegacion, QWidget* padre)
    : QWidget(padre), estado_(estado), navegacion_(navegacion)
{
    setObjectName(QStringLiteral("TFConversor"));
    setWindowTitle(kTitulo);
    // The widget is deleted when its window is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
}

TFConversor::~TFConversor() = default;

void TFConversor::construir()
{
    auto* principal = new QVBoxLayout(this);

    tlb1 = new QToolBar(this);
    tlb1->setObjectName(QStringLiteral("tlb1"));
    tlb1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tlb1->setIconSize(QSize(32, 32));
    // One drop-down button is made for each possible group, up front, and iniciar fills them.
    // menus_[g] and botones_[g] belong to group g+1.
    for (int g = 0; g < NumBotones; ++g) {
        auto* menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("pm%1").arg(g + 1));
        auto* boton = new QToolButton(tlb1);
        boton->setObjectName(QStringLiteral("btnboton%1").arg(g + 1));
        boton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // InstantPopup: a click opens the menu at once, because the button has no action of its
        // own.
        boton->setPopupMode(QToolButton::InstantPopup);
        boton->setMenu(menu);
        menus_[static_cast<size_t>(g)] = menu;
        botones_[static_cast<size_t>(g)] = boton;
        // La acción que lo contiene decide si se ve; hasta que un grupo lo llena, oculto.
        tlb1->addWidget(boton)->setVisible(false);
    }
    principal->addWidget(tlb1);

    auto* cuerpo = new QHBoxLayout;
    principal->addLayout(cuerpo, 1);

    auto* columnaTipos = new QVBoxLayout;
    pnlTipo = new QLabel(QStringLiteral("&Tipo de medidas"), this);
    pnlTipo->setObjectName(QStringLiteral("pnlTipo"));
    pnlTipo->setAlignment(Qt::AlignCenter);
    pnlTipo->setFrameShape(QFrame::StyledPanel);
    lstTipo = new QListWidget(this);
    lstTipo->setObjectName(QStringLiteral("lstTipo"));
    lstTipo->setToolTip(QStringLiteral("Magnitud que se convierte"));
    pnlTipo->setBuddy(lstTipo);
    // Que se vean bastantes tipos sin desplazar, a cualquier tamaño de letra.
    lstTipo->setMinimumHeight(lstTipo->fontMetrics().height() * 14);
    columnaTipos->addWidget(pnlTipo);
    columnaTipos->addWidget(lstTipo, 1);
    cuerpo->addLayout(columnaTipos, 0);

    auto* derecha = new QVBoxLayout;
    cuerpo->addLayout(derecha, 1);
    auto* arboles = new QHBoxLayout;
    derecha->addLayout(arboles, 1);
    // Builds one side: a panel with a centred, wrapping label above a header-less tree. Object
    // names take the suffix, for example "tvOrigen" and "lunidadesDestino".
    const auto panel = [this, arboles](QWidget*& pnl, QLabel*& rotulo, QTreeWidget*& arbol,
                                       const QString& sufijo, const QString& ayuda) {
        pnl = new QWidget(this);
        pnl->setObjectName(u"pnl"_qs + sufijo);
        auto* capa = new QVBoxLayout(pnl);
        capa->setContentsMargins(0, 0, 0, 0);
        rotulo = new QLabel(pnl);
        rotulo->setObjectName(u"lunidades"_qs + sufijo);
        rotulo->setAlignment(Qt::AlignCenter);
        rotulo->setWordWrap(true);
        arbol = new QTreeWidget(pnl);
        arbol->setObjectName(u"tv"_qs + sufijo);
        arbol->setHeaderHidden(true);
        arbol->setToolTip(ayuda);
        rotulo->setBuddy(arbol);
        capa->addWidget(rotulo);
        capa->addWidget(arbol, 1);
        arboles->addWidget(pnl, 1);
    };
    panel(pnlOrigen, lunidadesOrigen, tvOrigen, QStringLiteral("Origen"),
          QStringLiteral("Unidad en la que está escrito el valor"));
    panel(pnlDestino, lunidadesDestino, tvDestino, QStringLiteral("Destino"),
          QStringLiteral("Unidad a la que se convierte"));

    auto* valores = new QGridLayout;
    derecha->addLayout(valores);
    auto* lValor = new QLabel(QStringLiteral("&Valor:"), this);
    edtinput = new QLineEdit(this);
    edtinput->setObjectName(QStringLiteral("edtinput"));
    edtinput->setToolTip(
        QStringLiteral("Valor que se convierte, con coma decimal (por ejemplo 12,5 o 6,02E23)"));
    edtinput->setText(QStringLiteral("1"));
    lValor->setBuddy(edtinput);
    auto* lDecimales = new QLabel(QStringLiteral("&Decimales:"), this);
    cbbdecimales = new QComboBox(this);
    cbbdecimales->setObjectName(QStringLiteral("cbbdecimales"));
    cbbdecimales->setToolTip(QStringLiteral("Decimales del resultado"));
    // The item index equals the number of decimals (0 to 10), and realizarConversion passes the
    // index straight on as that number.
    for (int n = 0; n <= 10; ++n)
        cbbdecimales->addItem(n == 1 ? QStringLiteral("1 decimal") : QStringLiteral("%1 decimales").arg(n));
    // Index 9 gives 9 decimals by default.
    cbbdecimales->setCurrentIndex(9);
    lDecimales->setBuddy(cbbdecimales);
    btn1 = new QToolButton(this);
    btn1->setObjectName(QStringLiteral("btn1"));
    btn1->setText(QStringLiteral("Invertir"));
    btn1->setToolTip(QStringLiteral("Invertir selección de unidades"));
    btn1->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    btn1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* lResultado = new QLabel(QStringLiteral("&Resultado:"), this);
    edtoutput = new QLineEdit(this);
    edtoutput->setObjectName(QStringLiteral("edtoutput"));
    edtoutput->setReadOnly(true);
    edtoutput->setToolTip(QStringLiteral("Valor convertido"));
    lResultado->setBuddy(edtoutput);
    btn7 = new QToolButton(this);
    btn7->setObjectName(QStringLiteral("btn7"));
    btn7->setText(QStringLiteral("Copiar"));
    btn7->setToolTip(QStringLiteral("Copiar valor en portapapeles"));
    btn7->setToolButtonStyle(Qt::ToolButtonTextOnly);
    valores->addWidget(lValor, 0, 0);
    valores->addWidget(edtinput, 0, 1);
    valores->addWidget(lDecimales, 0, 2);
    valores->addWidget(cbbdecimales, 0, 3);
    valores->addWidget(btn1, 0, 4);
    valores->addWidget(lResultado, 1, 0);
    valores->addWidget(edtoutput, 1, 1, 1, 3);
    valores->addWidget(btn7, 1, 4);
    // Only the input column stretches; the result field spans columns 1 to 3.
    valores->setColumnStretch(1, 1);

    setTabOrder(lstTipo, tvOrigen);
    setTabOrder(tvOrigen, tvDestino);
    setTabOrder(tvDestino, edtinput);
    setTabOrder(edtinput, cbbdecimales);
    setTabOrder(cbbdecimales, btn1);
    setTabOrder(btn1, edtoutput);
    setTabOrder(edtoutput, btn7);

    // A single-shot 10 ms timer: started at the end of iniciar, it sets the title once control is
    // back in the event loop.
    tmr1 = new QTimer(this);
    tmr1->setObjectName(QStringLiteral("tmr1"));
    tmr1->setSingleShot(true);
    tmr1->setInterval(10);

    // Each signal reaches its handler through a lambda. lstTipoClick and seleccionarPropiedad also
    // call the handlers directly, with signals blocked.
    connect(lstTipo, &QListWidget::currentRowChanged, this, [this] { lstTipoClick(); });
    connect(tvOrigen, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* nodo) { tvOrigenChange(nodo); });
    connect(tvDestino, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* nodo) { tvDestinoChange(nodo); });
    // Every edit of the value converts again; there is no separate button for it.
    connect(edtinput, &QLineEdit::textChanged, this, [this] { realizarConversion(); });
    connect(cbbdecimales, &QComboBox::currentIndexChanged, this, [this] { cbbdecimalesChange(); });
    connect(btn1, &QToolButton::clicked, this, [this] { btn1Click(); });
    connect(btn7, &QToolButton::clicked, this, [this] { btn7Click(); });
    connect(tmr1, &QTimer::timeout, this, [this] { actualizarTitulo(); });
}

void TFConversor::iniciar()
{
    const TTablasConversor& tablas = estado_.TablasConversor;
    {
        // Blocked so that filling the list does not run lstTipoClick once per row.
        const QSignalBlocker bloqueo(lstTipo);
        lstTipo->clear();
        for (const TTipoMedidas& t : tablas.TiposMedidas)
            lstTipo->addItem(t.Nombre);
    }
    // Without a requested origin unit, the second type (row 1) is chosen; a pending request is
    // left to seleccionarPropiedad below.
    if (estado_.UnidadOrigenSolicitada.isEmpty()) elegirTipo(2);

    // Group g, counted from 1, goes to button g-1; groups beyond NumBotones get no button.
    for (int g = 1; g <= std::min(tablas.NumGrupos, NumBotones); ++g) {
        const TGrupoTipoMedidas& grupo = tablas.GruposMedidas[g];
        QMenu* menu = menus_[static_cast<size_t>(g - 1)];
        menu->clear();
        for (const TTipoMedidas& t : grupo.Tipos) {
            // Each type of the group is matched by name to its index k in the full list, and the
            // first match wins. Its menu entry then chooses type k; a name with no match gets no
            // entry.
            for (int k = 1; k <= MaxTiposMedidas; ++k) {
                if (tablas.TiposMedidas[k].Nombre != t.Nombre) continue;
                connect(menu->addAction(t.Nombre), &QAction::triggered, this,
                        [this, k] { CambiarTipoBotones(k); });
                break;
            }
        }
        QToolButton* boton = botones_[static_cast<size_t>(g - 1)];
        boton->setText(grupo.Nombre);
        boton->setToolTip(QStringLiteral("Tipos de medidas del grupo «%1»").arg(grupo.Nombre));
        boton->setIcon(QIcon(QPixmap::fromImage(ImagenDesdeBase64(grupo.Imagen))));
        // A widget in a toolbar is shown through the action holding it, so that action is found
        // and made visible.
        for (QAction* a : tlb1->actions())
            if (tlb1->widgetForAction(a) == boton) a->setVisible(true);
    }
    // A pending request from another window is applied now that the type list exists.
    seleccionarPropiedad();
    tmr1->start();
}

void TFConversor::recibir(const TEntrega& entrega)
{
    // The entrega itself is not read; the request comes through the shared state fields that
    // seleccionarPropiedad reads.
    Q_UNUSED(entrega);
    seleccionarPropiedad();
}

const TTipoMedidas* TFConversor::tipo() const
{
    // Types are numbered from 1. A TipoActual of 0 (no row) or above MaxTiposMedidas gives no
    // type.
    if (TipoActual < 1 || TipoActual > MaxTiposMedidas) return nullptr;
    return &estado_.TablasConversor.TiposMedidas[TipoActual];
}

void TFConversor::elegirTipo(int tipo)
{
    {
        // Blocked so that lstTipoClick runs exactly once, below, even when the row does not
        // change.
        const QSignalBlocker bloqueo(lstTipo);
        lstTipo->setCurrentRow(tipo - 1);
    }
    lstTipoClick();
}

void TFConversor::lstTipoClick()
{
    // Mientras se rehacen los árboles la elección está a medias: no se convierte hasta el final.
    TipoActual = lstTipo->currentRow() + 1;
    // A row of -1 gives TipoActual 0 and a null tipo(). Zeroing all four positions makes
    // realizarConversion return early until both sides are set again.
    SistemaOrigen = MedidaOrigen = SistemaDestino = MedidaDestino = 0;
    const TTipoMedidas* t = tipo();
    // Requested units apply only when the requested type is the one now chosen, with names
    // compared without surrounding blanks.
    const bool pedido =
        t && !estado_.TipoSolicitado.isEmpty() && t->Nombre.trimmed() == estado_.TipoSolicitado.trimmed();
    QTreeWidgetItem* origen = nullptr;
    QTreeWidgetItem* destino = nullptr;
    {
        const QSignalBlocker b1(tvOrigen);
        const QSignalBlocker b2(tvDestino);
        tvOrigen->clear();
        tvDestino->clear();
        if (t) {
            for (int s = 1; s <= t->NumSistemas(); ++s) {
                const TSistemaMedidas& sistema = t->Sistemas[s];
                // Both trees get identical nodes. Each node stores its system s and its measure m
                // (0 on system nodes), so the handlers read positions from the node, not from its
                // text.
                auto* nodoO = new QTreeWidgetItem(tvOrigen, {sistema.Nombre});
                auto* nodoD = new QTreeWidgetItem(tvDestino, {sistema.Nombre});
                for (QTreeWidgetItem* n : {nodoO, nodoD}) {
                    n->setData(0, kRolSistema, s);
                    n->setData(0, kRolMedida, 0);
                }
                for (int m = 1; m <= sistema.NumMedidas(); ++m) {
                    const QString& nombre = sistema.Medidas[m].Nombre;
                    auto* hojaO = new QTreeWidgetItem(nodoO, {nombre});
                    auto* hojaD = new QTreeWidgetItem(nodoD, {nombre});
                    for (QTreeWidgetItem* h : {hojaO, hojaD}) {
                        h->setData(0, kRolSistema, s);
                        h->setData(0, kRolMedida, m);
                    }
                    // The first leaf with the requested name is taken; later leaves with the same
                    // name are skipped.
                    if (pedido && !origen && nombre == estado_.UnidadOrigenSolicitada) origen = hojaO;
                    if (pedido && !destino && nombre == estado_.UnidadDestinoSolicitada) destino = hojaD;
                }
            }
        }
        tvOrigen->expandAll();
        tvDestino->expandAll();
        // Sin petición, o si ninguna unidad lleva el nombre pedido, la primera del primer sistema.
        const auto primera = [](QTreeWidget* arbol) {
            // Returns the first unit of the first system, the system itself if it has no units, or
            // null for an empty tree.
            QTreeWidgetItem* s = arbol->topLevelItem(0);
            return s && s->childCount() > 0 ? s->child(0) : s;
        };
        if (!origen) origen = primera(tvOrigen);
        if (!destino) destino = primera(tvDestino);
        tvOrigen->setCurrentItem(origen);
        tvDestino->setCurrentItem(destino);
    }
    // Called by hand once each, after the blockers are gone. Origin runs first while the
    // destination is still 0, so the conversion happens on the second call.
    tvOrigenChange(origen);
    tvDestinoChange(destino);
}

void TFConversor::tvOrigenChange(QTreeWidgetItem* nodo)
{
    if (!nodo || !tipo()) return;
    // Example: a system node (measure 0) gives measure 1, and a leaf with measure 3 keeps 3.
    SistemaOrigen = nodo->data(0, kRolSistema).toInt();
    // Un nodo de sistema vale por su primera unidad; la selección se queda en él.
    MedidaOrigen = std::max(nodo->data(0, kRolMedida).toInt(), 1);
    const TSistemaMedidas& s = tipo()->Sistemas[SistemaOrigen];
    // A system without units leaves the name empty after "Convertir de ".
    lunidadesOrigen->setText(QStringLiteral("Convertir de ") +
                             (MedidaOrigen <= s.NumMedidas() ? s.Medidas[MedidaOrigen].Nombre : QString()));
    realizarConversion();
}

void TFConversor::tvDestinoChange(QTreeWidgetItem* nodo)
{
    if (!nodo || !tipo()) return;
    SistemaDestino = nodo->data(0, kRolSistema).toInt();
    MedidaDestino = std::max(nodo->data(0, kRolMedida).toInt(), 1);
    const TSistemaMedidas& s = tipo()->Sistemas[SistemaDestino];
    lunidadesDestino->setText(QStringLiteral("Convertir a ") + (MedidaDestino <= s.NumMedidas()
                                                                    ? s.Medidas[MedidaDestino].Nombre
                                                                    : QString()));
    realizarConversion();
}

void TFConversor::realizarConversion()
{
    const TTipoMedidas* t = tipo();
    // Returns without touching the output while either side is unset, as during lstTipoClick.
    if (!t || SistemaOrigen < 1 || MedidaOrigen < 1 || SistemaDestino < 1 || MedidaDestino < 1) return;
    const TSistemaMedidas& so = t->Sistemas[SistemaOrigen];
    const TSistemaMedidas& sd = t->Sistemas[SistemaDestino];
    // A measure past the end of its system, such as measure 1 in a system without units, clears
    // the result.
    if (MedidaOrigen > so.NumMedidas() || MedidaDestino > sd.NumMedidas()) {
        edtoutput->clear();
        return;
    }
    // Restores the tooltip that a previous range error replaced.
    edtoutput->setToolTip(QStringLiteral("Valor convertido"));
    const QString texto = edtinput->text().trimmed();
    // Empty input gives an empty result rather than a message.
    if (texto.isEmpty()) {
        edtoutput->clear();
        return;
    }
    const std::optional<double> valor = LeerEntrada(texto);
    if (!valor) {
        edtoutput->setText(QStringLiteral("Escriba un número, con coma decimal (por ejemplo 12,5)"));
        return;
    }
    try {
        // Converts between the two units' definitions with the chosen number of decimals. The
        // cursor then goes to the start, so the leading digits of a long result are visible.
        edtoutput->setText(ConvertirValor(so.Medidas[MedidaOrigen].Definicion,
                                          sd.Medidas[MedidaDestino].Definicion, cbbdecimales->currentIndex(),
                                          *valor));
        edtoutput->setCursorPosition(0);
        actualizarTitulo();
    } catch (const ErrorConversionMedida& e) {
        edtoutput->setText(MensajeFueraDeRango);
        // El motivo exacto, para quien lo busque.
        edtoutput->setToolTip(e.mensaje());
    }
}

void TFConversor::cbbdecimalesChange()
{
    realizarConversion();
}

void TFConversor::btn1Click()
{
    // Las unidades cambian de lado por su nombre; el valor escrito se queda.
    const TTipoMedidas* t = tipo();
    // Needs both systems set; otherwise nothing is swapped.
    if (!t || SistemaOrigen < 1 || SistemaDestino < 1) return;
    // The swap is made as a request: the destination unit's name becomes the requested origin and
    // the origin's name the requested destination. lstTipoClick then rebuilds the trees and picks
    // them by name, the first match in each tree.
    estado_.TipoSolicitado = t->Nombre;
    estado_.UnidadOrigenSolicitada = t->Sistemas[SistemaDestino].Medidas[MedidaDestino].Nombre;
    estado_.UnidadDestinoSolicitada = t->Sistemas[SistemaOrigen].Medidas[MedidaOrigen].Nombre;
    lstTipoClick();
    // The requests are cleared right after, so later rebuilds do not reuse them.
    estado_.TipoSolicitado.clear();
    estado_.ValorSolicitado.clear();
    estado_.UnidadOrigenSolicitada.clear();
    estado_.UnidadDestinoSolicitada.clear();
}

void TFConversor::btn7Click()
{
    // Copies whatever the field shows, messages included.
    QApplication::clipboard()->setText(edtoutput->text());
}

void TFConversor::CambiarTipoBotones(int tipo)
{
    // Reached from the group menus; it takes the same path as choosing a row in the list.
    elegirTipo(tipo);
}

void TFConversor::seleccionarPropiedad()
{
    // Nothing is done without a requested type, and the other requested fields stay as they are.
    if (estado_.TipoSolicitado.isEmpty()) return;
    // El valor que llega es el texto de una propiedad: puede traer unidades o paréntesis, o faltar ("--").
    const QString recibido = estado_.ValorSolicitado.trimmed();
    // The value is first read as a plain number. Failing that, ValorNumerico takes a number out of
    // the text, and a result of "-999999" is treated as no number.
    std::optional<double> valor = LeerEntrada(recibido);
    if (!valor) {
        const QString numero = ValorNumerico(recibido);
        if (numero != u"-999999") valor = LeerNumero(numero);
    }
    {
        // Blocked so the value is written without converting before the trees are rebuilt.
        const QSignalBlocker bloqueo(edtinput);
        edtinput->setText(valor ? FormatoGeneral(*valor) : QString());
    }
    const QString buscado = estado_.TipoSolicitado.trimmed();
    int fila = -1;
    // The last row with the requested name wins. With no match the current row stays, and since
    // the type names differ, the requested units are not used.
    for (int i = 0; i < lstTipo->count(); ++i)
        if (lstTipo->item(i)->text().trimmed() == buscado) fila = i;
    if (fila >= 0) {
        const QSignalBlocker bloqueo(lstTipo);
        lstTipo->setCurrentRow(fila);
    }
    lstTipoClick();
    // Written after lstTipoClick, whose conversion of the empty input would clear the output.
    if (!valor && !recibido.isEmpty())
        edtoutput->setText(QStringLiteral("El dato «%1» no es un número: escriba el valor").arg(recibido));
    // All requests are cleared, so the next rebuild or swap starts from none.
    estado_.TipoSolicitado.clear();
    estado_.ValorSolicitado.clear();
    estado_.UnidadOrigenSolicitada.clear();
    estado_.UnidadDestinoSolicitada.clear();
}

void TFConversor::actualizarTitulo()
{
    const QListWidgetItem* fila = lstTipo->currentItem();
    // The title is "Conversión de" followed by the current row's text, or just kTitulo when no row
    // is current.
    setWindowTitle(fila ? QStringLiteral("Conversión de ") + fila->text() : kTitulo);
}
