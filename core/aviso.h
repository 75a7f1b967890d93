// The notice dialog: the program's one modal window, a small Yes/No question
// that the other windows reuse (quit confirmations, the pupil's name ...).
//
// A caller writes the question into LabelNombre, optionally sets and shows
// LabelNombre2 or clears and shows EditNombre, calls ShowModal and reads the
// result (6 is Yes, anything else No) and, after Yes, EditNombre's text. The
// modal loop itself is the dialogs layer's (platform/dialogos.h): a test answers
// it without one. Closing the dialog hides the entry and the second line again,
// so the next caller starts from a plain question.
#pragma once

#include <QWidget>

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

class TForm4 : public QWidget {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);

    void FormCreate();

    // The buttons: each sets the result and closes the dialog.
    void ShadowSiClick();
    void ShadowNoClick();
    // The dialog closes: the entry and the second line are hidden.
    void FormClose();

    // Shows the dialog modally and gives its result: 6 for Yes, 2 otherwise.
    // While the program is terminating it returns 2 at once.
    int ShowModal();
    // The callers' usual questions: a plain question (entry and second line
    // hidden), and one with the name entry shown and emptied.
    int Preguntar(const QString& pregunta);
    int PreguntarNombre(const QString& pregunta);

    // The result of the last question (the dialog's "ModalResult" property).
    int ModalResult() const;
    void PonerModalResult(int resultado);

    QLabel* LabelNombre = nullptr;
    QLabel* LabelNombre2 = nullptr;
    QLineEdit* EditNombre = nullptr;
    QPushButton* ShadowSi = nullptr;
    QPushButton* ShadowNo = nullptr;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    // Ends the question with a result: the dialog is hidden, which ends the modal loop.
    void Terminar(int resultado);
};
