#include "options/uOpcoes.h"

#include "common/Configuracao.h"
#include "common/Ini.h"
#include "common/NomeControle.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

TFormOpcoes::TFormOpcoes(const QString &caminhoIni, TConfigOpcoes &config, QWidget *parent)
    : QWidget(parent, Qt::Tool), FConfig(config)
{
    NomeiaControle(this, QStringLiteral("FormOpcoes"), QStringLiteral("Opções"));
    setWindowTitle(QStringLiteral("Opções"));

    FPaginas = new QTabWidget(this);
    NomeiaControle(FPaginas, QStringLiteral("PageControlOpcoes"));
    FPaginas->setMovable(true);
    const QStringList abas = {
        QStringLiteral("Vectômetros"),   QStringLiteral("Indicador de qualidade"),
        QStringLiteral("Resultado"),     QStringLiteral("Porta Comunicação"),
        QStringLiteral("Painel Residual"), QStringLiteral("Painel Divisor"),
        QStringLiteral("Diversos"),      QStringLiteral("Porta de Saída Auxiliar"),
    };
    for (const QString &aba : abas)
        FPaginas->addTab(new QWidget(FPaginas), aba);
    FPaginas->setCurrentIndex(abas.indexOf(QStringLiteral("Diversos")));

    FStatus = new QLabel(this);
    NomeiaControle(FStatus, QStringLiteral("StatusPaneOpcoes"));
    FStatus->setFrameShape(QFrame::StyledPanel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FPaginas);
    layout->addWidget(FStatus);
    resize(520, 380);

    LeConfigOpcoes(TIniFile::Carrega(caminhoIni), FConfig);
}

void TFormOpcoes::closeEvent(QCloseEvent *evento)
{
    evento->ignore();
    hide();
    Q_EMIT Fechou();
}
