// The recovery copy: what a session has not saved, kept on disk after every
// whole iteration, so that a session that ends abnormally loses at most the
// iteration under way; the next session offers it back. The copy is the
// document as it was written last, and a journal of the iterations measured
// since (diario.h): an iteration costs what it added, and the whole document
// is written again only when something else has changed, at most every half
// minute. Each session's files
// carry a name of their own and a lock held while it runs, so that no other
// running copy of the program, in any process namespace, takes or overwrites
// them; a session that recovers another's files takes them over, and they
// stay until the experiment recovered is saved or a newer copy replaces them.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "documento.h"
#include "escritor.h"

class TCerrojo;
class TSesion;

class TRecuperacion : public QObject {
    Q_OBJECT
public:
    TRecuperacion(TSesion& sesion, const QString& carpeta);
    // A session that ends normally leaves nothing to recover.
    ~TRecuperacion() override;

    // Where the recovery files are kept.
    static QString Carpeta();

    // A whole iteration has ended, made on the document's change number
    // cambios: the copy is brought up to date. archivo: the file the
    // experiment was last saved to, if any.
    void Iteracion(const QString& archivo, std::uint64_t cambios);
    // The document has nothing unsaved: there is nothing to keep.
    void Quitar();

    // The experiment of a session that ended abnormally, which the user wants
    // back; what was offered and not wanted goes.
    struct TOferta {
        TDocumento doc;
        QString archivo;  // the file it was saved to, if any
        QString nombre;
        std::shared_ptr<TCerrojo> cerrojo;
    };
    std::optional<TOferta> Ofrecer();
    // Its files are this session's from now on.
    void Adoptar(const TOferta& oferta);

private:
    TSesion& FSesion;
    QString FCarpeta;
    QString FNombre;  // "recuperacion-<id>": this session's files, without extension
    std::shared_ptr<TCerrojo> FCerrojo;
    qint64 FUltima = 0;  // ms since the epoch, when the whole document was last written
    // The document's change number the copy on disk reflects; none when it
    // must be written whole.
    std::optional<std::uint64_t> FCambios;
    bool FAvisado = false;  // a failure has been told, and no copy has worked since

    QString Ruta(const QString& nombre, const char* extension) const;
    void Escribir(const QString& archivo);
    void Anotar();
    void Comenzar(TEscritor::TTarea tarea);
    void Borrar(const QString& nombre) const;
};
