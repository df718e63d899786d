// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "element/unitescena3d.h"

#include <QColor>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>

#include <map>
#include <memory>

/** @brief Dibuja con OpenGL un modelo de anillos (TEscena3D) visto por una cámara (TCamara3D): el núcleo, un
 * toro por anillo con una línea que lo mantiene visible a cualquier zoom, y una esfera por electrón, con
 * una luz puntual y otra que acompaña a la cámara. El modelo y la cámara son de quien lo usa: el visor solo
 * los lee al pintar. El ratón no lo interpreta: lo avisa con sus señales. */
class TVisor3D : public QOpenGLWidget, protected QOpenGLFunctions
{
    Q_OBJECT
public:
    TVisor3D(const TEscena3D& escena, const TCamara3D& camara, QWidget* padre = nullptr);
    ~TVisor3D() override;

    void ponerFondo(const QColor& color);
    QColor fondo() const { return fondo_; }

    /// Fotogramas pintados desde que se creó el visor (para medir la cadencia).
    qint64 fotogramas() const { return fotogramas_; }

    QSize sizeHint() const override { return {320, 240}; }

signals:
    void ratonPulsado(QMouseEvent* evento);
    void ratonMovido(QMouseEvent* evento);
    void ruedaGirada(QWheelEvent* evento);

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;

private:
    /// Una malla en la tarjeta: vértices con posición y normal, y triángulos o una línea cerrada.
    struct TMalla
    {
        QOpenGLBuffer vertices{QOpenGLBuffer::VertexBuffer};
        QOpenGLBuffer indices{QOpenGLBuffer::IndexBuffer};
        int cuantos = 0;
        GLenum primitiva = GL_TRIANGLES;
    };
    std::unique_ptr<TMalla> subir(const std::vector<float>& vertices, const std::vector<quint32>& indices,
                                  GLenum primitiva);
    TMalla& toro(int nivel);
    TMalla& circulo(int nivel);
    void dibujar(TMalla& malla, const QMatrix4x4& modelo, const QColor& color, bool conLuz);
    void liberar();

    const TEscena3D& escena_;
    const TCamara3D& camara_;
    QColor fondo_ = Qt::white;
    qint64 fotogramas_ = 0;

    std::unique_ptr<QOpenGLShaderProgram> programa_;
    std::unique_ptr<TMalla> esfera_;
    std::map<int, std::unique_ptr<TMalla>> toros_;
    std::map<int, std::unique_ptr<TMalla>> circulos_;
    QMatrix4x4 vistaProyeccion_;
    bool listo_ = false;
};
