// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/tfcalculadoragases.h"

#include "core/estadoaplicacion.h"
#include "core/navegacion.h"
#include "core/unitnumeros.h"
#include "tables/dibiconos.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

/// Nombres de los controles y textos de una variable de un panel.
struct TDisenoVariable
{
    const char16_t* campo;
    const char16_t* unidades; ///< vacío: sin lista de unidades
    const char16_t* simbolo;  ///< vacío: no sale en la ley dibujada
    const char16_t* boton;    ///< vacío: no se despeja
    const char16_t* rotulo;   ///< con marcas HTML
};

struct TDisenoLey
{
    TLeyGas ley;
    const char16_t* panel;
    const char16_t* titulo;
    const char16_t* botonBarra;
    const char16_t* textoBarra;
    std::array<TDisenoVariable, 6> variables;
    int cuantas;
    /// La ley dibujada: "%0" es el símbolo de la variable 0, etc.
    const char16_t* dibujo;
};

const TDisenoLey kLeyes[] = {
    {TLeyGas::Combinada,
     u"pnl1",
     u"Gases combinados",
     u"ExpressButton1",
     u"Gases combinados",
     {{{u"edtp1", u"cbbp1", u"l100", u"btn1", u"Presión inicial P<sub>1</sub>"},
       {u"edtv1", u"cbbv1", u"l101", u"btn6", u"Volumen inicial V<sub>1</sub>"},
       {u"edtt1", u"cbbt1", u"l2", u"btn7", u"Temperatura inicial T<sub>1</sub>"},
       {u"edtp2", u"cbbp2", u"l102", u"btn8", u"Presión final P<sub>2</sub>"},
       {u"edtv2", u"cbbv2", u"l103", u"btn9", u"Volumen final V<sub>2</sub>"},
       {u"edtt2", u"cbbt2", u"l5", u"btn10", u"Temperatura final T<sub>2</sub>"}}},
     6,
     u"%0 · %1 / %2 = %3 · %4 / %5"},
    {TLeyGas::Ideal,
     u"pnl2",
     u"Ecuación de gases ideales",
     u"ExpressButton2",
     u"Ecuación de gases ideales",
     {{{u"edtp", u"cbbp", u"l2p", u"btn2", u"Presión (P)"},
       {u"edtv", u"cbbv", u"l2v", u"btn3", u"Volumen (V)"},
       {u"edtt", u"cbbt", u"l2t", u"btn4", u"Temperatura (T)"},
       {u"edtn", u"", u"l2n", u"btn12", u"Número de moles (n)"},
       {u"edtr", u"", u"", u"", u"Constante universal de los gases ideales (R)"}}},
     5,
     u"%0 · %1 = %3 · R · %2"},
    {TLeyGas::Charles,
     u"pnl3",
     u"Ley de Charles-GayLusac",
     u"ExpressButton3",
     u"Ley de Charles-GayLussac",
     {{{u"edtgv1", u"cbbgv1", u"llv1", u"btn11", u"Volumen inicial V<sub>1</sub>"},
       {u"edtgt1", u"cbbgt1", u"llt1", u"btn13", u"Temperatura inicial T<sub>1</sub>"},
       {u"edtgv2", u"cbbgv2", u"llv2", u"btn15", u"Volumen final V<sub>2</sub>"},
       {u"edtgt2", u"cbbgt2", u"llt2", u"btn16", u"Temperatura final T<sub>2</sub>"}}},
     4,
     u"%0 / %1 = %2 / %3"},
    {TLeyGas::Boyle,
     u"pnl4",
     u"Ley de Boyle-Mariotte",
     u"ExpressButton4",
     u"Ley de Boyle-Mariotte",
     {{{u"edtbp1", u"cbbbp1", u"LP1", u"btnbp1", u"Presión inicial P<sub>1</sub>"},
       {u"edtbv1", u"cbbbv1", u"LV1", u"btn18", u"Volumen inicial V<sub>1</sub>"},
       {u"edtbp2", u"cbbbp2", u"LP2", u"btn20", u"Presión final P<sub>2</sub>"},
       {u"edtbv2", u"cbbbv2", u"LV2", u"btn21", u"Volumen final V<sub>2</sub>"}}},
     4,
     u"%0 · %1 = %2 · %3"},
};

QString Q(const char16_t* t)
{
    return QString::fromUtf16(t);
}

/// El símbolo con su subíndice: "P1" → "P<sub>1</sub>".
QString SimboloHtml(const QString& simbolo)
{
    return simbolo.size() > 1
               ? simbolo.left(1) + QStringLiteral("<sub>") + simbolo.mid(1) + QStringLiteral("</sub>")
               : simbolo;
}

} // namespace

TFCalculadoraGases::TFCalculadoraGases(EstadoAplicacion& estado, TNavegacion& navegacion, QWidget* padre)
    : QWidget(padre), estado_(estado), navegacion_(navegacion)
{
    setObjectName(QStringLiteral("TFCalculadoraGases"));
    setWindowTitle(QStringLiteral("Calculadora Gases"));
    setWindowIcon(Icono(QStringLiteral("gases")));

    auto* barra = new QVBoxLayout;
    botonesLey_ = new QButtonGroup(this);
    paneles_ = new QStackedWidget(this);
    for (const TDisenoLey& d : kLeyes) {
        auto* b = new QToolButton(this);
        b->setObjectName(Q(d.botonBarra));
        b->setText(Q(d.textoBarra));
        b->setCheckable(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        b->setMinimumHeight(b->sizeHint().height() * 2);
        b->setFocusPolicy(Qt::StrongFocus);
        botonesLey_->addButton(b, static_cast<int>(d.ley));
        barra->addWidget(b);
        paneles_->addWidget(crearPanel(d.ley));
    }
    barra->addStretch(1);
    connect(botonesLey_, &QButtonGroup::idClicked, this, [this](int id) { mostrarLey(TLeyGas(id)); });

    auto* raiz = new QHBoxLayout(this);
    raiz->addLayout(barra);
    raiz->addWidget(paneles_, 1);
}

TFCalculadoraGases::~TFCalculadoraGases() = default;

QWidget* TFCalculadoraGases::crearPanel(TLeyGas ley)
{
    const TDisenoLey& d = kLeyes[static_cast<int>(ley)];
    const QList<TVariableGas> variables = VariablesLey(ley);
    auto* panel = new QWidget(this);
    panel->setObjectName(Q(d.panel));
    auto* capa = new QVBoxLayout(panel);

    auto* titulo = new QLabel(Q(d.titulo), panel);
    QFont grande = titulo->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.3);
    titulo->setFont(grande);
    capa->addWidget(titulo);

    // La ley dibujada, con un rótulo por símbolo para resaltar el del campo que tiene el foco.
    auto* dibujo = new QHBoxLayout;
    dibujo->addStretch(1);
    std::vector<TControlesVariable>& controles = controles_[static_cast<size_t>(ley)];
    controles.resize(static_cast<size_t>(d.cuantas));
    const QString plantilla = Q(d.dibujo);
    QFont letraLey = grande;
    letraLey.setPointSizeF(grande.pointSizeF() * 1.2);
    for (qsizetype i = 0; i < plantilla.size(); ++i) {
        QString texto;
        QString nombre;
        int variable = -1;
        if (plantilla[i] == u'%' && i + 1 < plantilla.size()) {
            variable = plantilla[++i].digitValue();
            texto = SimboloHtml(variables[variable].simbolo);
            nombre = Q(d.variables[static_cast<size_t>(variable)].simbolo);
        } else {
            while (i < plantilla.size() && plantilla[i] != u'%')
                texto += plantilla[i++];
            --i;
            texto = texto.toHtmlEscaped().replace(u' ', QStringLiteral("&nbsp;"));
        }
        auto* l = new QLabel(texto, panel);
        l->setTextFormat(Qt::RichText);
        l->setFont(letraLey);
        if (variable >= 0) {
            l->setObjectName(nombre);
            l->setAutoFillBackground(true);
            l->setContentsMargins(3, 0, 3, 0);
            controles[static_cast<size_t>(variable)].simbolo = l;
        }
        dibujo->addWidget(l);
    }
    dibujo->addStretch(1);
    capa->addLayout(dibujo);

    auto* rejilla = new QGridLayout;
    for (int k = 0; k < d.cuantas; ++k) {
        const TDisenoVariable& dv = d.variables[static_cast<size_t>(k)];
        const TVariableGas& v = variables[k];
        TControlesVariable& c = controles[static_cast<size_t>(k)];
        auto* rotulo = new QLabel(Q(dv.rotulo), panel);
        rotulo->setTextFormat(Qt::RichText);
        c.campo = new QLineEdit(panel);
        c.campo->setObjectName(Q(dv.campo));
        c.campo->setAlignment(Qt::AlignRight);
        c.campo->setMinimumWidth(
            c.campo->fontMetrics().horizontalAdvance(QStringLiteral("0000000000,000000")));
        c.campo->setToolTip(QStringLiteral("Valor de %1 (coma o punto decimal)").arg(v.simbolo));
        rotulo->setBuddy(c.campo);
        rejilla->addWidget(rotulo, k, 0);
        rejilla->addWidget(c.campo, k, 1);
        if (v.magnitud == TMagnitudGas::Constante) {
            c.campo->setText(FormatoGeneral(kConstanteGases));
            c.campo->setReadOnly(true);
            c.campo->setToolTip(QStringLiteral("Constante de los gases ideales con la atmósfera estándar"));
            rejilla->addWidget(new QLabel(QStringLiteral("(L atm)/(K mol)"), panel), k, 2);
            continue;
        }
        if (*dv.unidades) {
            c.unidades = new QComboBox(panel);
            c.unidades->setObjectName(Q(dv.unidades));
            c.unidades->addItems(UnidadesGas(v.magnitud));
            c.unidades->setToolTip(QStringLiteral("Unidad de %1").arg(v.simbolo));
            rejilla->addWidget(c.unidades, k, 2);
        }
        auto* b = new QToolButton(panel);
        b->setObjectName(Q(dv.boton));
        b->setText(QStringLiteral("?"));
        b->setToolTip(QStringLiteral("Calcular"));
        b->setAccessibleName(QStringLiteral("Calcular %1").arg(v.simbolo));
        connect(b, &QToolButton::clicked, this, [this, ley, k] { resolver(ley, k); });
        rejilla->addWidget(b, k, 3);
        // El foco en el campo o en su lista resalta su símbolo en la ley.
        c.campo->installEventFilter(this);
        if (c.unidades) c.unidades->installEventFilter(this);
    }
    rejilla->setColumnStretch(1, 1);
    capa->addLayout(rejilla);
    capa->addStretch(1);
    return panel;
}

void TFCalculadoraGases::iniciar()
{
    for (auto& panel : controles_)
        for (TControlesVariable& c : panel)
            if (c.unidades) c.unidades->setCurrentIndex(0);
    mostrarLey(TLeyGas::Ideal);
}

void TFCalculadoraGases::recibir(const TEntrega&) {}

void TFCalculadoraGases::mostrarLey(TLeyGas ley)
{
    paneles_->setCurrentIndex(static_cast<int>(ley));
    botonesLey_->button(static_cast<int>(ley))->setChecked(true);
}

bool TFCalculadoraGases::resolver(TLeyGas ley, int buscada)
{
    const std::vector<TControlesVariable>& controles = controles_[static_cast<size_t>(ley)];
    const QList<TVariableGas> variables = VariablesLey(ley);
    QList<double> valores;
    QStringList unidades;
    for (int k = 0; k < static_cast<int>(controles.size()); ++k) {
        const TControlesVariable& c = controles[static_cast<size_t>(k)];
        unidades << (c.unidades ? c.unidades->currentText() : QString());
        if (k == buscada) {
            valores << 0.0;
            continue;
        }
        QString texto = c.campo->text().trimmed();
        texto.replace(u'.', SeparadorDecimal);
        if (texto.isEmpty()) {
            avisar(QStringLiteral("Falta el valor de %1.").arg(variables[k].simbolo));
            c.campo->setFocus();
            return false;
        }
        const std::optional<double> valor = LeerNumero(texto);
        if (!valor) {
            avisar(QStringLiteral("«%1» no es un número: escriba el valor de %2 con cifras.")
                       .arg(c.campo->text(), variables[k].simbolo));
            c.campo->setFocus();
            return false;
        }
        valores << *valor;
    }
    try {
        const double r = CalcularGas(estado_.TablasConversor.GruposMedidas, ley, buscada, valores, unidades,
                                     unidades.value(buscada));
        controles[static_cast<size_t>(buscada)].campo->setText(FormatoGeneral(RedondearPar(r, 12)));
        return true;
    } catch (const ErrorCalculoGas& e) {
        avisar(e.mensaje());
        return false;
    }
}

void TFCalculadoraGases::avisar(const QString& texto)
{
    QMessageBox::warning(this, windowTitle(), texto);
}

void TFCalculadoraGases::resaltar(QLabel* simbolo, bool resaltado)
{
    if (!simbolo) return;
    QPalette p = simbolo->palette();
    p.setColor(QPalette::Window,
               resaltado ? palette().color(QPalette::Highlight) : palette().color(QPalette::Window));
    p.setColor(QPalette::WindowText, resaltado ? palette().color(QPalette::HighlightedText)
                                               : palette().color(QPalette::WindowText));
    simbolo->setPalette(p);
}

bool TFCalculadoraGases::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)
        for (auto& panel : controles_)
            for (TControlesVariable& c : panel)
                if (objeto == c.campo || (c.unidades && objeto == c.unidades))
                    resaltar(c.simbolo, evento->type() == QEvent::FocusIn);
    return QWidget::eventFilter(objeto, evento);
}
