// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/dibiconos.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QResource>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>

namespace {

/// Tamaños [px] a los que la compilación deja pintado cada icono (el logotipo, también a 96).
constexpr std::array<int, 5> kLados{16, 24, 32, 48, 96};

/// Los píxeles RGBA de @p nombre a @p lado px, tal como los dejó la compilación; una imagen nula si no están.
QImage Pixeles(const QString& nombre, int lado)
{
    const QResource recurso(QStringLiteral(":/iconos/%1-%2.rgba").arg(nombre).arg(lado));
    if (!recurso.isValid() || recurso.size() != qint64(lado) * lado * 4) return {};
    // Sin comprimir: la imagen lee la memoria del ejecutable sin copiarla.
    return QImage(recurso.data(), lado, lado, lado * 4, QImage::Format_RGBA8888);
}

/** Motor de los iconos del programa: no lee nada al crearse, y al pedírsele un tamaño toma los píxeles más
 * pequeños que lo cubren (o los mayores que haya), una vez para todo el programa. */
class TMotorIcono : public QIconEngine
{
public:
    explicit TMotorIcono(QString nombre) : nombre_(std::move(nombre)) {}

    QIconEngine* clone() const override { return new TMotorIcono(*this); }
    QString key() const override { return QStringLiteral("TMotorIcono"); }

    QSize actualSize(const QSize& tamano, QIcon::Mode, QIcon::State) override
    {
        return tamano.boundedTo(QSize(kLados.back(), kLados.back()));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> tamanos;
        for (int lado : kLados)
            tamanos.append(QSize(lado, lado));
        return tamanos;
    }

    QPixmap pixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State) override
    {
        const QString clave = QStringLiteral("icono#%1#%2x%3#%4")
                                  .arg(nombre_)
                                  .arg(tamano.width())
                                  .arg(tamano.height())
                                  .arg(modo);
        QPixmap imagen;
        if (QPixmapCache::find(clave, &imagen)) return imagen;
        const int pedido = std::max(tamano.width(), tamano.height());
        QImage pixeles;
        for (int lado : kLados) {
            QImage candidato = Pixeles(nombre_, lado);
            if (candidato.isNull()) continue;
            pixeles = candidato;
            if (lado >= pedido) break;
        }
        if (pixeles.isNull()) return {};
        imagen = QPixmap::fromImage(pixeles);
        if (imagen.size() != tamano)
            imagen = imagen.scaled(tamano, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (modo != QIcon::Normal) {
            // Deshabilitado o activo, como el estilo trata cualquier icono.
            QStyleOption opcion;
            opcion.palette = QApplication::palette();
            imagen = QApplication::style()->generatedIconPixmap(modo, imagen, &opcion);
        }
        QPixmapCache::insert(clave, imagen);
        return imagen;
    }

    void paint(QPainter* pintor, const QRect& rect, QIcon::Mode modo, QIcon::State estado) override
    {
        const qreal proporcion = pintor->device() ? pintor->device()->devicePixelRatio() : 1.0;
        QPixmap imagen = pixmap(rect.size() * proporcion, modo, estado);
        imagen.setDevicePixelRatio(proporcion);
        pintor->drawPixmap(rect, imagen);
    }

private:
    QString nombre_;
};

/// Motor que crea el icono de verdad la primera vez que hace falta y desde entonces le pasa todo.
class TMotorDiferido : public QIconEngine
{
public:
    explicit TMotorDiferido(std::function<QIcon()> crear) : crear_(std::move(crear)) {}

    QIconEngine* clone() const override { return new TMotorDiferido(*this); }
    QString key() const override { return QStringLiteral("TMotorDiferido"); }
    QSize actualSize(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override
    {
        return icono().actualSize(tamano, modo, estado);
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override
    {
        return icono().availableSizes(modo, estado);
    }
    QPixmap pixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override
    {
        return icono().pixmap(tamano, 1.0, modo, estado);
    }
    void paint(QPainter* pintor, const QRect& rect, QIcon::Mode modo, QIcon::State estado) override
    {
        icono().paint(pintor, rect, Qt::AlignCenter, modo, estado);
    }

private:
    const QIcon& icono()
    {
        if (crear_) {
            icono_ = crear_();
            crear_ = nullptr;
        }
        return icono_;
    }

    std::function<QIcon()> crear_;
    QIcon icono_;
};

} // namespace

QIcon IconoDiferido(std::function<QIcon()> crear)
{
    return QIcon(new TMotorDiferido(std::move(crear)));
}

QIcon Icono(const QString& nombre)
{
    return QIcon(new TMotorIcono(nombre));
}

QIcon IconoNavegacion(bool atras, bool extremo, const QColor& color)
{
    QIcon icono;
    // Deshabilitado se ve claramente apagado, también sobre el fondo de color del título.
    QColor apagado = color;
    apagado.setAlphaF(0.35);
    for (const auto& [tono, modo] : {std::pair{color, QIcon::Normal}, std::pair{apagado, QIcon::Disabled}}) {
        for (qreal proporcion : {1.0, 2.0}) {
            const int lado = 16;
            QPixmap imagen(int(lado * proporcion), int(lado * proporcion));
            imagen.setDevicePixelRatio(proporcion);
            imagen.fill(Qt::transparent);
            QPainter p(&imagen);
            p.setRenderHint(QPainter::Antialiasing);
            if (atras) {
                p.translate(lado, 0);
                p.scale(-1, 1);
            }
            p.setPen(Qt::NoPen);
            p.setBrush(tono);
            const double ancho = extremo ? 9 : 10;
            const double x0 = extremo ? 2.5 : 3.5;
            QPainterPath flecha;
            flecha.moveTo(x0, 2);
            flecha.lineTo(x0 + ancho, 8);
            flecha.lineTo(x0, 14);
            flecha.closeSubpath();
            p.drawPath(flecha);
            if (extremo) p.drawRect(QRectF(12.5, 2, 2.5, 12));
            p.end();
            icono.addPixmap(imagen, modo);
        }
    }
    return icono;
}
