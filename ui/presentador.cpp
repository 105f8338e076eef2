#include "presentador.h"

#include <QFileInfo>
#include <QLabel>
#include <QUndoStack>
#include <QWidget>
#include <chrono>

#include "archivos.h"
#include "curvas.h"
#include "dCurva.h"
#include "dEjecucion.h"
#include "dLeyes.h"
#include "grafico.h"
#include "leyes.h"
#include "marcha.h"
#include "sesion.h"
#include "textos.h"

namespace {

constexpr int MaxSeries = TDocumento::MaxSeries;

QString Q(const std::string& s) { return QString::fromStdString(s); }

char Decimal() { return QLocale().decimalPoint().front().toLatin1(); }

// "12 s", "2 min 5 s", "1 h 2 min": how long an iteration has been running.
QString TextoDuracion(qint64 segundos)
{
    if (segundos < 60) return QString("%1 s").arg(segundos);
    if (segundos < 3600) return QString("%1 min %2 s").arg(segundos / 60).arg(segundos % 60);
    return QString("%1 h %2 min").arg(segundos / 3600).arg(segundos % 3600 / 60);
}

}  // namespace

TPresentador::TPresentador(TSesion& sesion, TGrafico* grafico, std::array<QLabel*, 3> paneles, QWidget* ventana)
    : QObject(ventana), FSesion(sesion), FGrafico(grafico), FPaneles(paneles), FVentana(ventana)
{
    for (int s = 0; s < MaxSeries; s++) FGrafico->Serie(s)->FijarPuntos(&sesion.Documento().FSeries[s].puntos);
    connect(&sesion, &TSesion::DocumentoNuevo, this, [this] {
        for (int s = 0; s < MaxSeries; s++) FGrafico->Serie(s)->PuntosCambiados(false);
    });
    for (auto senal : {&TSesion::SeriesCambiadas, &TSesion::AjustesCambiados, &TSesion::VistaCambiada})
        connect(&sesion, senal, this, [this] {
            Series();
            Titulo();
            Barra();
        });
    connect(&sesion, &TSesion::AjustesCambiados, this, [this] {
        Curvas();
        Marcas();
    });
    connect(&sesion, &TSesion::PuntosAnadidos, this, &TPresentador::Puntos);
    connect(FGrafico, &TGrafico::PaletaCambiada, this, &TPresentador::Marcas);
    connect(&sesion, &TSesion::CurvasCambiadas, this, &TPresentador::Curvas);
    connect(&sesion.Marcha(), &TMarcha::EstadoCambiado, this, [this] {
        Titulo();
        Barra();
    });
    connect(&sesion, &TSesion::BarraCambiada, this, &TPresentador::Barra);
    connect(&sesion, &TSesion::Progreso, this, &TPresentador::Barra);
    connect(sesion.Pila(), &QUndoStack::cleanChanged, this, &TPresentador::Caption);
    connect(&sesion.Archivos(), &TArchivos::ArchivoCambiado, this, &TPresentador::Caption);
    Series();
    Titulo();
    Curvas();
    Barra();
    Caption();
}

// The series as the document holds them: frozen, then live; their points,
// their means, fainter where their points are of other settings.
void TPresentador::Series()
{
    const TDocumento& d = FSesion.Documento();
    if (FGrafico->Vista3D() != d.FVista.vista3D) FGrafico->FijarVista3D(d.FVista.vista3D);
    if (FGrafico->EscalaLog() != d.FVista.escalaLog) FGrafico->FijarEscalaLog(d.FVista.escalaLog);
    const int numSeries = d.FNumCong + d.FNumSel;
    for (int s = 0; s < MaxSeries; s++) {
        TSerie* puntos = FGrafico->Serie(s);
        TSerie* media = FGrafico->Serie(TGrafico::SerieMedia(s));
        puntos->PuntosCambiados(true);
        puntos->FijarActiva(s < numSeries);
        puntos->FijarEstilo(d.FVista.puntos ? psSmallDot : puntos->EstiloInicial());
        const bool desfasada = s >= d.FNumCong && s < numSeries && d.Desfasada(s - d.FNumCong + 1);
        puntos->FijarTenue(desfasada);
        media->FijarTenue(desfasada);
        puntos->FijarCongelada(s < d.FNumCong);
        media->FijarCongelada(s < d.FNumCong);
        Media(s);
        media->FijarActiva(s < numSeries && d.FVista.medias);
        media->MostrarDispersion(s < numSeries && d.FVista.minMax);
        const QString descripcion = Q(d.DescripcionPuntos(s, Decimal()));
        puntos->FijarDescripcion(descripcion);
        media->FijarDescripcion(tr("%1 (media)").arg(descripcion));
    }
    Leyes();
}

// New points of the live series, during an iteration.
void TPresentador::Puntos()
{
    const TDocumento& d = FSesion.Documento();
    for (int s = d.FNumCong; s < d.FNumCong + d.FNumSel; s++) {
        FGrafico->Serie(s)->PuntosCambiados(true);
        Media(s);
    }
}

// The mean line of series s: the mean of each size of its list measured, at
// the nominal size; where nothing was measured it has no point.
void TPresentador::Media(int s)
{
    const TDocumento& d = FSesion.Documento();
    const TSerieDoc& serie = d.FSeries[s];
    std::vector<double> x, y, min, max;
    if (s < d.FNumCong + d.FNumSel)
        for (std::size_t j = 0; j < serie.estad.size(); j++) {
            const TEstadistica& e = serie.estad[j];
            if (e.cuenta == 0) continue;
            x.push_back(serie.medidoCon.tams[j]);
            y.push_back(e.Media());
            min.push_back(e.min);
            max.push_back(e.max);
        }
    TSerie* media = FGrafico->Serie(TGrafico::SerieMedia(s));
    media->FijarLinea(x, y);
    media->FijarDispersion(min, max);
}

// One line per series: frozen as saved, live as their points were measured
// and what the next iteration measures; during an iteration, as the
// selection will stand once it has ended.
void TPresentador::Titulo()
{
    const TDocumento& d = FSesion.Documento();
    const TMarcha& m = FSesion.Marcha();
    QStringList lineas;
    const int cong = m.CongeladasVistas();
    const std::vector<int> sel = m.SeleccionVista();
    if (cong == d.FNumCong && sel == d.Seleccion()) {
        for (int s = 0; s < d.FNumCong + d.FNumSel; s++) lineas << Q(d.Titulo(s, Decimal()));
        Titulo(lineas);
        return;
    }
    for (int s = 0; s < cong; s++) {
        const TSerieDoc& serie = d.FSeries[s];
        lineas << (s < d.FNumCong ? Q(d.Titulo(s, Decimal()))
                                  : Q(LineaTitulo(s + 1, serie.algoritmo,
                                                  serie.puntos.empty() ? d.FAjustes : serie.medidoCon, Decimal())));
    }
    int k = cong;
    for (int a : sel) lineas << Q(LineaTitulo(++k, a, d.FAjustes, Decimal()));
    Titulo(lineas);
}

void TPresentador::Titulo(const QStringList& lineas)
{
    const TDocumento& d = FSesion.Documento();
    // The chart starts with one empty title line, and keeps it until the
    // first series comes.
    if (!lineas.isEmpty() || FGrafico->Titulo() != QStringList{""}) FGrafico->FijarTitulo(lineas);
    bool tiempo = d.FAjustes.medida == mTiempo, otra = !tiempo;
    for (int s = 0; s < d.FNumCong + d.FNumSel; s++) {
        const TSerieDoc& serie = d.FSeries[s];
        if (serie.puntos.empty()) continue;
        (serie.medidoCon.medida == mTiempo ? tiempo : otra) = true;
    }
    FGrafico->FijarEtiquetaY(tiempo && otra ? tr("Número de Operaciones / Tiempo (µs)")
                             : tiempo     ? tr("Tiempo (µs)")
                                          : tr("Número de Operaciones"));
}

// Curve c over the current sizes, from its definition.
TCurvaTabla TPresentador::PuntosCurva(int c) const
{
    const TDocumento& d = FSesion.Documento();
    const TCurvaDoc& curva = d.FCurvas[c];
    TCurvaTabla t{tr("Curva %1").arg(c).toStdString(), FormulaCurva(curva).toStdString(), {}, {}};
    for (std::int32_t n : d.FAjustes.tams) {
        t.n.push_back(n);
        t.y.push_back(ValorCurva(curva.K, n, curva.a, curva.b));
    }
    return t;
}

std::vector<TCurvaTabla> TPresentador::CurvasVisibles() const
{
    std::vector<TCurvaTabla> curvas;
    for (int c = 1; c <= 2; c++)
        if (FSesion.Documento().FCurvas[c].visible) curvas.push_back(PuntosCurva(c));
    return curvas;
}

// The curves shown, as the document defines them now. One that cannot be
// computed was said so when it was asked for: it is drawn empty.
void TPresentador::Curvas()
{
    for (int c = 1; c <= 2; c++) {
        TSerie* serie = FGrafico->Serie(TGrafico::SerieCurva(c));
        const bool visible = FSesion.Documento().FCurvas[c].visible;
        serie->FijarActiva(visible);
        if (!visible) continue;
        try {
            const TCurvaTabla t = PuntosCurva(c);
            serie->FijarLinea(t.n, t.y);
            serie->FijarDescripcion(QString("%1: %2").arg(serie->Titulo(), Q(t.formula)));
        } catch (const EVartelo&) {
            serie->FijarLinea({}, {});
        }
    }
}

// Every series with the mean of each size measured, at the mean of the sizes
// its points were measured at: with the point cloud on, the nominal size of a
// stretch is not the size of its points.
void TPresentador::Leyes()
{
    const TDocumento& d = FSesion.Documento();
    std::vector<TDlgLeyes::TSerieMedias> series;
    for (int s = 0; s < d.FNumCong + d.FNumSel; s++) {
        TDlgLeyes::TSerieMedias m{Q(d.DescripcionPuntos(s, Decimal())), {}, {}, d.FSeries[s].prediccion};
        for (const TEstadistica& e : d.FSeries[s].estad)
            if (e.cuenta > 0) {
                m.n.push_back(e.sumaN / e.cuenta);
                m.medias.push_back(e.Media());
            }
        series.push_back(m);
    }
    Resumen(series);
    if (!DlgLeyes || !d.FVista.leyes) return;
    DlgLeyes->FijarDesdeN(d.FVista.desdeN);
    DlgLeyes->Actualizar(series);
}

// What a screen reader says of the chart: each series shown, its measure,
// its iterations and the law fitted to its means, kept from the reader as
// from the eye while a prediction waits to be checked.
void TPresentador::Resumen(const std::vector<TDlgLeyes::TSerieMedias>& series)
{
    const TDocumento& d = FSesion.Documento();
    QStringList lineas;
    for (std::size_t s = 0; s < series.size(); s++) {
        const TDlgLeyes::TSerieMedias& m = series[s];
        const QString ley = m.prediccion.Hecha() && !m.prediccion.comprobada
                                ? tr("oculta hasta comprobar")
                                : Q(Veredicto(AjustarLeyes(m.n, m.medias, d.FVista.desdeN), Decimal()));
        lineas << tr("%1: %2 iteraciones; ley: %3.").arg(m.titulo).arg(d.FSeries[s].iteraciones).arg(ley);
    }
    FGrafico->FijarResumen(lineas.isEmpty() ? tr("Gráfico vacío: marque algoritmos y mida.") : lineas.join('\n'));
}

// Each run's final count in the measure of the chart, at its N, in the
// colour of the live series of its algorithm, whose legend picture its panel
// shows. A recorded run is not a timed one: with a measure a run does not
// show, there is no mark.
void TPresentador::Marcas()
{
    const TDocumento& d = FSesion.Documento();
    std::vector<TGrafico::TMarca> marcas;
    if (DlgEjecucion) {
        const bool conMarcas = DlgEjecucion->isVisible() && DatosMedida(d.FAjustes.medida).enEjecucion;
        std::vector<const TSerie*> series;
        for (const TEjecucion& e : DlgEjecucion->Carrera().ejecuciones) {
            const TSerie* serie = nullptr;
            for (int p = 1; p <= d.FNumSel; p++)
                if (d.Viva(p).algoritmo == e.Algoritmo()) serie = FGrafico->Serie(d.FNumCong + p - 1);
            series.push_back(serie);
            if (!conMarcas) continue;
            const TEstadoEjecucion fin = e.Estado(e.NumPasos());
            const double y = TAlgoritmos::Valor(fin.cuentas, d.FAjustes.medida, d.FAjustes.pesos);
            marcas.push_back({static_cast<double>(fin.V.size() - 1), y, serie ? serie->Color() : QColor(Qt::black),
                              Q(NombreAlgoritmo(e.Algoritmo()))});
        }
        DlgEjecucion->FijarSeries(series);
    }
    FGrafico->FijarMarcasEjecucion(marcas);
}

// What is being measured and what waits for it, and a file being written
// with how far it has got.
QString TPresentador::Progreso() const
{
    const TDocumento& d = FSesion.Documento();
    const TMarcha& m = FSesion.Marcha();
    QStringList partes;
    // A pending pause is what matters while the iteration ends.
    if (m.Midiendo() && !(m.Ejecutando() && m.Parando())) {
        const TProgreso p = m.Progreso();
        const auto segundos =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - p.inicio).count();
        const QStringList pendientes = m.Pendientes();
        partes << tr("Midiendo %1, N = %2 (%3/%4): %5")
                          .arg(Q(NombreAlgoritmo(d.Viva(p.p).algoritmo)))
                          .arg(p.n)
                          .arg(p.j + 1)
                          .arg(p.numTams)
                          .arg(TextoDuracion(segundos)) +
                      (pendientes.isEmpty() ? QString() : " — " + tr("Pendiente: %1").arg(pendientes.join(", ")));
    }
    const TEscritor& e = FSesion.Escritor();
    if (e.Ocupado() && !e.Descripcion().isEmpty())
        partes << QString("%1: %2 %").arg(e.Descripcion(), QString::number(int(100 * e.Avance())));
    return partes.join(" — ");
}

// The iterations counted, the size measured, and what is under way or has
// just happened.
void TPresentador::Barra()
{
    const TDocumento& d = FSesion.Documento();
    const TMarcha& m = FSesion.Marcha();
    // An empty experiment has had no iteration to count.
    const bool vacio = d.FNumCong + d.FNumSel == 0 && d.FIteracion == 0;
    FPaneles[0]->setText(vacio ? tr("Iteración:") : tr("Iteración: %1").arg(d.FIteracion));
    FPaneles[1]->setText(m.Midiendo() ? QString("N = %1").arg(m.Progreso().n) : FSesion.TextoTam());
    const QString progreso = Progreso();
    FPaneles[2]->setText(progreso.isEmpty() ? FSesion.Aviso() : progreso);
}

void TPresentador::Caption()
{
    const QString archivo = FSesion.Archivos().Archivo();
    if (archivo.isEmpty()) {
        FVentana->setWindowTitle("Vartelo");
    } else {
        FVentana->setWindowTitle(QFileInfo(archivo).fileName() + "[*] — Vartelo");
        FVentana->setWindowModified(!FSesion.Pila()->isClean());
    }
}
