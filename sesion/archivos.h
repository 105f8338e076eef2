// The session's files: the experiment saved and opened, a new one, the
// experiments used last, and the recovery copy that a session ended
// abnormally leaves to the next one.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class TRecuperacion;
class TSesion;

class TArchivos : public QObject {
    Q_OBJECT
public:
    explicit TArchivos(TSesion& sesion);
    ~TArchivos() override;

    // The file the experiment was last saved to or opened from; empty if none.
    QString Archivo() const { return FArchivo; }
    QStringList Recientes() const;

    // Unsaved measurements are offered for saving; seguir follows unless
    // the user cancels or the saving fails.
    void PreguntarGuardar(const std::function<void()>& seguir);
    // To its file, or to one asked for.
    void Guardar();
    void GuardarComo();
    void Guardar(const QString& ruta, std::function<void()> despues = {});
    void Nuevo();
    // Asks for a file, or opens the one given, after asking about unsaved changes.
    void Abrir();
    void Abrir(const QString& ruta);

    // After a whole iteration, made after the document's change number
    // cambios: the recovery copy.
    void Respaldar(std::uint64_t cambios);
    // At start: what killed writings left is removed, and the experiment of
    // a session that ended abnormally offered back.
    void Empezar();
    void OfrecerRecuperacion();

signals:
    // The file name, or the experiments used last.
    void ArchivoCambiado();

private:
    TSesion& FSesion;
    QString FArchivo;
    TRecuperacion* FRecuperacion;
    const QDateTime FInicio = QDateTime::currentDateTime();

    void AgregarReciente(const QString& ruta);
};
