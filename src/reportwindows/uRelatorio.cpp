#include "reportwindows/uRelatorio.h"

#include "common/Configuracao.h"
#include "common/Dialogos.h"
#include "common/Ini.h"
#include "ui/NomeControle.h"

#include <QCloseEvent>
#include <QDir>

TFrmRelatorio::TFrmRelatorio(const QString &caminhoIni, const QString &pastaDocumentos,
                             TConfigRelatorio &config, IDialogos &dialogos, QWidget *parent)
    : QWidget(parent, Qt::Window), FConfig(config)
{
    NomeiaControle(this, QStringLiteral("FrmRelatorio"), QStringLiteral("Relatório"));
    setWindowTitle(QStringLiteral("Relatório"));
    resize(900, 600);

    const TIniFile ini = TIniFile::Carrega(caminhoIni);
    const bool precisaDocumentos =
        !ini.TemChave(QStringLiteral("Opcoes"), QStringLiteral("DirRel")) ||
        !ini.TemChave(QStringLiteral("Opcoes"), QStringLiteral("DirDados"));
    QString pastaPadrao;
    if (!pastaDocumentos.isEmpty())
        pastaPadrao = QDir::toNativeSeparators(pastaDocumentos +
                                               QStringLiteral("/Arquivos de Balanceamento"));
    else if (precisaDocumentos)
        dialogos.Mensagem(nullptr, QStringLiteral("Não foi possível encontrar a pasta Documentos."),
                          QStringLiteral("Atenção"), TIconeMensagem::Erro);
    LeConfigRelatorio(ini, FConfig, pastaPadrao);
}

void TFrmRelatorio::closeEvent(QCloseEvent *evento)
{
    evento->ignore();
    hide();
}
