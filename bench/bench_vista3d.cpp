// SPDX-License-Identifier: GPL-3.0-or-later
// Cadencia de la vista 3D: fotogramas por segundo del oganesón (118 electrones en 19 anillos) animado, con el
// dibujo de verdad. Se ejecuta bajo un servidor X (Xvfb, con el OpenGL por software de Mesa, es el caso más
// lento que importa): cada vuelta avanza la animación, pide el repintado y espera a que el fotograma llegue a
// la pantalla.
#include "app/cargadatos.h"
#include "app/tfmadre.h"
#include "element/tf3d.h"
#include "element/visor3d.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

/// Avanza y pinta fotogramas en @p visor mientras dure @p estado; @p avanzar mueve el modelo.
template <class F> void Fotogramas(benchmark::State& estado, TVisor3D& visor, F avanzar)
{
    QEventLoop espera;
    QObject::connect(&visor, &TVisor3D::fotogramaPintado, &espera, &QEventLoop::quit);
    // El primer fotograma prepara las mallas: no cuenta.
    visor.update();
    espera.exec();
    for (auto _ : estado) {
        avanzar();
        visor.update();
        espera.exec();
    }
    estado.counters["fps"] = benchmark::Counter(double(estado.iterations()), benchmark::Counter::kIsRate);
}

/// Solo el visor, como ventana propia del tamaño dado.
void BM_VisorOganeson(benchmark::State& estado)
{
    TEscena3D escena = EscenaAtomo(QStringLiteral("[Rn] 5f14 6d10 7s2 7p6"));
    const TCamara3D camara = CamaraInicial();
    TVisor3D visor(escena, camara);
    visor.resize(int(estado.range(0)), int(estado.range(1)));
    visor.show();
    const TPasoAnimacion paso = PasoAnimacion(TModoAnimacion::AnimarOrbitales, 30);
    Fotogramas(estado, visor, [&] { AvanzarFotograma(escena, paso); });
}
BENCHMARK(BM_VisorOganeson)
    ->Args({640, 480})
    ->Args({1200, 800})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/** El caso real: la ventana principal a toda la pantalla con la disposición inicial (tabla, propiedades y
 * vista 3D) y el oganesón animando sus anillos. Con una vista OpenGL, cada fotograma recompone la ventana
 * principal entera. */
void BM_ProgramaOganeson(benchmark::State& estado)
{
    TFMadre madre;
    CargarDatosArranque(madre.estado(), QStringLiteral(ELEMIRA_DATOS_BINARIOS));
    madre.disposicionInicial();
    // Como al arrancar: sin gestor de ventanas, "maximizada" no cambia el tamaño.
    madre.setGeometry(madre.screen()->availableGeometry());
    madre.showMaximized();
    madre.Seleccionar(118);
    TF3D* v = madre.vista3d();
    if (estado.range(0) > 0)
        qobject_cast<QMdiSubWindow*>(v->parentWidget())->resize(int(estado.range(0)), int(estado.range(1)));
    v->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(2);
    v->findChild<QScrollBar*>(QStringLiteral("velocidad"))->setValue(30);
    QApplication::processEvents();
    // Los fotogramas los marca la prueba, no el temporizador de la ventana.
    v->findChild<QTimer*>(QStringLiteral("GLCadencer1"))->stop();
    Fotogramas(estado, *v->visor(), [v] { v->fotograma(); });
    estado.SetLabel(QStringLiteral("vista %1×%2")
                        .arg(v->tamanoVista().width())
                        .arg(v->tamanoVista().height())
                        .toStdString());
}
// La disposición inicial tal cual, y la ventana 3D agrandada a 900 × 700.
BENCHMARK(BM_ProgramaOganeson)->Args({0, 0})->Args({900, 700})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
