#include "marcas.h"

#include <cmath>

#include "numeros.h"

namespace {

// Tick labels in the program's number format, one notation per axis.
template <class Base>
class TMarcas : public Base {
protected:
    QVector<QString> createLabelVector(const QVector<double>& ticks, const QLocale&, QChar, int) override
    {
        const QStringList e = EtiquetasEje(std::vector<double>(ticks.begin(), ticks.end()));
        return QVector<QString>(e.begin(), e.end());
    }
};

// Decades on a logarithmic axis; over a range with fewer than two of them,
// evenly spaced values instead, so that at least three are labelled.
class TMarcasLog : public TMarcas<QCPAxisTickerLog> {
protected:
    static bool PocasDecadas(const QCPRange& r)
    {
        return r.lower > 0 && std::floor(std::log10(r.upper)) - std::ceil(std::log10(r.lower)) < 1;
    }
    QVector<double> createTickVector(double paso, const QCPRange& r) override
    {
        if (PocasDecadas(r)) return QCPAxisTicker::createTickVector(QCPAxisTicker::getTickStep(r), r);
        return QCPAxisTickerLog::createTickVector(paso, r);
    }
    int getSubTickCount(double paso) override
    {
        return FLineal ? QCPAxisTicker::getSubTickCount(paso) : QCPAxisTickerLog::getSubTickCount(paso);
    }
    void generate(const QCPRange& r, const QLocale& local, QChar formato, int precision, QVector<double>& ticks,
                  QVector<double>* subticks, QVector<QString>* etiquetas) override
    {
        FLineal = PocasDecadas(r);
        TMarcas<QCPAxisTickerLog>::generate(r, local, formato, precision, ticks, subticks, etiquetas);
    }

private:
    bool FLineal = false;
};

}  // namespace

QSharedPointer<QCPAxisTicker> Marcas(bool logaritmica)
{
    if (!logaritmica) return QSharedPointer<TMarcas<QCPAxisTicker>>::create();
    auto m = QSharedPointer<TMarcasLog>::create();
    m->setLogBase(10);
    m->setSubTickCount(8);
    return m;
}
