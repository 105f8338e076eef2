// What the program keeps between sessions (in ~/.config/Vartelo/), each
// setting under one key named here and nowhere else.
#pragma once

#include <QVariant>

enum class TClave {
    Recientes,         // the experiments opened or saved last, newest first
    Geometria,         // the main window's size and place
    EstadoVentana,     // its docks and bars
    PaletaAccesible,   // the series in the colours every eye tells apart
    Idioma,            // "es" or "en"
    Nucleos,           // the threads that measure; 0 or none, every core
};

QVariant LeerAjuste(TClave clave, const QVariant& defecto = {});
void GuardarAjuste(TClave clave, const QVariant& valor);
