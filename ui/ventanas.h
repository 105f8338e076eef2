#pragma once

class TVentPpal;

// Creates the main window first, then the four dialogs, hidden, each reached
// through its global reference.
TVentPpal* CrearVentanas();
