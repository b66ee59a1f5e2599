#pragma once

#include <QString>

class IDialogos;
class QWidget;

// The save dialog of the record files, as a dialog with a default extension
// behaves: the extension is added to a name typed without it, and since the
// dialog asked about the name as typed, replacing an existing file of the
// completed name is asked here. Empty when the operator cancels or declines.
QString EscolheArquivoParaSalvar(IDialogos &dialogos, QWidget *dono, const QString &caminhoInicial,
                                 const QString &filtro, const QString &extensao);

// Tells the operator that `caminho` could not be written, and why.
void AvisaFalhaGravacao(IDialogos &dialogos, QWidget *dono, const QString &caminho,
                        const QString &erro);

inline const QString kTituloSalvarComo = QStringLiteral("Salvar como");
inline const QString kTituloAbrir = QStringLiteral("Abrir");
