/*
 * Maps each setting key to its fixed path and reads or writes it through a default-constructed
 * QSettings, so each setting is stored under the one name chosen here.
 */
#include "claves.h"

#include <QSettings>

namespace {

const char* Nombre(TClave clave)
{
    switch (clave) {
    case TClave::Recientes: return "recientes";
    case TClave::Geometria: return "ventana/geometria";
    case TClave::EstadoVentana: return "ventana/estado";
    case TClave::PaletaAccesible: return "vista/paletaAccesible";
    case TClave::Idioma: return "idioma";
    case TClave::Nucleos: return "medida/nucleos";
    }
    return "";
}

}  // namespace

QVariant LeerAjuste(TClave clave, const QVariant& defecto) { return QSettings().value(Nombre(clave), defecto); }

void GuardarAjuste(TClave clave, const QVariant& valor) { QSettings().setValue(Nombre(clave), valor); }
