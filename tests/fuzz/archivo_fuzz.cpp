// Fuzzer of the .vartelo reader: any bytes either are refused with a message,
// or give a document that writes back to a file that reads as the same
// document.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "archivo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo)
{
    std::istringstream entrada(std::string(reinterpret_cast<const char*>(datos), largo));
    TDocumento d;
    try {
        d = LeerDocumento(entrada);
    } catch (const EVartelo&) {
        return 0;  // refused, with its message
    }
    std::string texto;
    EscribirDocumento(d, [&](const char* t, std::size_t n) {
        texto.append(t, n);
        return true;
    });
    std::istringstream otra(texto);
    if (!(LeerDocumento(otra) == d)) {
        std::fputs("lo escrito no se lee como lo leído\n", stderr);
        std::abort();
    }
    return 0;
}
