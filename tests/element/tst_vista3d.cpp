// SPDX-License-Identifier: GPL-3.0-or-later
// La ventana 3D con OpenGL de verdad (Xvfb): lo que se dibuja, lo que se pulsa y los controles.
#include "../comun/traza.h"
#include "../comun/ventanasprueba.h"
#include "element/tf3d.h"
#include "element/visor3d.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMatrix4x4>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <numbers>

using prueba::Control;

namespace {

QVector3D Vector(const TVector3D& v)
{
    return {float(v[0]), float(v[1]), float(v[2])};
}

/// Dónde cae en la vista [px lógicos] un punto del modelo, con la perspectiva que describe la cámara.
QPointF Proyectar(const TCamara3D& c, const TVector3D& punto, QSize vista)
{
    // Builds the same projection the viewer is expected to use: the vertical field of view comes
    // from the camera's focal distance, with the near and far planes at 1 and 100, followed by a
    // look from the camera position at its target.
    QMatrix4x4 m;
    const double angulo = 2.0 * std::atan(TangenteVision(c.distanciaFocal)) * 180.0 / std::numbers::pi;
    m.perspective(float(angulo), float(vista.width()) / float(vista.height()), 1.f, 100.f);
    m.lookAt(Vector(c.posicion), Vector(c.objetivo), Vector(c.arriba));
    // Electron positions are relative to the camera target, so the point is shifted by the target
    // before mapping. An atom centred on the target maps to normalised (0, 0).
    const QVector3D p = m.map(Vector(c.objetivo) + Vector(punto));
    // Turns normalised coordinates in [-1, 1] into logical pixels, with y flipped so that down is
    // positive. For example, (0, 0) lands at the view centre and (1, -1) at the bottom-right
    // corner (width, height).
    return {(p.x() + 1.0) / 2.0 * vista.width(), (1.0 - p.y()) / 2.0 * vista.height()};
}

/// El electrón más cercano a la cámara: ninguno lo tapa.
const TElectron3D& MasCercano(const TEscena3D& escena, const TCamara3D& c)
{
    const auto distancia = [&](const TElectron3D& e) {
        // The camera is at posicion and the electron is at objetivo + e.posicion, so this is the
        // straight-line distance between them.
        return (Vector(c.posicion) - Vector(c.objetivo) - Vector(e.posicion)).length();
    };
    // Callers pass a scene that holds electrons (iron has 26). On an empty list min_element would
    // return end.
    return *std::min_element(escena.electrones.begin(), escena.electrones.end(),
                             [&](const auto& a, const auto& b) { return distancia(a) < distancia(b); });
}

} // namespace

class TstVista3D : public QObject
{
    Q_OBJECT
private slots:
    // Slots run in declaration order and share this one window, so each test starts from the state
    // the previous one left behind.
    void initTestCase()
    {
        madre_ = prueba::MadreConDatos();
        madre_->resize(1400, 900);
        madre_->show();
        madre_->abrirVentana(TVentana::Vista3D);
        v_ = madre_->vista3d();
        QVERIFY(v_);
        // A null visor means no OpenGL context could be created.
        QVERIFY2(v_->visor(), "sin OpenGL: esta prueba necesita Xvfb");
        qobject_cast<QMdiSubWindow*>(v_->parentWidget())->resize(760, 520);
        // Waiting for the viewer to be exposed ensures it has painted before any test captures or
        // clicks it.
        QVERIFY(QTest::qWaitForWindowExposed(v_->visor()));
    }
    void cleanupTestCase() { madre_.reset(); }

    void rellenaConElSeleccionado()
    {
        madre_->Seleccionar(26);
        QCOMPARE(Control<QLabel>(v_, u"pnlTituloPropiedades"_qs)->text(), u"26 - Hierro - Fe"_qs);
        QVERIFY(Control<QWidget>(v_, u"btnatras"_qs)->isEnabled());
        // [Ar] 3d6 4s2: s 1..4, p 2..3 y d 3.
        QStringList anillos;
        for (const TAnillo3D& a : v_->escena().anillos)
            anillos << a.nombre + u':' + QString::number(a.electrones);
        QCOMPARE(anillos,
                 (QStringList{u"orbitalS1:2"_qs, u"orbitalS2:2"_qs, u"orbitalS3:2"_qs, u"orbitalS4:2"_qs,
                              u"orbitalP2:6"_qs, u"orbitalP3:6"_qs, u"orbitalD3:6"_qs}));
        // Element 118 is the last one, so the forward button must be disabled. Space on the
        // focused back button then steps back to 117.
        madre_->Seleccionar(118);
        QCOMPARE(int(v_->escena().electrones.size()), 118);
        QVERIFY(!Control<QWidget>(v_, u"btnalante"_qs)->isEnabled());
        Control<QWidget>(v_, u"btnatras"_qs)->setFocus();
        QTest::keyClick(Control<QWidget>(v_, u"btnatras"_qs), Qt::Key_Space);
        QCOMPARE(madre_->estado().ElementoSeleccionado, 117);
    }

    void trazasDeCadaReconstruccion()
    {
        QTemporaryDir dir;
        const QString fichero = dir.filePath(u"traza.txt"_qs);
        // The variable is set only around this one selection, so the trace file records just that
        // rebuild.
        qputenv("ELEMIRA_TRAZA", fichero.toUtf8());
        madre_->Seleccionar(1);
        qunsetenv("ELEMIRA_TRAZA");
        const QStringList t = prueba::LineasTraza(fichero).filter(u"[3D]"_qs);
        // Ya había un modelo: se eliminan sus tres objetos y se crean otra vez.
        QCOMPARE(t.first(),
                 u"[3D] Se van a eliminar los objetos de la escena antes de pintar los nuevos."_qs);
        QCOMPARE(t.filter(u"Se ha eliminado correctamente."_qs).size(), 3);
        QVERIFY(t.contains(u"[3D]     Se va a crear el electron tipo S del nivel 1 numero de electron 1"_qs));
        QCOMPARE(t.last(), u"[3D] SE HA PINTADO EL ELEMENTO, SE VA A HABILITAR LA ANIMACION."_qs);
    }

    void pulsarUnElectron()
    {
        madre_->Seleccionar(26);
        auto* info = Control<QGroupBox>(v_, u"pinfoe"_qs);
        QVERIFY(!info->isVisible());
        // The view size is needed to project model points into the same logical pixels the mouse
        // uses.
        const QSize vista = v_->tamanoVista();

        // Donde el visor dibuja el electrón más cercano está su color, y pulsar ahí lo elige.
        const TElectron3D& e = MasCercano(v_->escena(), v_->camara());
        const QPointF punto = Proyectar(v_->camara(), e.posicion, vista);
        // The capture must be fully opaque; each pixel with alpha below 255 fails the test at
        // once.
        const QImage imagen = v_->visor()->capturar();
        // Opaca entera: un alfa menor que 1 (el de los bordes suavizados) mezclaría los colores al pintarla.
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x)
                if (qAlpha(imagen.pixel(x, y)) != 255)
                    QFAIL(qPrintable(u"transparente en %1, %2"_qs.arg(x).arg(y)));
        // The capture is in device pixels, so the logical point is scaled by the device pixel
        // ratio before sampling.
        const QColor visto = imagen.pixelColor((punto * imagen.devicePixelRatio()).toPoint());
        const TColor3D esperado = v_->escena().anillos[size_t(e.anillo)].color;
        // Returns the index of the strongest channel: 0 red, 1 green, 2 blue. Ties go to the later
        // channel, so (200, 200, 0) gives 1 and (50, 50, 50) gives 2. Only this class is compared,
        // which tolerates shading and lighting.
        const auto dominante = [](int r, int g, int b) { return r > g && r > b ? 0 : g > b ? 1 : 2; };
        QCOMPARE(dominante(visto.red(), visto.green(), visto.blue()),
                 dominante(esperado.rojo, esperado.verde, esperado.azul));

        QTest::mouseClick(v_->visor(), Qt::LeftButton, {}, punto.toPoint());
        QVERIFY(info->isVisible());
        QCOMPARE(Control<QLabel>(v_, u"descElectron"_qs)->text(), TextoElectronSeleccionado(e));

        // El núcleo y el fondo no cambian nada.
        const QString antes = Control<QLabel>(v_, u"descElectron"_qs)->text();
        // pulsarEn returns 0 for both the nucleus at the origin and a background corner, and the
        // panel keeps the earlier description.
        QCOMPARE(v_->pulsarEn(Proyectar(v_->camara(), {0, 0, 0}, vista)), 0);
        QCOMPARE(v_->pulsarEn(QPointF(2, 2)), 0);
        QVERIFY(info->isVisible());
        QCOMPARE(Control<QLabel>(v_, u"descElectron"_qs)->text(), antes);

        // Otro elemento esconde el panel.
        madre_->Seleccionar(8);
        QVERIFY(!info->isVisible());
    }

    void ocultarSubnivel()
    {
        madre_->Seleccionar(26);
        // CheckBox2 controls the P subshells. Iron has P2 and P3, hence two entries, and its four
        // S rings stay visible.
        auto* p = Control<QCheckBox>(v_, u"CheckBox2"_qs);
        p->setChecked(false);
        const auto visibles = [&](QChar letra) {
            QList<bool> r;
            for (const TAnillo3D& a : v_->escena().anillos)
                if (a.letra == letra) r << a.visible;
            return r;
        };
        QCOMPARE(visibles(u'P'), (QList<bool>{false, false}));
        QCOMPARE(visibles(u'S'), (QList<bool>{true, true, true, true}));
        // El modelo nuevo lee la casilla.
        madre_->Seleccionar(54);
        QCOMPARE(visibles(u'P'), (QList<bool>{false, false, false, false}));
        p->setChecked(true);
        QCOMPARE(visibles(u'P'), (QList<bool>{true, true, true, true}));
    }

    void animacion()
    {
        madre_->Seleccionar(26);
        auto* modo = Control<QComboBox>(v_, u"ComboBox1"_qs);
        auto* velocidad = Control<QScrollBar>(v_, u"velocidad"_qs);
        auto* reloj = v_->findChild<QTimer*>(u"GLCadencer1"_qs);
        // The timer starts idle because the mode is "no animation". Choosing index 1 starts it.
        QVERIFY(!reloj->isActive());
        modo->setCurrentIndex(1);
        QVERIFY(reloj->isActive());

        // Con velocidad 0 no se mueve nada; con 30 el anillo del nivel 2 rueda 0,3° por fotograma.
        velocidad->setValue(0);
        // A copy of the scene is taken before any frame, so both steps below compare against the
        // same starting point.
        const TEscena3D antes = v_->escena();
        v_->fotograma();
        QCOMPARE(v_->escena().electrones[2].posicion, antes.electrones[2].posicion);
        velocidad->setValue(30);
        v_->fotograma();
        // The expected scene is computed from the copy by applying one step at speed 30. Electrons
        // 2, 3 and 25 must match within 1e-12.
        const TEscena3D esperada =
            EscenaTrasFotogramas(antes, PasoAnimacion(TModoAnimacion::AnimarElectrones, 30), 1);
        for (int k : {2, 3, 25})
            for (int i = 0; i < 3; ++i)
                QVERIFY(std::abs(v_->escena().electrones[k].posicion[i] -
                                 esperada.electrones[k].posicion[i]) < 1e-12);

        // Cada selección reconstruye el modelo y sigue animando; "Sin animación" para el reloj.
        madre_->Seleccionar(27);
        // Selecting a new element rebuilds the model but keeps the chosen mode, so the timer keeps
        // running until index 0 stops it.
        QVERIFY(reloj->isActive());
        modo->setCurrentIndex(0);
        QVERIFY(!reloj->isActive());
    }

    void zoomYRueda()
    {
        madre_->Seleccionar(26);
        auto* zoom = Control<QScrollBar>(v_, u"PropScrollbar1"_qs);
        // A fresh selection starts the zoom bar at 700. Setting the bar copies its value straight
        // into the focal distance.
        QCOMPARE(zoom->value(), 700);
        zoom->setValue(1200);
        QCOMPARE(v_->camara().distanciaFocal, 1200.0);

        // La rueda cambia la distancia focal de 100 en 100, sin mover la barra y sin bajar de 100.
        const QPoint centro = v_->visor()->rect().center();
        const auto rueda = [&](int giro) {
            // Each wheel notch is an angle delta of 120. It goes to the viewer directly and not
            // through the bar.
            QWheelEvent e(centro, v_->visor()->mapToGlobal(centro), {}, {0, giro}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(v_->visor(), &e);
        };
        rueda(120);
        QCOMPARE(v_->camara().distanciaFocal, 1300.0);
        rueda(-120);
        rueda(-120);
        // The sequence is 1200, then +100 to 1300, then two notches down to 1100. The bar stays at
        // 1200.
        QCOMPARE(v_->camara().distanciaFocal, 1100.0);
        QCOMPARE(zoom->value(), 1200);
        // Twenty more notches down would reach -900 without a limit, so the value of 100 shows the
        // lower bound.
        for (int k = 0; k < 20; ++k)
            rueda(-120);
        QCOMPARE(v_->camara().distanciaFocal, 100.0);

        // Arrastrar con el botón izquierdo lleva la cámara alrededor del átomo, a la misma distancia.
        const TCamara3D antes = v_->camara();
        QTest::mousePress(v_->visor(), Qt::LeftButton, {}, centro);
        // The move carries LeftButton as a held button, which the viewer treats as a drag that
        // orbits the camera. The target is expected to stay put.
        QMouseEvent mover(QEvent::MouseMove, centro + QPoint(30, 10),
                          v_->visor()->mapToGlobal(centro + QPoint(30, 10)), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(v_->visor(), &mover);
        QTest::mouseRelease(v_->visor(), Qt::LeftButton, {}, centro + QPoint(30, 10));
        QVERIFY(v_->camara().posicion != antes.posicion);
        QCOMPARE(v_->camara().objetivo, antes.objetivo);

        // Otra selección devuelve la cámara y el zoom al principio.
        madre_->Seleccionar(26);
        QCOMPARE(zoom->value(), 700);
        QCOMPARE(v_->camara().posicion, kPosicionCamara);
    }

    void estadoInicial()
    {
        Control<QCheckBox>(v_, u"CheckBox4"_qs)->setChecked(false);
        Control<QComboBox>(v_, u"ComboBox1"_qs)->setCurrentIndex(2);
        Control<QScrollBar>(v_, u"velocidad"_qs)->setValue(25);
        auto* fondo = Control<QComboBox>(v_, u"JvColorComboBox1"_qs);
        fondo->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so the signal the viewer listens to is emitted
        // by hand.
        emit fondo->activated(1);
        QCOMPARE(v_->visor()->fondo(), QColor(Qt::black));

        // BitBtn2 restores every default at once: box 4 checked, mode 0 with the timer stopped,
        // speed 10 and a white background.
        Control<QPushButton>(v_, u"BitBtn2"_qs)->click();
        QVERIFY(Control<QCheckBox>(v_, u"CheckBox4"_qs)->isChecked());
        QCOMPARE(Control<QComboBox>(v_, u"ComboBox1"_qs)->currentIndex(), 0);
        QVERIFY(!v_->findChild<QTimer*>(u"GLCadencer1"_qs)->isActive());
        QCOMPARE(Control<QScrollBar>(v_, u"velocidad"_qs)->value(), 10);
        QCOMPARE(v_->visor()->fondo(), QColor(Qt::white));
        QCOMPARE(fondo->currentIndex(), 0);
    }

    void guardarImagen()
    {
        madre_->Seleccionar(26);
        QTemporaryDir dir;
        // Both formats must come out the same size as a capture. A pixel near the corner must be
        // white, the background left by the previous test.
        for (const char* nombre : {"hierro.bmp", "hierro.png"}) {
            const QString ruta = dir.filePath(QString::fromLatin1(nombre));
            QVERIFY(v_->guardarImagen(ruta));
            const QImage leida(ruta);
            QCOMPARE(leida.size(), v_->visor()->capturar().size());
            QCOMPARE(leida.pixelColor(1, 1), QColor(Qt::white));
        }

        // Una carpeta que no existe: se avisa y no se da por guardada.
        QString aviso;
        // The warning is modal and blocks inside guardarImagen. This timer fires within that
        // nested event loop, records the text and accepts the box so the call can return false.
        QTimer::singleShot(50, this, [&aviso] {
            if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                aviso = caja->text();
                caja->accept();
            }
        });
        QVERIFY(!v_->guardarImagen(dir.filePath(u"no/existe.bmp"_qs)));
        QVERIFY2(aviso.startsWith(u"No se pudo guardar la imagen"_qs), qPrintable(aviso));
    }

private:
    // Owns the main window. Resetting it in cleanupTestCase destroys the window while the
    // application still exists.
    std::unique_ptr<TFMadre> madre_;
    // Not owned; it points at the 3D window that madre_ holds.
    TF3D* v_ = nullptr;
};

// Creates the application and runs the private slots in order.
QTEST_MAIN(TstVista3D)
#include "tst_vista3d.moc"
