// Saves one kind of file under a real file-size limit (RLIMIT_FSIZE), so that
// the write itself fails as on a full disk, and prints what the save reported
// (its reason too) and every message the operator was shown. Used by tst_GravacaoLimitada.
//
//   gravacao_limitada <tipo> <caminho> <limite em bytes> [tamanho]
//
// tipo: bytes (the atomic-save helper, `tamanho` bytes), ini, calibracao,
// registro (the "Valor final" save through its dialogs), adicionais,
// diagnostico.
#include "DialogosRoteiro.h"
#include "calibration/ArquivoCalibracao.h"
#include "common/ArquivoAtomico.h"
#include "common/Ini.h"
#include "link/Diagnostico.h"
#include "reports/DadosAdicionais.h"
#include "reports/ValoresIniciaisFinais.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <csignal>
#include <sys/resource.h>

namespace {

bool LimitaTamanho(rlim_t limite)
{
    // Past the limit the kernel sends SIGXFSZ, which would kill the process;
    // ignored, the write fails with EFBIG as a full disk fails with ENOSPC.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit r{limite, limite};
    return setrlimit(RLIMIT_FSIZE, &r) == 0;
}

TRegistroCalibra Calibracao()
{
    TRegistroCalibra r;
    r.PesoRotor = QStringLiteral("12,5");
    r.Obs = QString(400, u'x');
    for (int i = 0; i < 8; ++i)
        r.Campos[i] = {QStringLiteral("Título %1").arg(i + 1),
                       QStringLiteral("Conteúdo %1").arg(i + 1)};
    return r;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream saida(stdout);
    if (args.size() < 4) {
        saida << "uso: gravacao_limitada tipo caminho limite [tamanho]\n";
        return 2;
    }
    const QString tipo = args[1];
    const QString caminho = args[2];
    if (!LimitaTamanho(args[3].toULongLong())) {
        saida << "setrlimit falhou\n";
        return 2;
    }

    TDialogosRoteiro dialogos;
    bool salvou = false;
    QString erro;
    if (tipo == QLatin1String("bytes")) {
        salvou = GravaArquivoAtomico(caminho, QByteArray(args.value(4).toInt(), 'x'), &erro);
    } else if (tipo == QLatin1String("ini")) {
        TIniFile ini = TIniFile::Carrega(caminho);
        for (int i = 0; i < 100; ++i)
            ini.GravaInteiro(QStringLiteral("Configuração"), QStringLiteral("Chave%1").arg(i), i);
        salvou = ini.Salva(caminho, &erro);
    } else if (tipo == QLatin1String("calibracao")) {
        salvou = SalvaArquivoCalibracao(caminho, Calibracao(), &erro);
    } else if (tipo == QLatin1String("registro")) {
        dialogos.Arquivos << caminho;
        const TResultadoValorFinal r = ValorFinal(dialogos, nullptr, QFileInfo(caminho).path(),
                                                  TDadosBalanceamento(), TCasasResultado::Quatro);
        salvou = r.Desfecho == TDesfechoValorFinal::Gravado;
    } else if (tipo == QLatin1String("adicionais")) {
        dialogos.Arquivos << caminho;
        TDadosAdicionais dados;
        for (int i = 0; i < 50; ++i)
            dados.Campos.append(
                {QStringLiteral("Campo %1").arg(i), QStringLiteral("texto %1").arg(i)});
        salvou = EscolheESalvaDadosAdicionais(dialogos, nullptr, QFileInfo(caminho).path(), dados);
    } else if (tipo == QLatin1String("diagnostico")) {
        TDiagnostico diagnostico;
        for (int i = 0; i < 50; ++i)
            diagnostico.Adiciona(QStringLiteral("E%1 (RPM)").arg(1400 + i), TDiagnostico::CorRpm);
        salvou = diagnostico.Salva(caminho, &erro);
    } else {
        saida << "tipo desconhecido\n";
        return 2;
    }

    saida << (salvou ? "salvou" : "falhou") << '\n';
    if (!erro.isEmpty())
        saida << "erro: " << erro << '\n';
    for (const TDialogosRoteiro::Pedido &p : dialogos.Pedidos) {
        if (!p.Texto.isEmpty())
            saida << "mensagem: " << p.Titulo << ": " << QString(p.Texto).replace(u'\r', u' ')
                  << '\n';
    }
    return 0;
}
