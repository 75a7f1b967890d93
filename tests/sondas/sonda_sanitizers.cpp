// A program with one deliberate fault per mode, built only with the sanitizers.
// The sanitizer suite runs it under the very options the suite runs with and
// expects each fault to be reported: so a runtime option that turned a check off
// (the leak checker above all) makes those cases fail instead of letting the
// whole suite pass without looking.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Kept where the optimiser cannot see through it.
volatile int g_indice = 8;
volatile int g_maximo = std::numeric_limits<int>::max();
void* volatile g_vuelta = nullptr;
// Reached through a pointer, so the compiler cannot know the block's size and the
// overflow below is left to AddressSanitizer (UBSan's object-size check would
// otherwise catch it first).
void* (*volatile g_reservar)(std::size_t) = std::malloc;

int Fuga() {
    // Only this frame ever sees the block; at exit nothing points at it.
    char* bloque = static_cast<char*>(std::malloc(64));
    std::memset(bloque, 1, 64);
    g_vuelta = bloque + 1;
    g_vuelta = nullptr;
    std::puts("bloque sin liberar");
    return 0;
}

int Desborde() {
    int* tabla = static_cast<int*>(g_reservar(8 * sizeof(int)));
    tabla[g_indice] = 1;  // one past the end
    std::free(tabla);
    return 0;
}

int Indefinido() {
    const int suma = g_maximo + 1;  // signed overflow
    std::printf("%d\n", suma);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const char* modo = argc > 1 ? argv[1] : "";
    if (std::strcmp(modo, "fuga") == 0) return Fuga();
    if (std::strcmp(modo, "desborde") == 0) return Desborde();
    if (std::strcmp(modo, "indefinido") == 0) return Indefinido();
    std::fprintf(stderr, "Uso: %s fuga|desborde|indefinido\n", argv[0]);
    return 2;
}
