#include "datos.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include "numeros.h"

namespace {

// No grouping, and only the decimals the value needs.
QString TextoDato(double v) { return TextoReal(v, Decimales(v)); }

QString Campo(const QString& texto, QChar separador)
{
    if (!texto.contains(separador) && !texto.contains('"') && !texto.contains('\n')) return texto;
    return '"' + QString(texto).replace("\"", "\"\"") + '"';
}

}  // namespace

QString TextoDatos(const QList<TFilaDatos>& filas, QChar separador)
{
    QString texto = QStringList{"serie", "algoritmo", "medida", "inicialización", "tipo", "N", "valor"}.join(separador) + '\n';
    for (const TFilaDatos& f : filas) {
        const QStringList campos = {f.serie, f.algoritmo, f.medida, f.inicializacion, f.tipo, TextoDato(f.n), TextoDato(f.valor)};
        QStringList linea;
        for (const QString& c : campos) linea << Campo(c, separador);
        texto += linea.join(separador) + '\n';
    }
    return texto;
}

QChar SeparadorCsv() { return QLocale().decimalPoint() == "," ? ';' : ','; }

QString GuardarArchivo(const QString& ruta, const std::function<bool(QIODevice&)>& escribir)
{
    const QString nombre = QDir::toNativeSeparators(ruta);
    const QFileInfo info(ruta);
    if (info.isDir()) return QString("No se pudo guardar «%1»: es el nombre de una carpeta.").arg(nombre);
    if (!info.absoluteDir().exists())
        return QString("No se pudo guardar «%1»: la carpeta no existe.").arg(nombre);
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly))
        return QString("No se pudo guardar «%1»: no se puede escribir en esa carpeta.").arg(nombre);
    if (!escribir(archivo) || !archivo.commit())
        return QString("No se pudo guardar «%1»: no se pudo escribir entero (¿disco lleno?). "
                       "Lo que hubiera con ese nombre sigue como estaba.")
            .arg(nombre);
    return {};
}
