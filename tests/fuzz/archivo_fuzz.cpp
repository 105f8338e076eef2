// Fuzzer of the .vartelo reader: any bytes either are refused with a message,
// or give a document that writes back to a file that reads as the same
// document, and whose data, table of means, ratios to a law and doubling
// table are well-formed CSV.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "archivo.h"
#include "tabla.h"
#include "teoria.h"

namespace {

void Fallo(const char* que)
{
    std::fputs(que, stderr);
    std::abort();
}

// The number of fields of each record of a CSV text; a line break or a
// carriage return ends a record only outside quotes.
std::vector<std::size_t> Campos(const std::string& csv, char separador)
{
    std::vector<std::size_t> registros;
    std::size_t campos = 1;
    bool entreComillas = false;
    for (std::size_t i = 0; i < csv.size(); i++) {
        const char c = csv[i];
        if (entreComillas) {
            if (c == '"' && (i + 1 == csv.size() || csv[i + 1] != '"')) entreComillas = false;
            else if (c == '"') i++;
        } else if (c == '"') {
            entreComillas = true;
        } else if (c == separador) {
            campos++;
        } else if (c == '\r') {
            Fallo("un retorno de carro fuera de comillas\n");
        } else if (c == '\n') {
            registros.push_back(campos);
            campos = 1;
        }
    }
    if (entreComillas) Fallo("comillas sin cerrar\n");
    return registros;
}

void Tablas(const TDocumento& d)
{
    std::string csv;
    const TSalida salida = [&](const char* t, std::size_t n) {
        csv.append(t, n);
        return true;
    };
    EscribirTabla(TTabla{d, true, {}, ';', ','}, salida);
    for (std::size_t c : Campos(csv, ';'))
        if (c != 7) Fallo("una fila de datos sin sus siete campos\n");
    csv.clear();
    EscribirTablaMedias(TTablaMedias{d, true, ',', '.'}, salida);
    const std::size_t columnas = 1 + 3 * static_cast<std::size_t>(d.FNumCong + d.FNumSel);
    for (std::size_t c : Campos(csv, ','))
        if (c != columnas) Fallo("una fila de medias sin una columna por serie\n");
    for (int ley : {1, 4}) {
        csv.clear();
        EscribirCocientes(TTablaCociente{d, ley, 500, ';', ','}, salida);
        for (std::size_t c : Campos(csv, ';'))
            if (c != 8) Fallo("una fila de cocientes sin sus ocho campos\n");
    }
    csv.clear();
    EscribirDuplicacion(TTablaDuplicacion{d, ';', ','}, salida);
    for (std::size_t c : Campos(csv, ';'))
        if (c != 9) Fallo("una fila de duplicación sin sus nueve campos\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo)
{
    std::istringstream entrada(std::string(reinterpret_cast<const char*>(datos), largo));
    TDocumento d;
    try {
        d = LeerDocumento(entrada);
    } catch (const EVartelo&) {
        return 0;  // refused, with its message
    }
    Tablas(d);
    std::string texto;
    EscribirDocumento(d, [&](const char* t, std::size_t n) {
        texto.append(t, n);
        return true;
    });
    std::istringstream otra(texto);
    if (!(LeerDocumento(otra) == d)) Fallo("lo escrito no se lee como lo leído\n");
    return 0;
}
