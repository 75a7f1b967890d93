// Fixed-capacity tables indexed as the data formats index them (most from 1,
// some with an entry 0). Every access is bounds-checked: a bad index throws
// ErrorIndice instead of writing outside the table, and the loaders turn a file
// that would overflow a table into a format error before it gets here.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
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

// A table on the heap, indices Desde..Hasta. liberar() gives its storage back;
// any access after that throws.
template <typename T, int Desde, int Hasta>
class Tabla {
    static_assert(Hasta >= Desde, "empty table");

public:
    static constexpr int desde = Desde;
    static constexpr int hasta = Hasta;

    Tabla() : v_(Hasta - Desde + 1) {}
    T& operator[](int i) { return v_[pos(i)]; }
    const T& operator[](int i) const { return v_[pos(i)]; }
    static bool dentro(int i) { return i >= Desde && i <= Hasta; }
    void limpiar() {
        for (auto& x : v_) x = T{};
    }
    void liberar() { std::vector<T>().swap(v_); }
    bool liberada() const { return v_.empty(); }

private:
    std::size_t pos(int i) const {
        if (i < Desde || i > Hasta || v_.empty()) throw ErrorIndice(i, Desde, Hasta);
        return static_cast<std::size_t>(i - Desde);
    }
    std::vector<T> v_;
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
