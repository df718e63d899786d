// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

/// Alfabeto privado de los ficheros de datos: 112 caracteres Windows-1252 distintos, sin TAB, CR, LF ni
/// blanco. Es el mismo para el programa y para la herramienta que genera los ficheros: cambiarlo invalida
/// todos los datos.
extern const QByteArrayView AlfabetoDatos;

/// Clave con la que se cifran todos los ficheros de datos; el desplazamiento es (clave × 3) div 2.
inline constexpr int ClaveDatos = 53;

/** @brief Cifra una línea: cada carácter del alfabeto avanza (clave × 3) div 2 posiciones, con vuelta al
 * principio. Los caracteres ajenos al alfabeto (TAB, blanco, bytes altos) quedan igual, así que la línea
 * conserva sus campos. */
QByteArray CifrarLinea(QByteArrayView texto, int clave = ClaveDatos);

/** @brief Deshace CifrarLinea con la misma clave. */
QByteArray DescifrarLinea(QByteArrayView texto, int clave = ClaveDatos);

/** @brief Primer paso de los cargadores de líneas: descifra @p linea, le quita por ambos lados los caracteres
 * de código 0..32 y dice si hay que saltarla (vacía o comentario que empieza por "#"). */
bool PrepararLinea(QByteArray& linea);

/** @brief Recorre un fichero de datos cifrado dando sus líneas como las deja PrepararLinea (descifradas,
 * recortadas, sin las que se saltan) y ya decodificadas de Windows-1252. Los cargadores que se ejecutan en
 * cada arranque lo usan: trabaja sobre el fichero leído de una vez y hace una sola copia por línea. Las
 * líneas terminan en LF o en CR LF. */
class TLectorLineasCifradas
{
public:
    /// @p mensajeError es el del ErrorCarga que lanza leer() si el fichero se acaba.
    explicit TLectorLineasCifradas(QByteArray contenido, QString mensajeError = {})
        : todo_(std::move(contenido)), mensajeError_(std::move(mensajeError))
    {
    }

    /// Siguiente línea que no se salta; std::nullopt al final del fichero.
    std::optional<QString> siguiente();

    /** @brief Siguiente línea que no se salta, para las gramáticas que siempre esperan otra (aunque sea la de
     * cierre). @throws ErrorCarga con el mensaje del constructor al final del fichero. */
    QString leer();

private:
    QByteArray todo_;
    QString mensajeError_;
    qsizetype pos_ = 0;
};
