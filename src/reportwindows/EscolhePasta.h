#pragma once

#include <QString>
#include <QWidget>

class IDialogos;
class QLineEdit;
class QToolButton;

// A folder chooser: the folder's path, typed or picked with the browse
// button ("Selecione o diretório"). `PastaMudou` fires when the operator
// picks a folder with the browse button (even the same one) or confirms a
// changed typed path, not when the program sets it.
class TEscolhePasta : public QWidget
{
    Q_OBJECT

public:
    TEscolhePasta(const QString &nome, IDialogos &dialogos, QWidget *parent = nullptr);

    QString Pasta() const;
    void DefinePasta(const QString &pasta);
    // The path field, for a label's buddy.
    QLineEdit *Campo() const { return FCampo; }

signals:
    void PastaMudou(const QString &pasta);

private:
    void Procura();
    void Confirma();

    IDialogos &FDialogos;
    QLineEdit *FCampo = nullptr;
    QToolButton *FProcura = nullptr;
    QString FConfirmada;
};

inline const QString kTituloEscolhePasta = QStringLiteral("Selecione o diretório");
