// The changes of the document. Each knows how to undo itself, and what it
// discards it keeps, moved rather than copied, to give it back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "documento.h"

// What a change touches, so that each view redraws only what concerns it.
enum TAspecto : unsigned { aAjustes = 1, aSeries = 2, aCurvas = 4, aVista = 8, aEnunciado = 16 };

class TCambio {
public:
    virtual ~TCambio() = default;
    virtual void Hacer(TDocumento& d) = 0;
    virtual void Deshacer(TDocumento& d) = 0;
    virtual unsigned Aspectos() const = 0;
    // As the undo command names it: "Marcar Ordenación Fusión".
    const std::string& Nombre() const { return FNombre; }
    // Changes of one kind that come one after another are one step of undo:
    // those of the same kind (not -1) are joined.
    virtual int Clase() const { return -1; }
    virtual void Unir(const TCambio&) {}

protected:
    explicit TCambio(std::string nombre) : FNombre(std::move(nombre)) {}

private:
    std::string FNombre;
};

// The algorithms checked, in list order, become the live series: each a new
// empty series of the current settings. Over the limit of nine series the
// constructor refuses with the limit's message.
class TCambioSeleccion : public TCambio {
public:
    TCambioSeleccion(const TDocumento& d, std::string nombre, std::vector<int> seleccion);
    void Hacer(TDocumento& d) override;
    void Deshacer(TDocumento& d) override;
    unsigned Aspectos() const override { return aSeries; }

private:
    std::vector<int> FSeleccion;
    std::vector<TSerieDoc> FViejas;
    int FIteracion = 0;
};

// New settings for the next iteration. A change of what is measured, or of
// the sizes, marks the statistics for clearing.
class TCambioAjustes : public TCambio {
public:
    TCambioAjustes(std::string nombre, TAjustesMedida ajustes);
    void Hacer(TDocumento& d) override;
    void Deshacer(TDocumento& d) override;
    unsigned Aspectos() const override { return aAjustes | aSeries; }

private:
    TAjustesMedida FOtros;
    bool FReiniciar = false;
};

// The live series join the frozen ones, with their title lines as they stand.
class TCambioCongelar : public TCambio {
public:
    explicit TCambioCongelar(char decimal) : TCambio(Traducir("Cambios", "Congelar")), FDecimal(decimal) {}
    void Hacer(TDocumento& d) override;
    void Deshacer(TDocumento& d) override;
    unsigned Aspectos() const override { return aSeries; }

private:
    char FDecimal;
    int FCongeladas = 0;
};

// Every series goes, frozen and live; the statistics are marked for clearing.
class TCambioDescongelar : public TCambio {
public:
    TCambioDescongelar() : TCambio(Traducir("Cambios", "Descongelar")) {}
    void Hacer(TDocumento& d) override;
    void Deshacer(TDocumento& d) override;
    unsigned Aspectos() const override { return aSeries | aAjustes; }

private:
    std::vector<TSerieDoc> FSeries;
    int FNumCong = 0;
    bool FReiniciar = false;
};

// The reset before an iteration: the live series start afresh with the
// current settings.
class TCambioReinicio : public TCambio {
public:
    TCambioReinicio() : TCambio(Traducir("Cambios", "Reiniciar")) {}
    void Hacer(TDocumento& d) override;
    void Deshacer(TDocumento& d) override;
    unsigned Aspectos() const override { return aSeries | aAjustes; }

private:
    std::vector<TSerieDoc> FViejas;
    int FIteracion = 0;
    bool FReiniciar = false;
};

// Stop, or a setting chosen again: the next iteration starts afresh.
class TCambioMarcaReinicio : public TCambio {
public:
    explicit TCambioMarcaReinicio(std::string nombre) : TCambio(std::move(nombre)) {}
    void Hacer(TDocumento& d) override;
    void Deshacer(TDocumento& d) override;
    unsigned Aspectos() const override { return aAjustes; }

private:
    bool FReiniciar = false;
};

// An iteration, already in the document when this is made: the live series
// had antes[p - 1] points before it, and the generator's state was semilla
// when it started. A completed one counts as an iteration.
class TCambioIteracion : public TCambio {
public:
    TCambioIteracion(std::vector<std::size_t> antes, bool completa, std::uint32_t semilla);
    void Hacer(TDocumento& d) override;
    void Deshacer(TDocumento& d) override;
    unsigned Aspectos() const override { return aSeries; }

private:
    std::vector<std::size_t> FAntes;
    bool FCompleta;
    std::uint32_t FSemilla;
    std::vector<TPuntos> FMedidas;  // while undone
};

// The curves and the view: everything of them, before and after.
class TCambioCurvas : public TCambio {
public:
    struct TCurvas {
        std::array<TCurvaDoc, 3> curvas;
        int numCurva;
        bool unir;
        bool operator==(const TCurvas&) const = default;
        static TCurvas De(const TDocumento& d) { return {d.FCurvas, d.FNumCurva, d.FUnir}; }
        void En(TDocumento& d) const;
    };
    TCambioCurvas(std::string nombre, TCurvas antes, TCurvas despues);
    void Hacer(TDocumento& d) override { FDespues.En(d); }
    void Deshacer(TDocumento& d) override { FAntes.En(d); }
    unsigned Aspectos() const override { return aCurvas; }
    // A further change of the curves, taken into this one.
    int Clase() const override { return 1; }
    void Unir(const TCambio& siguiente) override { FDespues = static_cast<const TCambioCurvas&>(siguiente).FDespues; }

private:
    TCurvas FAntes, FDespues;
};

// One value of the document for another: the view, the statement. Of a
// clase, those that follow one another are joined: the first keeps the value
// before them all.
template <class T>
class TCambioValor : public TCambio {
public:
    TCambioValor(std::string nombre, T TDocumento::*campo, T valor, unsigned aspectos, int clase = -1)
        : TCambio(std::move(nombre)), FCampo(campo), FOtro(std::move(valor)), FAspectos(aspectos), FClase(clase)
    {
    }
    void Hacer(TDocumento& d) override { std::swap(d.*FCampo, FOtro); }
    void Deshacer(TDocumento& d) override { std::swap(d.*FCampo, FOtro); }
    unsigned Aspectos() const override { return FAspectos; }
    int Clase() const override { return FClase; }

private:
    T TDocumento::*FCampo;
    T FOtro;
    unsigned FAspectos;
    int FClase;
};

// The seed the experiment starts from: the generator starts again from it,
// and so do the series at the next iteration.
class TCambioSemilla : public TCambio {
public:
    TCambioSemilla(std::string nombre, std::uint32_t semilla) : TCambio(std::move(nombre)), FSemilla(semilla) {}
    void Hacer(TDocumento& d) override;
    void Deshacer(TDocumento& d) override;
    unsigned Aspectos() const override { return aAjustes; }

private:
    std::uint32_t FSemilla, FGenerador = 0;
    bool FReiniciar = false;
};

// What is predicted of each live series, or what checking it found.
class TCambioPredicciones : public TCambio {
public:
    TCambioPredicciones(std::string nombre, std::vector<TPrediccion> predicciones)
        : TCambio(std::move(nombre)), FOtras(std::move(predicciones))
    {
    }
    void Hacer(TDocumento& d) override;
    void Deshacer(TDocumento& d) override { Hacer(d); }
    unsigned Aspectos() const override { return aSeries; }

private:
    std::vector<TPrediccion> FOtras;
};
