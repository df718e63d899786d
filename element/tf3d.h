// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "element/unitescena3d.h"

#include <QColor>
#include <QPoint>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMouseEvent;
class QPushButton;
class QScrollBar;
class QTimer;
class QToolButton;
class QWheelEvent;
class TNavegacion;
class TVisor3D;
struct EstadoAplicacion;

/** @brief Ventana 3D: el elemento seleccionado como modelo de anillos, un anillo por subnivel ocupado y una
 * esfera por electrón, que se puede girar, acercar, animar y guardar como imagen; al pulsar un electrón dice
 * su nivel y subnivel. MostrarEn3D la rellena; cada relleno reconstruye el modelo y devuelve la cámara a su
 * sitio de partida.
 *
 * Sin OpenGL (la plataforma "offscreen") la vista es un aviso y todo lo demás funciona igual. */
class TF3D : public QWidget
{
    Q_OBJECT
public:
    TF3D(EstadoAplicacion& estado, TNavegacion& navegacion, QWidget* padre = nullptr);
    ~TF3D() override;

    /// Lo que hace la ventana al crearse: se rellena refrescando todas las vistas.
    void iniciar();

    /** @brief Reconstruye el modelo con estas cuentas de electrones por subnivel y nivel (índice = nivel −
     * 1); solo cuentan s 1..7, p 2..7, d 3..6 y f 4..5. Para la animación mientras construye y la vuelve a
     * poner en marcha si hay un modo que anime. */
    void pintarElemento(const TCuentasNiveles& s, const TCuentasNiveles& p, const TCuentasNiveles& d,
                        const TCuentasNiveles& f);

    const TEscena3D& escena() const { return escena_; }
    const TCamara3D& camara() const { return camara_; }
    /// El visor OpenGL; nulo cuando la plataforma no tiene OpenGL.
    TVisor3D* visor() const { return GLSceneViewer1; }

    /** @brief Lo que hace un clic en el punto @p punto de la vista [px lógicos]: si cae sobre un electrón
     * muestra su información; sobre el núcleo, un anillo o el fondo no cambia nada. @return el número del
     * electrón, o 0. */
    int pulsarEn(QPointF punto);

    /// Avanza la animación un fotograma, como hace el temporizador.
    void fotograma();

    /// Tamaño de la vista [px lógicos] (la del visor, o la del aviso que lo sustituye).
    QSize tamanoVista() const;

    /** @brief Guarda lo que se ve en @p ruta; el formato lo dice la extensión (BMP o PNG) y, si no la tiene,
     * se guarda como BMP. Si no se puede, lo avisa con un mensaje. @return true si se escribió. */
    bool guardarImagen(const QString& ruta);

    QSize sizeHint() const override;

private:
    friend void MostrarEn3D(TF3D& v, const TElemento& e);

    void crearTitulo();
    QWidget* crearPanel();
    QWidget* crearLeyenda();
    void aplicarVisibilidad();
    void ratonPulsado(QMouseEvent* evento);
    void ratonMovido(QMouseEvent* evento);
    void ruedaGirada(QWheelEvent* evento);
    void cambiarFondo(int indice);
    void pedirImagen();
    void estadoInicial();
    void ponerEnMarcha();
    void repintar();

    EstadoAplicacion& estado_;
    TNavegacion& navegacion_;

    // Electrones por nivel (índice = nivel − 1) de los subniveles del elemento dibujado.
    TCuentasNiveles s_{};
    TCuentasNiveles p_{};
    TCuentasNiveles d_{};
    TCuentasNiveles f_{};
    TEscena3D escena_;
    TCamara3D camara_;
    bool hayModelo_ = false;
    QPoint raton_;
    QColor fondo_ = Qt::white;

    QLabel* pnlTituloPropiedades = nullptr;
    QToolButton* btnatras = nullptr;
    QToolButton* btnalante = nullptr;
    TVisor3D* GLSceneViewer1 = nullptr;
    QLabel* avisoSinOpenGL = nullptr;
    QWidget* pinfoe = nullptr;
    QLabel* descElectron = nullptr;
    std::array<QCheckBox*, 4> casillas_{}; // CheckBox1..CheckBox4: S, P, D, F
    QComboBox* ComboBox1 = nullptr;
    QScrollBar* velocidad = nullptr;
    QComboBox* JvColorComboBox1 = nullptr;
    QScrollBar* PropScrollbar1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // Guardar imagen
    QPushButton* BitBtn2 = nullptr; // Estado inicial
    QTimer* GLCadencer1 = nullptr;
};

/** @brief Llena @p v con el modelo de la configuración electrónica de @p e: título, botones de navegación y
 * un anillo por subnivel ocupado. */
void MostrarEn3D(TF3D& v, const TElemento& e);
