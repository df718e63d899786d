// SPDX-License-Identifier: GPL-3.0-or-later
#include "element/dibtitulo.h"

#include "tables/dibiconos.h"

#include <QLabel>
#include <QToolButton>

QLabel* NuevoTituloElemento(QWidget* padre)
{
    auto* titulo = new QLabel(padre);
    titulo->setObjectName(QStringLiteral("pnlTituloPropiedades"));
    titulo->setTextFormat(Qt::PlainText);
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setBackgroundRole(QPalette::Highlight);
    titulo->setForegroundRole(QPalette::HighlightedText);
    titulo->setAutoFillBackground(true);
    QFont letra = titulo->font();
    letra.setBold(true);
    titulo->setFont(letra);
    titulo->setText(QStringLiteral("--"));
    return titulo;
}

QToolButton* NuevoBotonTitulo(QLabel* titulo, const QString& nombre, const QString& pista, bool atras,
                              bool extremo)
{
    auto* b = new QToolButton(titulo);
    b->setObjectName(nombre);
    b->setToolTip(pista);
    b->setAccessibleName(pista);
    b->setIcon(IconoNavegacion(atras, extremo, titulo->palette().color(QPalette::HighlightedText)));
    b->setAutoRaise(true);
    QPalette paleta = b->palette();
    paleta.setColor(QPalette::Button, titulo->palette().color(QPalette::Highlight).darker(140));
    b->setPalette(paleta);
    b->setIconSize(QSize(16, 16));
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}
