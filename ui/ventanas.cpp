/*
 * Creates the main window first, then each dialog with the window as parent, keeps each dialog in
 * its global, and sends the execution dialog's changes to the presenter's Marcas.
 */
#include "ventanas.h"

#include "dCurva.h"
#include "dEjecucion.h"
#include "dOpcIni.h"
#include "dOpcPtos.h"
#include "dPesos.h"
#include "dPrediccion.h"
#include "presentador.h"
#include "vPpal.h"

TVentPpal* CrearVentanas()
{
    auto* ppal = new TVentPpal;
    DlgOpcIni = new TDlgOpcIni(ppal);
    DlgPtos = new TDlgPtos(ppal);
    DlgPesos = new TDlgPesos(ppal);
    DlgCurva = new TDlgCurva(ppal->Sesion(), ppal);
    DlgEjecucion = new TDlgEjecucion(ppal);
    DlgPrediccion = new TDlgPrediccion(ppal);
    // Reaching the private FPresentador works only because TVentPpal declares this function a
    // friend.
    DlgEjecucion->FOnCambio = [ppal] { ppal->FPresentador->Marcas(); };
    return ppal;
}
