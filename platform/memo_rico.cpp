#include "platform/memo_rico.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

MemoRico::MemoRico(QWidget* padre) : QTextEdit(padre) {
    setAcceptRichText(false);
    // Emptied by any means (clear, an empty text): no lines any more.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (document()->isEmpty() && document()->blockCount() == 1) hayLineas_ = false;
    });
}

bool MemoRico::vacio() const { return !hayLineas_ && document()->isEmpty() && document()->blockCount() == 1; }

void MemoRico::AnadirLinea(const QString& linea) {
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    // The first line goes into the empty document's own block.
    if (!vacio()) c.insertBlock();
    c.insertText(linea);
    hayLineas_ = true;
}

void MemoRico::AnadirLineas(const QStringList& lineas) {
    for (const QString& l : lineas) AnadirLinea(l);
}

void MemoRico::Limpiar() {
    clear();
    setCurrentCharFormat(QTextCharFormat());
    hayLineas_ = false;
}

QStringList MemoRico::Lineas() const {
    QStringList lineas;
    if (vacio()) return lineas;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) lineas << b.text();
    return lineas;
}

int MemoRico::Longitud() const { return std::max(0, document()->characterCount() - 1); }

int MemoRico::Acotar(int posicion) const { return std::clamp(posicion, 0, Longitud()); }

int MemoRico::InicioSeleccion() const { return textCursor().selectionStart(); }

int MemoRico::LongitudSeleccion() const {
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void MemoRico::PonerSeleccion(int inicio, int longitud) {
    QTextCursor c(document());
    const int desde = Acotar(inicio);
    c.setPosition(desde);
    c.setPosition(Acotar(desde + std::max(0, longitud)), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

MemoRico::Atributos MemoRico::AtributosEn(int posicion) const {
    QTextCursor c(document());
    // A cursor reports the format of the character before it.
    c.setPosition(std::min(Acotar(posicion) + 1, Longitud()));
    const QTextCharFormat f = c.charFormat();
    Atributos a;
    a.color = f.foreground().style() == Qt::NoBrush ? palette().color(QPalette::Text) : f.foreground().color();
    a.negrita = f.fontWeight() >= QFont::Bold;
    a.cursiva = f.fontItalic();
    a.subrayada = f.fontUnderline();
    return a;
}

void MemoRico::PonerAtributos(int inicio, int longitud, const Atributos& a) {
    const int desde = Acotar(inicio);
    const int hasta = Acotar(desde + std::max(0, longitud));
    if (hasta <= desde) return;
    QTextCursor c(document());
    c.setPosition(desde);
    c.setPosition(hasta, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setForeground(a.color);
    f.setFontWeight(a.negrita ? QFont::Bold : QFont::Normal);
    f.setFontItalic(a.cursiva);
    f.setFontUnderline(a.subrayada);
    c.mergeCharFormat(f);
}

int MemoRico::Buscar(const QString& texto, int desde) const {
    if (texto.isEmpty() || desde > Longitud()) return -1;
    const QTextCursor hallado = document()->find(texto, Acotar(desde));
    return hallado.isNull() ? -1 : hallado.selectionStart();
}
