#include "recuperacion.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QUndoStack>
#include <QUuid>
#include <fstream>

#include "archivo.h"
#include "datos.h"
#include "diario.h"
#include "preguntas.h"
#include "marcha.h"
#include "sesion.h"

namespace {

// The whole document is written at most this often.
constexpr qint64 IntervaloMs = 30000;
// The document, the journal of the iterations since, and the name of the
// file it was saved to.
const char* const Extensiones[] = {".vartelo", ".diario", ".archivo"};

// "de hoy a las 17:45", "de ayer a las 9:05", "del 3/12/2026 a las 17:45".
QString Cuando(const QDateTime& t)
{
    const QDate hoy = QDate::currentDate();
    const QString hora = QLocale().toString(t.time(), "H:mm");
    if (t.date() == hoy) return TRecuperacion::tr("de hoy a las %1").arg(hora);
    if (t.date() == hoy.addDays(-1)) return TRecuperacion::tr("de ayer a las %1").arg(hora);
    return TRecuperacion::tr("del %1 a las %2").arg(QLocale().toString(t.date(), "d/M/yyyy"), hora);
}

// When the copy was last brought up to date.
QDateTime Ultima(const QFileInfo& base, const QString& diario)
{
    const QFileInfo d(diario);
    return d.exists() ? std::max(base.lastModified(), d.lastModified()) : base.lastModified();
}

QString LeerTexto(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.read(4096)) : QString();
}

}  // namespace

TRecuperacion::TRecuperacion(TSesion& sesion, const QString& carpeta)
    : QObject(&sesion), FSesion(sesion), FCarpeta(carpeta)
{
}

TRecuperacion::~TRecuperacion()
{
    if (!FCerrojo) return;
    Borrar(FNombre);
    QFile::remove(Ruta(FNombre, ".cerrojo"));
}

QString TRecuperacion::Carpeta() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

QString TRecuperacion::Ruta(const QString& nombre, const char* extension) const
{
    return QDir(FCarpeta).filePath(nombre + extension);
}

void TRecuperacion::Borrar(const QString& nombre) const
{
    for (const char* e : Extensiones) QFile::remove(Ruta(nombre, e));
}

// What the iteration added goes to the journal when the copy was up to date
// just before it; otherwise the whole document, when it is time.
void TRecuperacion::Iteracion(const QString& archivo, std::uint64_t cambios)
{
    if (FCerrojo && FCambios == cambios) Anotar();
    else if (QDateTime::currentMSecsSinceEpoch() - FUltima >= IntervaloMs) Escribir(archivo);
}

void TRecuperacion::Quitar()
{
    if (FCerrojo) Borrar(FNombre);
    FUltima = 0;
    FCambios.reset();
}

// A copy that fails says so once, and the whole document is written again
// after the next iteration.
void TRecuperacion::Comenzar(TEscritor::TTarea tarea)
{
    FCambios = FSesion.Cambios();
    FSesion.Escritor().Comenzar(tr("Guardando una copia de seguridad"), std::move(tarea),
                                [this](const QString& causa, bool parado) {
                                    // Saved meanwhile: nothing is left to keep.
                                    if (FSesion.Pila()->isClean()) Quitar();
                                    if (!parado && causa.isEmpty()) {
                                        FAvisado = false;
                                        return;
                                    }
                                    FUltima = 0;
                                    FCambios.reset();
                                    if (parado || FAvisado) return;
                                    FAvisado = true;
                                    FSesion.FijarAviso(
                                        [causa] { return tr("No se pudo guardar la copia de seguridad: %1").arg(causa); });
                                });
}

void TRecuperacion::Anotar()
{
    Comenzar([diario = Ruta(FNombre, ".diario"),
              texto = AnotacionIteracion(FSesion.Documento(), FSesion.Marcha().PuntosAntes())](
                 const std::atomic<bool>&, const std::function<void(double)>&) {
        return AnadirArchivo(diario, texto);
    });
}

// The document as the last whole iteration left it, on the writer's worker;
// the journal starts again from it.
void TRecuperacion::Escribir(const QString& archivo)
{
    if (!FCerrojo) {
        QDir().mkpath(FCarpeta);
        FNombre = "recuperacion-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
        FCerrojo = std::make_shared<TCerrojo>(Ruta(FNombre, ".cerrojo"));
    }
    FUltima = QDateTime::currentMSecsSinceEpoch();
    Comenzar(
        [base = Ruta(FNombre, ".vartelo"), diario = Ruta(FNombre, ".diario"), nombre = Ruta(FNombre, ".archivo"),
         archivo, doc = FSesion.Instantanea()](const std::atomic<bool>& parar,
                                               const std::function<void(double)>& avance) {
            QString causa;
            // Gone first: the records of another copy never follow this one.
            QFile::remove(diario);
            GuardarArchivo(
                base, [&](const TSalida& salida) { return EscribirDocumento(doc, salida, Avance(parar, avance)); },
                &causa);
            const QByteArray texto = archivo.toUtf8();
            if (causa.isEmpty())
                GuardarArchivo(
                    nombre, [&](const TSalida& salida) { return salida(texto.constData(), std::size_t(texto.size())); },
                    &causa);
            return causa;
        });
}

// A recovery file whose lock no one holds was left by a session that ended
// abnormally; the newest is offered first.
std::optional<TRecuperacion::TOferta> TRecuperacion::Ofrecer()
{
    const QDir carpeta(FCarpeta);
    for (const QFileInfo& base : carpeta.entryInfoList({"recuperacion-*.vartelo"}, QDir::Files, QDir::Time)) {
        TOferta o;
        o.nombre = base.completeBaseName();
        if (o.nombre == FNombre) continue;
        o.cerrojo = std::make_shared<TCerrojo>(Ruta(o.nombre, ".cerrojo"));
        if (!o.cerrojo->Tomado()) continue;  // its session goes on
        const auto fuera = [&] {
            Borrar(o.nombre);
            QFile::remove(Ruta(o.nombre, ".cerrojo"));
        };
        try {
            std::ifstream entrada(QFile::encodeName(base.filePath()).constData(), std::ios::binary);
            o.doc = LeerDocumento(entrada);
            std::ifstream diario(QFile::encodeName(Ruta(o.nombre, ".diario")).constData(), std::ios::binary);
            AplicarDiario(o.doc, diario);
        } catch (const EVartelo& e) {
            FSesion.Preguntas().MostrarError(tr("No se pudo recuperar el experimento: %1.").arg(e.what()));
            fuera();
            return std::nullopt;
        }
        o.archivo = LeerTexto(Ruta(o.nombre, ".archivo"));
        const QString cual = o.archivo.isEmpty() ? "" : "«" + QFileInfo(o.archivo).completeBaseName() + "», ";
        const QString iteracion = o.doc.FIteracion > 0 ? tr(" (iteración %1)").arg(o.doc.FIteracion) : "";
        const QString pregunta = tr("Hay un experimento sin guardar, %1%2%3. ¿Recuperarlo?")
                                     .arg(cual, Cuando(Ultima(base, Ruta(o.nombre, ".diario"))), iteracion);
        if (FSesion.Preguntas().Preguntar(pregunta, {tr("Recuperar"), tr("Descartar")}) == 0) return o;
        fuera();
        return std::nullopt;
    }
    return std::nullopt;
}

void TRecuperacion::Adoptar(const TOferta& oferta)
{
    if (FCerrojo) {
        Borrar(FNombre);
        QFile::remove(Ruta(FNombre, ".cerrojo"));
    }
    FNombre = oferta.nombre;
    FCerrojo = oferta.cerrojo;
    // Written whole after the next iteration: no record goes after one that
    // a kill may have cut short.
    FUltima = 0;
    FCambios.reset();
}
