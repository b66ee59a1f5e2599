/*
 * Builds the about dialog as a vertical stack: a bold product title at one and a half times its
 * font's size, the build version, the maker and interface lines, then an OK button that accepts
 * the dialog. Each label is named through NomeiaControle and the button box by object name.
 */
#include "app/uSobre.h"

#include "ui/NomeControle.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

TfrmAbout::TfrmAbout(QWidget *parent) : QDialog(parent)
{
    NomeiaControle(this, QStringLiteral("frmAbout"), QStringLiteral("Sobre"));
    setWindowTitle(QStringLiteral("Sobre"));

    auto *produto = new QLabel(QStringLiteral("Balanceador de 1 e 2 planos"), this);
    NomeiaControle(produto, QStringLiteral("lblProduto"));
    QFont fonte = produto->font();
    // Scales the label's current point size, so a 9 pt default becomes 13.5 pt.
    fonte.setPointSizeF(fonte.pointSizeF() * 1.5);
    fonte.setBold(true);
    produto->setFont(fonte);

    // QStringLiteral takes only a string literal, so MV_VERSAO must be defined at build time as a
    // quoted string.
    auto *versao = new QLabel(QStringLiteral("Versão %1").arg(QStringLiteral(MV_VERSAO)), this);
    NomeiaControle(versao, QStringLiteral("lblVersao"));
    auto *fabricante = new QLabel(QStringLiteral("Veltrano"), this);
    NomeiaControle(fabricante, QStringLiteral("lblFabricante"));
    auto *interface = new QLabel(QStringLiteral("Para uso com a interface MV330"), this);
    NomeiaControle(interface, QStringLiteral("lblInterface"));

    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    botoes->setObjectName(QStringLiteral("btnOk"));
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(produto);
    layout->addWidget(versao);
    layout->addWidget(fabricante);
    layout->addWidget(interface);
    // The stretch keeps the OK button at the bottom when the dialog is taller than its contents.
    layout->addStretch();
    layout->addWidget(botoes);
    setMinimumWidth(360);
}
