/*
 * Takes the document out as clipboard text, CSV files, images and prints. Large copies and exports
 * are handed to FSesion.Escribir as a job plus an end handler. Each job captures its table and
 * view settings by value, so they do not change after the job starts. CopiarMedias and
 * GuardarImagen write at once on the calling thread. Imprimir draws the chart straight onto the
 * printer.
 */
#include "exportar.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <memory>

#include "aplicacion.h"
#include "datos.h"
#include "grafico.h"
#include "numeros.h"
#include "preguntas.h"
#include "presentador.h"
#include "sesion.h"
#include "tabla.h"
#include "leyes.h"
#include "teoria.h"

namespace {

// Over this many rows the clipboard copy asks first.
constexpr std::int64_t MaxFilasPortapapeles = 1000000;

// The locale's decimal separator as one byte, for the number writers.
char Decimal() { return QLocale().decimalPoint().front().toLatin1(); }

}  // namespace

TExportar::TExportar(TSesion& sesion, const TPresentador& presentador, TGrafico* grafico, QWidget* ventana)
    : QObject(ventana), FSesion(sesion), FPresentador(presentador), FGrafico(grafico), FVentana(ventana)
{
}

// The table goes to the clipboard as one text: over a million rows it is
// worth asking first.
void TExportar::CopiarDatos()
{
    const TDocumento& d = FSesion.Documento();
    // Columns are separated by tabs and numbers use the locale's decimal mark.
    TTabla t{FSesion.Instantanea(), d.FVista.medias, FPresentador.CurvasVisibles(), '\t', Decimal()};
    const std::int64_t filas = FilasTabla(t);
    // With 1 500 000 rows the user is asked first; with exactly 1 000 000 the copy goes ahead.
    if (filas > MaxFilasPortapapeles) {
        const QString pregunta = tr("La tabla tiene %1 filas: copiarla tarda y ocupa mucha memoria. Para tantos "
                                    "datos es mejor exportarlos a un archivo CSV.")
                                     .arg(TextoAgrupado(double(filas)));
        switch (FSesion.Preguntas().Preguntar(pregunta,
                                              {tr("Exportar a CSV…"), tr("Copiar de todos modos"), tr("Cancelar")})) {
        // The export opens its own file dialog, and the copy is dropped.
        case 0: ExportarDatos(); return;
        case 1: break;
        default: return;
        }
    }
    // Shared, so that the job and the end handler reach the same text once the job returns.
    auto texto = std::make_shared<std::string>();
    FSesion.Escribir(
        tr("Copiando los datos"),
        [texto, t](const std::atomic<bool>& parar, const std::function<void(double)>& avance) {
            EscribirTabla(
                t,
                [&](const char* d, std::size_t n) {
                    texto->append(d, n);
                    // Appending to memory cannot fail, so every chunk is accepted.
                    return true;
                },
                Avance(parar, avance));
            // No error is reported. The end handler puts whatever text was built on the clipboard
            // without looking at the error it is given.
            return QString();
        },
        [texto](const QString&) { QGuiApplication::clipboard()->setText(QString::fromStdString(*texto)); });
}

void TExportar::CopiarMedias()
{
    const TTablaMedias t{FSesion.Instantanea(), FSesion.Documento().FVista.minMax, '\t', Decimal()};
    // Written at once into a string on this thread, with no progress and no way to stop.
    const std::string texto = EnTexto([&](const TSalida& salida) { return EscribirTablaMedias(t, salida); });
    QGuiApplication::clipboard()->setText(QString::fromStdString(texto));
}

// Every value, the table of means or one of the lab's tables, as the file
// dialog's choice says; each table is written from a copy of the document.
void TExportar::ExportarDatos()
{
    // PedirArchivo writes the index of the chosen filter here. The filters are listed in the same
    // order as the cases below.
    int filtro = 0;
    const QString ruta = FSesion.Preguntas().PedirArchivo(
        tr("Exportar datos"),
        tr("Todos los datos, CSV (*.csv);;Tabla de medias, CSV (*.csv);;Cociente con una ley, CSV (*.csv);;"
           "Tabla de duplicación, CSV (*.csv);;Predicciones, CSV (*.csv)"),
        "csv", false, &filtro);
    if (ruta.isEmpty()) return;
    const TDocumento& d = FSesion.Documento();
    // The separator and decimal mark are read now and copied into the job.
    const char separador = SeparadorCsv().toLatin1(), decimal = Decimal();
    const TTabla t{FSesion.Instantanea(), d.FVista.medias, FPresentador.CurvasVisibles(), separador, decimal};
    // The quotient's law and its starting N are read before the job starts, so a change to the
    // view meanwhile does not reach the file.
    const int ley = IndiceLey(d.FVista.leyCociente);
    const double desdeN = d.FVista.desdeN;
    FSesion.Escribir(
        tr("Exportando «%1»").arg(QFileInfo(ruta).fileName()),
        [=](const std::atomic<bool>& parar, const std::function<void(double)>& avance) {
            return GuardarArchivo(ruta, [&](const TSalida& salida) {
                // With the byte-order mark, spreadsheets read the accents.
                if (!salida("\xEF\xBB\xBF", 3)) return false;
                switch (filtro) {
                // Only the full table gets the progress and stop callback.
                case 1: return EscribirTablaMedias({t.doc, t.doc.FVista.minMax, separador, decimal}, salida);
                case 2: return EscribirCocientes({t.doc, ley, desdeN, separador, decimal}, salida);
                case 3: return EscribirDuplicacion({t.doc, separador, decimal}, salida);
                case 4: return EscribirPredicciones({t.doc, separador, decimal}, salida);
                // Filter 0, and any other index, writes every value.
                default: return EscribirTabla(t, salida, Avance(parar, avance));
                }
            });
        },
        [this](const QString& error) {
            // Success is silent; only an error is shown.
            if (!error.isEmpty()) FSesion.Preguntas().MostrarError(error);
        });
}

void TExportar::GuardarImagen()
{
    const QString ruta = FSesion.Preguntas().PedirArchivo(
        tr("Guardar imagen"), tr("Imagen PNG (*.png);;Imagen SVG (*.svg);;Documento PDF (*.pdf)"), "png");
    if (ruta.isEmpty()) return;
    const QString formato = QFileInfo(ruta).suffix().toLower();
    // The name chosen may carry another extension, so it is checked before anything is drawn.
    if (formato != "png" && formato != "svg" && formato != "pdf") {
        MostrarMensaje(tr("Formato de imagen no reconocido: el nombre debe acabar en .png, .svg o .pdf."));
        return;
    }
    QBuffer imagen;
    imagen.open(QIODevice::WriteOnly);
    // The image is drawn into memory first. If drawing fails, the writer below returns false
    // without writing a byte.
    const bool hecha = FGrafico->EscribirImagen(imagen, formato);
    const QString error = GuardarArchivo(ruta, [&](const TSalida& salida) {
        return hecha && salida(imagen.data().constData(), std::size_t(imagen.data().size()));
    });
    if (!error.isEmpty()) FSesion.Preguntas().MostrarError(error);
}

void TExportar::Imprimir()
{
    QPrinter impresora;
    // Landscape is only the default; the print dialog can still change it.
    impresora.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialogo(&impresora, FVentana);
    dialogo.setWindowTitle(tr("Imprimir gráfico"));
    // Nothing is printed when the dialog is cancelled.
    if (dialogo.exec() == QDialog::Accepted) FGrafico->Imprimir(impresora);
}
