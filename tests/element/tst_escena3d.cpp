// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/uniterrores.h"
#include "element/unitescena3d.h"

#include <QTest>

#include <cmath>
#include <numbers>

namespace {

constexpr double kTolerancia = 1e-9;
const double kRaizMedio = std::sqrt(0.5);

TVector3D V(const QList<double>& v)
{
    return {v.value(0), v.value(1), v.value(2)};
}

QString Texto(const TVector3D& v)
{
    return QStringLiteral("(%1; %2; %3)").arg(v[0], 0, 'g', 12).arg(v[1], 0, 'g', 12).arg(v[2], 0, 'g', 12);
}

bool Cerca(const TVector3D& a, const TVector3D& b, double tolerancia = kTolerancia)
{
    return std::abs(a[0] - b[0]) <= tolerancia && std::abs(a[1] - b[1]) <= tolerancia &&
           std::abs(a[2] - b[2]) <= tolerancia;
}

#define COMPARAR_VECTOR(a, b)                                                                                \
    QVERIFY2(Cerca((a), (b)), qPrintable(Texto(a) + QStringLiteral(" != ") + Texto(b)))

double Producto(const TVector3D& a, const TVector3D& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double Largo(const TVector3D& v)
{
    return std::sqrt(Producto(v, v));
}

/// Ángulo entre dos vectores [grados].
double Angulo(const TVector3D& a, const TVector3D& b)
{
    return std::acos(std::clamp(Producto(a, b) / (Largo(a) * Largo(b)), -1.0, 1.0)) * 180.0 /
           std::numbers::pi;
}

TVector3D Eje(const TAnillo3D& a)
{
    return {a.orientacion[0][2], a.orientacion[1][2], a.orientacion[2][2]};
}

const TAnillo3D* Anillo(const TEscena3D& escena, const QString& nombre)
{
    for (const TAnillo3D& a : escena.anillos)
        if (a.nombre == nombre) return &a;
    return nullptr;
}

} // namespace

class TstEscena3D : public QObject
{
    Q_OBJECT
private slots:
    void hidrogeno()
    {
        const TEscena3D h = EscenaAtomo(u"1s1"_qs);
        QCOMPARE(h.anillos.size(), size_t{1});
        const TAnillo3D& s = h.anillos.front();
        QCOMPARE(s.nombre, u"orbitalS1"_qs);
        QCOMPARE(s.letra, QChar(u'S'));
        QCOMPARE(s.nivel, 1);
        QCOMPARE(s.radio, 0.07);
        QCOMPARE(s.inclinacion, 0.0);
        QCOMPARE(s.color, (TColor3D{0, 0, 255}));
        QVERIFY(s.visible);
        COMPARAR_VECTOR(Eje(s), (TVector3D{0, 1, 0}));

        QCOMPARE(h.electrones.size(), size_t{1});
        const TElectron3D& e = h.electrones.front();
        QCOMPARE(e.numero, 1);
        QCOMPARE(e.etiqueta, u"S1"_qs);
        COMPARAR_VECTOR(e.local, (TVector3D{0.07, 0, 0}));
        COMPARAR_VECTOR(e.posicion, (TVector3D{0.07, 0, 0}));
        QCOMPARE(TextoSeleccion(h, 1).value(),
                 u"El electrón seleccionado pertenece al orbital S del nivel 1."_qs);
        QVERIFY(!TextoSeleccion(h, 0)); // núcleo o anillo: el panel no cambia
        QVERIFY(!TextoSeleccion(h, 2));
    }

    // Primero todos los anillos s, luego p, d y f; el número sigue de un anillo al siguiente.
    void numeracion_data()
    {
        QTest::addColumn<QString>("configuracion");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<int>("orden");
        QTest::addColumn<int>("total");

        QTest::newRow("Ne 2s") << u"1s2 2s2 2p6"_qs << 4 << u"S2"_qs << 2 << 10;
        QTest::newRow("Ne primer 2p") << u"1s2 2s2 2p6"_qs << 5 << u"P2"_qs << 1 << 10;
        QTest::newRow("Ne último 2p") << u"1s2 2s2 2p6"_qs << 10 << u"P2"_qs << 6 << 10;
        // Hierro: el 4s va antes que el 2p aunque la configuración lo escriba al final.
        QTest::newRow("Fe 4s") << u"[Ar] 3d6 4s2"_qs << 7 << u"S4"_qs << 1 << 26;
        QTest::newRow("Fe 2p") << u"[Ar] 3d6 4s2"_qs << 9 << u"P2"_qs << 1 << 26;
        QTest::newRow("Fe 3d") << u"[Ar] 3d6 4s2"_qs << 26 << u"D3"_qs << 6 << 26;
        QTest::newRow("Hg 4f") << u" [Xe] 4f14 5d10 6s2 "_qs << 67 << u"F4"_qs << 1 << 80;
    }

    void numeracion()
    {
        QFETCH(QString, configuracion);
        QFETCH(int, numero);
        QFETCH(QString, etiqueta);
        QFETCH(int, orden);
        QFETCH(int, total);

        const TEscena3D escena = EscenaAtomo(configuracion);
        QCOMPARE(static_cast<int>(escena.electrones.size()), total);
        for (size_t i = 0; i < escena.electrones.size(); ++i)
            QCOMPARE(escena.electrones[i].numero, static_cast<int>(i) + 1);
        const TElectron3D& e = escena.electrones[static_cast<size_t>(numero - 1)];
        QCOMPARE(e.etiqueta, etiqueta);
        QCOMPARE(e.orden, orden);
        const TAnillo3D& a = escena.anillos[static_cast<size_t>(e.anillo)];
        QCOMPARE(a.nombre, u"orbital"_qs + etiqueta);
        QCOMPARE(a.primerElectron + orden - 1, numero);
        QCOMPARE(TextoSeleccion(escena, numero).value(),
                 u"El electrón seleccionado pertenece al orbital "_qs + etiqueta.left(1) + u" del nivel "_qs +
                     etiqueta.mid(1) + u'.');
    }

    // Cada anillo: radio del nivel, giro y color del subnivel, electrones repartidos por igual sobre él.
    void anillos_data()
    {
        QTest::addColumn<QString>("configuracion");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("electrones");
        QTest::addColumn<double>("radio");
        QTest::addColumn<double>("inclinacion");
        QTest::addColumn<QList<int>>("color");
        QTest::addColumn<QList<double>>("eje");
        QTest::addColumn<QList<double>>("ultimo"); // el último electrón, sobre el x local girado

        const QString hg = u"[Xe] 4f14 5d10 6s2"_qs;
        const double r = kRaizMedio;
        QTest::newRow("4f14") << hg << u"orbitalF4"_qs << 14 << 0.28 << -45.0 << QList<int>{128, 128, 128}
                              << QList<double>{r, r, 0} << QList<double>{0.28 * r, -0.28 * r, 0};
        QTest::newRow("5d10") << hg << u"orbitalD5"_qs << 10 << 0.35 << 45.0 << QList<int>{255, 0, 0}
                              << QList<double>{-r, r, 0} << QList<double>{0.35 * r, 0.35 * r, 0};
        QTest::newRow("6s2") << hg << u"orbitalS6"_qs << 2 << 0.42 << 0.0 << QList<int>{0, 0, 255}
                             << QList<double>{0, 1, 0} << QList<double>{0.42, 0, 0};
        QTest::newRow("2p6") << u"1s2 2s2 2p6"_qs << u"orbitalP2"_qs << 6 << 0.14 << 90.0
                             << QList<int>{0, 128, 0} << QList<double>{-1, 0, 0} << QList<double>{0, 0.14, 0};
    }

    void anillos()
    {
        QFETCH(QString, configuracion);
        QFETCH(QString, nombre);
        QFETCH(int, electrones);
        QFETCH(double, radio);
        QFETCH(double, inclinacion);
        QFETCH(QList<int>, color);
        QFETCH(QList<double>, eje);
        QFETCH(QList<double>, ultimo);

        const TEscena3D escena = EscenaAtomo(configuracion);
        const TAnillo3D* a = Anillo(escena, nombre);
        QVERIFY(a);
        QCOMPARE(a->electrones, electrones);
        QCOMPARE(a->radio, radio);
        QCOMPARE(a->inclinacion, inclinacion);
        QCOMPARE(a->color, (TColor3D{color[0], color[1], color[2]}));
        COMPARAR_VECTOR(Eje(*a), V(eje));

        const std::vector<TElectron3D>& todos = escena.electrones;
        const auto primero = static_cast<size_t>(a->primerElectron - 1);
        for (int k = 1; k <= electrones; ++k) {
            const TElectron3D& e = todos[primero + static_cast<size_t>(k - 1)];
            QCOMPARE(e.orden, k);
            // Sobre el anillo: a su radio del centro y en el plano perpendicular a su eje.
            QVERIFY(std::abs(Largo(e.posicion) - radio) < kTolerancia);
            QVERIFY(std::abs(Producto(e.posicion, V(eje))) < kTolerancia);
            // El k-ésimo a 2πk/c: cada uno a 360/c grados del anterior.
            const TElectron3D& anterior =
                todos[primero + static_cast<size_t>((k + electrones - 2) % electrones)];
            QVERIFY(std::abs(Angulo(e.posicion, anterior.posicion) - 360.0 / electrones) < 1e-6);
        }
        COMPARAR_VECTOR(todos[primero + static_cast<size_t>(electrones - 1)].posicion, V(ultimo));
    }

    void sinAnillos()
    {
        // Solo s 1..7, p 2..7, d 3..6 y f 4..5 tienen anillo; las cuentas ≤ 0 tampoco.
        TCuentasNiveles s{}, p{}, d{}, f{};
        p[0] = 3;
        d[6] = 2;
        f[5] = 1;
        f[3] = -1;
        QVERIFY(EscenaAtomo(s, p, d, f).anillos.empty());
        QVERIFY(EscenaAtomo(QString()).electrones.empty());
        QVERIFY(EscenaAtomo(u"[Xx] 5s2"_qs).anillos.empty()); // núcleo desconocido: no se expande
        QVERIFY_THROWS_EXCEPTION(ErrorConversion, EscenaAtomo(u"1s2 2sx"_qs));

        TElemento he;
        he.ConfiguracionElectronica = u"1s2"_qs;
        QCOMPARE(EscenaAtomo(he).electrones.size(), size_t{2});
    }

    // Sin "Orbitales P" no se ve ningún anillo p, de ningún nivel; los demás siguen a la vista.
    void visibilidad()
    {
        TEscena3D escena = EscenaAtomo(u"[Kr] 4d10 5s2 5p5"_qs);
        AplicarVisibilidad(escena, {true, false, true, true});
        int ocultos = 0;
        for (const TAnillo3D& a : escena.anillos) {
            QCOMPARE(a.visible, a.subnivel != TSubnivel::P);
            ocultos += a.visible ? 0 : 1;
        }
        QCOMPARE(ocultos, 4); // 2p, 3p, 4p y 5p
        AplicarVisibilidad(escena, {true, true, true, true});
        for (const TAnillo3D& a : escena.anillos)
            QVERIFY(a.visible);
    }

    void paso_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("velocidad");
        QTest::addColumn<double>("rodar");
        QTest::addColumn<double>("girar");

        QTest::newRow("sin animación") << 0 << 10 << 0.0 << 0.0;
        QTest::newRow("electrones, parado") << 1 << 0 << 0.0 << 0.0;
        QTest::newRow("electrones, 30") << 1 << 30 << 0.15 << 0.0;
        QTest::newRow("orbitales, 10") << 2 << 10 << 0.05 << 0.1;
        QTest::newRow("más allá del 30") << 2 << 45 << 0.15 << 0.3;
    }

    void paso()
    {
        QFETCH(int, modo);
        QFETCH(int, velocidad);
        QFETCH(double, rodar);
        QFETCH(double, girar);
        const TPasoAnimacion p = PasoAnimacion(static_cast<TModoAnimacion>(modo), velocidad);
        QCOMPARE(p.rodar, rodar);
        QCOMPARE(p.girar, girar);
        QCOMPARE(AnimacionActiva(static_cast<TModoAnimacion>(modo)), modo > 0);
    }

    void animarElectrones()
    {
        const TEscena3D reposo = EscenaAtomo(u"1s2 2s1"_qs);

        TEscena3D parada = reposo;
        AvanzarFotograma(parada, PasoAnimacion(TModoAnimacion::AnimarElectrones, 0));
        for (size_t i = 0; i < reposo.electrones.size(); ++i)
            COMPARAR_VECTOR(parada.electrones[i].posicion, reposo.electrones[i].posicion);

        // Velocidad 30: el anillo del nivel 2 rueda 0,3 grados por fotograma, el del 1 la mitad; sin
        // salirse del anillo, que no se mueve.
        TEscena3D escena = reposo;
        const TPasoAnimacion paso = PasoAnimacion(TModoAnimacion::AnimarElectrones, 30);
        for (int fotograma = 1; fotograma <= 10; ++fotograma) {
            AvanzarFotograma(escena, paso);
            const TElectron3D& e = escena.electrones[2]; // 2s1, en el eje x en reposo
            QVERIFY(std::abs(Angulo(e.posicion, reposo.electrones[2].posicion) - 0.3 * fotograma) < 1e-6);
            COMPARAR_VECTOR(Eje(escena.anillos[1]), (TVector3D{0, 1, 0}));
            QVERIFY(std::abs(Angulo(escena.electrones[1].posicion, reposo.electrones[1].posicion) -
                             0.15 * fotograma) < 1e-6);
        }
        // Medio fotograma de golpe: medio giro.
        const TEscena3D medio = EscenaTrasFotogramas(reposo, paso, 0.5);
        QVERIFY(std::abs(Angulo(medio.electrones[2].posicion, reposo.electrones[2].posicion) - 0.15) < 1e-6);
        // Positivo según la mano derecha sobre el eje del anillo (+y): de x hacia −z.
        QVERIFY(escena.electrones[2].posicion[2] < 0.0);
    }

    void animarOrbitales()
    {
        const TEscena3D reposo = EscenaAtomo(u"[Ar] 3d6 4s2"_qs);
        const TPasoAnimacion paso = PasoAnimacion(TModoAnimacion::AnimarOrbitales, 17);
        TEscena3D escena = reposo;
        for (int i = 0; i < 250; ++i)
            AvanzarFotograma(escena, paso);
        const TEscena3D directa = EscenaTrasFotogramas(reposo, paso, 250);
        for (size_t i = 0; i < escena.electrones.size(); ++i)
            COMPARAR_VECTOR(escena.electrones[i].posicion, directa.electrones[i].posicion);
        for (size_t i = 0; i < escena.anillos.size(); ++i) {
            COMPARAR_VECTOR(Eje(escena.anillos[i]), Eje(directa.anillos[i]));
            QVERIFY(Angulo(Eje(escena.anillos[i]), Eje(reposo.anillos[i])) > 1.0); // el anillo ha girado
        }
    }

    // El comparador solo gira los anillos, en sentidos opuestos a cada lado: 1125 × 0,08 = 90 grados.
    void comparador_data()
    {
        QTest::addColumn<int>("lado");
        QTest::addColumn<QList<double>>("eje");
        QTest::newRow("lado 1") << 1 << QList<double>{1, 0, 0};
        QTest::newRow("lado 2") << 2 << QList<double>{-1, 0, 0};
    }

    void comparador()
    {
        QFETCH(int, lado);
        QFETCH(QList<double>, eje);
        const TEscena3D reposo = EscenaAtomo(u"1s2"_qs);
        TEscena3D escena = reposo;
        for (int i = 0; i < 1125; ++i)
            AvanzarFotograma(escena, PasoComparador(lado));
        COMPARAR_VECTOR(Eje(escena.anillos[0]), V(eje));
        // Sin rodar: el electrón del eje x local gira con el anillo sobre el y local, que es −z.
        COMPARAR_VECTOR(escena.electrones[1].posicion, (TVector3D{0, -0.07 * eje[0], 0}));
        COMPARAR_VECTOR(Eje(EscenaTrasFotogramas(reposo, PasoComparador(lado), 1125).anillos[0]), V(eje));
    }

    void electronEnRayo_data()
    {
        QTest::addColumn<QString>("configuracion");
        QTest::addColumn<QString>("visibles"); // letras de los subniveles que se ven
        QTest::addColumn<QList<double>>("origen");
        QTest::addColumn<QList<double>>("direccion");
        QTest::addColumn<int>("numero");

        const QString h = u"1s1"_qs;
        const QString ne = u"1s2 2s2 2p6"_qs;
        QTest::newRow("H de frente") << h << u"SPDF"_qs << QList<double>{1, 0, 0} << QList<double>{-1, 0, 0}
                                     << 1;
        QTest::newRow("H rozando") << h << u"SPDF"_qs << QList<double>{1, 0.018, 0} << QList<double>{-2, 0, 0}
                                   << 1;
        QTest::newRow("H por encima")
            << h << u"SPDF"_qs << QList<double>{1, 0.02, 0} << QList<double>{-1, 0, 0} << 0;
        QTest::newRow("H de espaldas")
            << h << u"SPDF"_qs << QList<double>{1, 0, 0} << QList<double>{1, 0, 0} << 0;
        QTest::newRow("H tras el núcleo")
            << h << u"SPDF"_qs << QList<double>{-1, 0, 0} << QList<double>{1, 0, 0} << 0;
        QTest::newRow("H sin dirección")
            << h << u"SPDF"_qs << QList<double>{1, 0, 0} << QList<double>{0, 0, 0} << 0;
        QTest::newRow("H desde dentro")
            << h << u"SPDF"_qs << QList<double>{0.07, 0.01, 0} << QList<double>{0, 1, 0} << 1;
        // Por el eje x: 2s2 en 0,14 tapa al 1s2 en 0,07.
        QTest::newRow("Ne el más cercano")
            << ne << u"SPDF"_qs << QList<double>{1, 0, 0} << QList<double>{-1, 0, 0} << 4;
        QTest::newRow("Ne s ocultos")
            << ne << u"PDF"_qs << QList<double>{1, 0, 0} << QList<double>{-1, 0, 0} << 0;
        // 3p4 y 3d4 tienen su primer electrón en el mismo punto, (0; 0; −0,21): gana el número menor.
        QTest::newRow("empate") << u"3p4 3d4"_qs << u"SPDF"_qs << QList<double>{0, 0, -1}
                                << QList<double>{0, 0, 1} << 1;
        // Desde la cámara hacia el último 2p, en (0; 0,14; 0).
        QTest::newRow("Ne desde la cámara")
            << ne << u"SPDF"_qs << QList<double>{9, 9, 9} << QList<double>{-9, -8.86, -9} << 10;
        QTest::newRow("Ne p ocultos")
            << ne << u"SDF"_qs << QList<double>{9, 9, 9} << QList<double>{-9, -8.86, -9} << 0;
        QTest::newRow("Ne al núcleo")
            << ne << u"SPDF"_qs << QList<double>{9, 9, 9} << QList<double>{-1, -1, -1} << 0;
    }

    void electronEnRayo()
    {
        QFETCH(QString, configuracion);
        QFETCH(QString, visibles);
        QFETCH(QList<double>, origen);
        QFETCH(QList<double>, direccion);
        QFETCH(int, numero);

        TEscena3D escena = EscenaAtomo(configuracion);
        AplicarVisibilidad(escena, {visibles.contains(u'S'), visibles.contains(u'P'), visibles.contains(u'D'),
                                    visibles.contains(u'F')});
        QCOMPARE(ElectronEnRayo(escena, V(origen), V(direccion)), numero);
    }

    void trazas()
    {
        QCOMPARE(TrazasEscena(EscenaAtomo(u"1s2"_qs)),
                 (QStringList{
                     u"[3D] Se va a crear el nucleo"_qs, u"[3D] Se va a crear el orbital S del nivel 1"_qs,
                     u"[3D]     Se va a crear el electron tipo S del nivel 1 numero de electron 1"_qs,
                     u"[3D]     Se va a crear el electron tipo S del nivel 1 numero de electron 2"_qs}));
        // El número de la traza es el del electrón dentro de su anillo.
        QCOMPARE(TrazasEscena(EscenaAtomo(u"1s2 2s2 2p6"_qs)).last(),
                 u"[3D]     Se va a crear el electron tipo P del nivel 2 numero de electron 6"_qs);

        const QStringList opciones = TrazasOpciones();
        QCOMPARE(opciones.size(), 1 + 8 + 7 + 5 + 3);
        QCOMPARE(opciones.first(), u"[3D] Se van a poner las opciones de visualización."_qs);
        QCOMPARE(opciones[1], u"[3D]           Se va a tratar las opciones de S nivel 1"_qs);
        QCOMPARE(opciones[9], u"[3D]           Se va a tratar las opciones de P nivel 2"_qs);
        QCOMPARE(opciones.last(), u"[3D]       Se han tratado las opciones de F"_qs);

        // La primera vez no hay nada que eliminar; después se eliminan el centro, la luz y la cámara.
        const TEscena3D helio = EscenaAtomo(u"1s2"_qs);
        const QStringList primera = TrazasPintarElemento(helio, false);
        QVERIFY(primera.filter(u"Se va a eliminar el objeto"_qs).isEmpty());
        QCOMPARE(primera[1], u"[3D] No se han encontrado más objetos que eleiminar. Quedan los siguientes "
                             "elementos en la escena 0"_qs);
        QCOMPARE(TrazasPintarElemento(helio, true).filter(u"Se va a eliminar el objeto"_qs),
                 (QStringList{u"[3D] Se va a eliminar el objeto cubo del tipo TNodo3D"_qs,
                              u"[3D] Se va a eliminar el objeto fuenteDeLuz del tipo TLuz3D"_qs,
                              u"[3D] Se va a eliminar el objeto camara del tipo TCamara3D"_qs}));
        QCOMPARE(primera.mid(primera.indexOf(u"[3D] Se va a crear el nucleo"_qs), 4), TrazasEscena(helio));
        QCOMPARE(primera.last(), u"[3D] SE HA PINTADO EL ELEMENTO, SE VA A HABILITAR LA ANIMACION."_qs);
    }

    void camara()
    {
        TCamara3D c = CamaraInicial();
        COMPARAR_VECTOR(c.posicion, kPosicionCamara);
        const TVector3D vista{-1.0, -1.0, -1.0};
        QVERIFY(std::abs(Producto(c.arriba, vista)) < kTolerancia);
        QVERIFY(c.arriba[1] > 0.8);

        // El rayo del centro de la vista va derecho al objetivo; los de los bordes se abren lo que dice el
        // ángulo de visión.
        const TRayo3D centro = RayoPixel(c, 99.5, 49.5, 200, 100);
        QVERIFY(Angulo(centro.direccion, vista) < 1e-9);
        const TRayo3D arriba = RayoPixel(c, 99.5, -0.5, 200, 100);
        QVERIFY(std::abs(std::tan(Angulo(arriba.direccion, vista) * std::numbers::pi / 180.0) -
                         TangenteVision(700)) < 1e-9);

        // Alrededor del objetivo: misma distancia, sigue mirándolo, "arriba" sigue perpendicular.
        MoverAlrededorObjetivo(c, 30, -50);
        QVERIFY(std::abs(Largo(c.posicion) - Largo(kPosicionCamara)) < kTolerancia);
        COMPARAR_VECTOR(c.objetivo, V({0, 0, 0}));
        QVERIFY(std::abs(Producto(c.arriba, c.posicion)) < kTolerancia);
        // Girar el objetivo deja la cámara donde estaba y aleja el objetivo del origen a la misma distancia.
        const TVector3D donde = c.posicion;
        GirarObjetivo(c, 0, 10);
        COMPARAR_VECTOR(c.posicion, donde);
        QVERIFY(Largo(c.objetivo) > 1.0);
        QVERIFY(std::abs(
                    Largo(V({c.objetivo[0] - donde[0], c.objetivo[1] - donde[1], c.objetivo[2] - donde[2]})) -
                    Largo(kPosicionCamara)) < kTolerancia);

        // El rayo sale en el sistema del modelo: con el objetivo movido, el rayo del centro sigue yendo al
        // centro del átomo.
        const TRayo3D r = RayoPixel(c, 49.5, 49.5, 100, 100);
        QCOMPARE(ElectronEnRayo(EscenaAtomo(u"1s1"_qs), r.origen, r.direccion, 0.0), 0);
        QVERIFY(InterseccionRayoEsfera(r.origen, r.direccion, {0, 0, 0}, kRadioNucleo).has_value());
    }
};

QTEST_GUILESS_MAIN(TstEscena3D)
#include "tst_escena3d.moc"
