// A rich-text memo over QTextEdit with the operations the program's text views
// use: lines added one by one, the selection as a start and a length, the colour
// and style of a range of characters, and a search that ignores letter case and
// also finds the text inside longer words. Positions count characters from 0;
// the lines are separated by one character each.
#pragma once

#include <QColor>
#include <QStringList>
#include <QTextEdit>

class MemoRico : public QTextEdit {
    Q_OBJECT

public:
    // The colour and style of characters.
    struct Atributos {
        QColor color;
        bool negrita = false;
        bool cursiva = false;
        bool subrayada = false;
        bool operator==(const Atributos&) const = default;
    };

    explicit MemoRico(QWidget* padre = nullptr);

    void AnadirLinea(const QString& linea);
    void AnadirLineas(const QStringList& lineas);
    void Limpiar();
    QStringList Lineas() const;
    int Longitud() const;  // characters, the separators counted

    int InicioSeleccion() const;
    int LongitudSeleccion() const;
    // Out-of-range values are brought into the text.
    void PonerSeleccion(int inicio, int longitud = 0);

    // The attributes of the character at a position (at the end: of the last one).
    Atributos AtributosEn(int posicion) const;
    // The attributes of the characters inicio .. inicio + longitud - 1 (cut to the text).
    void PonerAtributos(int inicio, int longitud, const Atributos& a);

    // The first place at or after `desde` where `texto` stands, letter case ignored,
    // also inside a longer word; -1 when there is none or the text is empty.
    int Buscar(const QString& texto, int desde = 0) const;

private:
    int Acotar(int posicion) const;
    bool vacio() const;

    bool hayLineas_ = false;  // an empty document holds one empty line once one was added
};
