// Fixed-capacity tables indexed as the data formats index them (most from 1,
// some with an entry 0). Every access is bounds-checked: a bad index throws
// ErrorIndice instead of writing outside the table, and the loaders turn a file
// that would overflow a table into a format error before it gets here.
#pragma once

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class ErrorIndice : public std::out_of_range {
public:
    ErrorIndice(int indice, int desde, int hasta)
        : std::out_of_range("indice " + std::to_string(indice) + " fuera de " + std::to_string(desde) +
                            ".." + std::to_string(hasta)) {}
};

// Cuts a text to at most `capacidad` bytes of UTF-8 without splitting a character:
// it keeps the whole characters that fit.
QString CortarBytes(const QString& texto, int capacidad);

// Bytes a text takes in UTF-8.
int BytesUtf8(const QString& texto);

// A small fixed row (kept inline), indices Desde..Hasta.
template <typename T, int Desde, int Hasta>
class Fila {
    static_assert(Hasta >= Desde, "empty row");

public:
    static constexpr int desde = Desde;
    static constexpr int hasta = Hasta;

    Fila() { a_.fill(T{}); }
    T& operator[](int i) { return a_[pos(i)]; }
    const T& operator[](int i) const { return a_[pos(i)]; }
    void limpiar() { a_.fill(T{}); }
    static bool dentro(int i) { return i >= Desde && i <= Hasta; }

private:
    static std::size_t pos(int i) {
        if (i < Desde || i > Hasta) throw ErrorIndice(i, Desde, Hasta);
        return static_cast<std::size_t>(i - Desde);
    }
    std::array<T, Hasta - Desde + 1> a_;
};

// A table on the heap, indices Desde..Hasta. Entries not written yet read as
// empty (T{}). Storage is taken as entries are written, in blocks of 64 that
// never move: a table of 1100 slots of which a folder uses 60 costs about 60,
// and a reference to an entry stays valid while the table grows. liberar() gives
// the storage back; any access after that throws.
template <typename T, int Desde, int Hasta>
class Tabla {
    static_assert(Hasta >= Desde, "empty table");

public:
    static constexpr int desde = Desde;
    static constexpr int hasta = Hasta;

    Tabla() = default;
    Tabla(const Tabla& otra) { *this = otra; }
    // A copy writes into the blocks this table already has, so references into it
    // stay valid, as they do while it grows.
    Tabla& operator=(const Tabla& otra) {
        if (this == &otra) return *this;
        for (std::size_t b = 0; b < kBloques; ++b) {
            if (otra.bloques_[b]) {
                if (!bloques_[b]) bloques_[b] = std::make_unique<T[]>(kBloque);
                std::copy_n(otra.bloques_[b].get(), kBloque, bloques_[b].get());
            } else if (bloques_[b]) {
                std::fill_n(bloques_[b].get(), kBloque, T{});
            }
        }
        liberada_ = otra.liberada_;
        return *this;
    }
    Tabla(Tabla&&) noexcept = default;
    Tabla& operator=(Tabla&&) noexcept = default;

    T& operator[](int i) {
        const std::size_t p = pos(i);
        std::unique_ptr<T[]>& bloque = bloques_[p / kBloque];
        if (!bloque) bloque = std::make_unique<T[]>(kBloque);
        return bloque[p % kBloque];
    }
    const T& operator[](int i) const {
        const std::size_t p = pos(i);
        const std::unique_ptr<T[]>& bloque = bloques_[p / kBloque];
        return bloque ? bloque[p % kBloque] : vacia();
    }
    static bool dentro(int i) { return i >= Desde && i <= Hasta; }
    void limpiar() {
        for (auto& bloque : bloques_)
            if (bloque)
                for (std::size_t k = 0; k < kBloque; ++k) bloque[k] = T{};
    }
    void liberar() {
        for (auto& bloque : bloques_) bloque.reset();
        liberada_ = true;
    }
    bool liberada() const { return liberada_; }

private:
    static constexpr std::size_t kBloque = 64;
    static constexpr std::size_t kBloques = (Hasta - Desde + 1 + kBloque - 1) / kBloque;

    static const T& vacia() {
        static const T v{};
        return v;
    }
    std::size_t pos(int i) const {
        if (i < Desde || i > Hasta || liberada_) throw ErrorIndice(i, Desde, Hasta);
        return static_cast<std::size_t>(i - Desde);
    }
    std::array<std::unique_ptr<T[]>, kBloques> bloques_{};
    bool liberada_ = false;
};

// A table of short texts whose slots hold at most Capacidad bytes of UTF-8.
// Texts go in through poner(), which applies the cut.
template <int Desde, int Hasta, int Capacidad>
class TablaTexto {
public:
    static constexpr int desde = Desde;
    static constexpr int hasta = Hasta;
    static constexpr int capacidad = Capacidad;

    const QString& operator[](int i) const { return t_[i]; }
    void poner(int i, const QString& texto) { t_[i] = CortarBytes(texto, Capacidad); }
    static bool dentro(int i) { return i >= Desde && i <= Hasta; }
    void limpiar() { t_.limpiar(); }
    void liberar() { t_.liberar(); }

private:
    Tabla<QString, Desde, Hasta> t_;
};
