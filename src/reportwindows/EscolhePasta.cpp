/*
 * Pairs a path field with a browse button and announces a folder change through PastaMudou only
 * when the operator acts. FConfirmada holds the last path already announced or set by the program.
 * A typed edit is compared with it on editingFinished, while a browse pick always replaces it and
 * emits.
 */
#include "reportwindows/EscolhePasta.h"

#include "common/Dialogos.h"
#include "ui/NomeControle.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

TEscolhePasta::TEscolhePasta(const QString &nome, IDialogos &dialogos, QWidget *parent)
    : QWidget(parent), FDialogos(dialogos)
{
    setObjectName(nome);
    auto *linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(2);
    FCampo = new QLineEdit(this);
    FCampo->setObjectName(nome + QStringLiteral("Caminho"));
    FProcura = new QToolButton(this);
    NomeiaControle(FProcura, nome + QStringLiteral("Procura"), kTituloEscolhePasta);
    FProcura->setText(QStringLiteral("..."));
    FProcura->setToolTip(kTituloEscolhePasta);
    linha->addWidget(FCampo, 1);
    linha->addWidget(FProcura);
    setFocusProxy(FCampo);
    connect(FProcura, &QToolButton::clicked, this, &TEscolhePasta::Procura);
    connect(FCampo, &QLineEdit::editingFinished, this, &TEscolhePasta::Confirma);
    // The field is narrow and shows the folder's end: the whole path as its hint.
    connect(FCampo, &QLineEdit::textChanged, FCampo, &QLineEdit::setToolTip);
}

QString TEscolhePasta::Pasta() const
{
    return FCampo->text();
}

void TEscolhePasta::DefinePasta(const QString &pasta)
{
    FCampo->setText(pasta);
    // Setting FConfirmada here means a later editingFinished with this unchanged text emits
    // nothing, so a path set by the program never fires PastaMudou.
    FConfirmada = pasta;
}

void TEscolhePasta::Procura()
{
    const QString escolhida = FDialogos.EscolherPasta(window(), kTituloEscolhePasta, Pasta());
    if (escolhida.isEmpty())
        return;
    // A folder picked again is read again: the operator browsing expects
    // the list as the folder is now.
    FCampo->setText(QDir::toNativeSeparators(escolhida));
    FConfirmada = FCampo->text();
    emit PastaMudou(FConfirmada);
}

void TEscolhePasta::Confirma()
{
    // Pressing Enter or leaving the field with the text last confirmed stays silent; typing a path
    // and then restoring the old one emits nothing.
    if (FCampo->text() == FConfirmada)
        return;
    FConfirmada = FCampo->text();
    emit PastaMudou(FConfirmada);
}
