#include "reportengine/ExportacaoLinhaComando.h"

#include "common/ArquivoTexto.h"
#include "reportengine/ExportaPdf.h"
#include "reportengine/Figura.h"
#include "reportengine/FormatoFr3.h"
#include "reportengine/ModeloPadrao.h"
#include "reportengine/PreencheVariaveis.h"
#include "reportengine/PreparacaoRelatorio.h"
#include "reports/ArquivoDados.h"
#include "reports/RelatorioVariaveis.h"
#include "reports/TextoIni.h"
#include "reports/VereditoRegistro.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace {

const QStringList kOpcoes = {QStringLiteral("--relatorio"), QStringLiteral("--dados"),
                             QStringLiteral("--campo"),     QStringLiteral("--figura"),
                             QStringLiteral("--pdf"),       QStringLiteral("--quatro-casas")};

struct TPedido
{
    QString Modelo, Dados, Figura, Pdf;
    QList<QPair<QString, QString>> Campos;
    // As the option "Resultado com 4 casas decimais", which only the
    // running program knows.
    bool QuatroCasas = false;
};

// The option an argument names: "--dados" of "--dados=x.BalDados" too.
QString NomeDaOpcao(const QString &argumento)
{
    return argumento.section(u'=', 0, 0);
}

// "--dados=x.BalDados" is "--dados" "x.BalDados", as most programs take it.
QStringList SeparaIgual(const QStringList &argumentos)
{
    QStringList separados;
    for (const QString &a : argumentos) {
        const QString nome = NomeDaOpcao(a);
        if (nome != a && kOpcoes.contains(nome) && nome != u"--quatro-casas")
            separados << nome << a.mid(nome.size() + 1);
        else
            separados << a;
    }
    return separados;
}

QString LePedido(const QStringList &todos, TPedido &pedido)
{
    const QStringList argumentos = SeparaIgual(todos);
    for (int i = 0; i < argumentos.size(); ++i) {
        const QString &opcao = argumentos[i];
        if (!kOpcoes.contains(opcao))
            return QStringLiteral("opção desconhecida: %1").arg(opcao);
        if (opcao == u"--quatro-casas") {
            pedido.QuatroCasas = true;
            continue;
        }
        // "--dados --pdf x.pdf": the value is missing, not "x.pdf" unknown.
        if (i + 1 >= argumentos.size() || kOpcoes.contains(argumentos[i + 1]))
            return QStringLiteral("falta o valor de %1").arg(opcao);
        const QString valor = argumentos[++i];
        if (opcao == u"--campo") {
            const qsizetype igual = valor.indexOf(u'=');
            if (igual < 0)
                return QStringLiteral("--campo pede Nome=Valor: %1").arg(valor);
            pedido.Campos.append({valor.left(igual), valor.mid(igual + 1)});
            continue;
        }
        QString &destino = opcao == u"--relatorio" ? pedido.Modelo
                           : opcao == u"--dados"   ? pedido.Dados
                           : opcao == u"--figura"  ? pedido.Figura
                                                   : pedido.Pdf;
        if (!destino.isEmpty())
            return QStringLiteral("%1 dada mais de uma vez").arg(opcao);
        destino = valor;
    }
    if (pedido.Dados.isEmpty())
        return QStringLiteral("falta --dados TRABALHO.BalDados");
    if (pedido.Pdf.isEmpty())
        return QStringLiteral("falta --pdf SAIDA.pdf");
    return {};
}

// Whether two names reach one file: through symbolic links (the canonical
// paths) and through hard links (device and inode, or the file index on
// Windows).
bool MesmoArquivo(const QString &a, const QString &b)
{
    const QFileInfo infoA(a), infoB(b);
    if (!infoA.exists() || !infoB.exists())
        return false;
    if (infoA.canonicalFilePath() == infoB.canonicalFilePath())
        return true;
    std::error_code erro;
    return std::filesystem::equivalent(infoA.filesystemFilePath(), infoB.filesystemFilePath(),
                                       erro);
}

// The output must never be one of the inputs: checked before anything is
// read or written, so a slip in the command line costs no record.
QString SaidaSobreEntrada(const TPedido &pedido)
{
    const QPair<QString, QString> entradas[] = {{QStringLiteral("--dados"), pedido.Dados},
                                                {QStringLiteral("--relatorio"), pedido.Modelo},
                                                {QStringLiteral("--figura"), pedido.Figura}};
    for (const auto &[opcao, caminho] : entradas) {
        if (!caminho.isEmpty() && MesmoArquivo(caminho, pedido.Pdf))
            return QStringLiteral("--pdf \"%1\" é o mesmo arquivo que %2 \"%3\"; nada foi gravado")
                .arg(pedido.Pdf, opcao, caminho);
    }
    return {};
}

} // namespace

bool PedeExportacaoPdf(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (kOpcoes.contains(NomeDaOpcao(QString::fromLocal8Bit(argv[i]))))
            return true;
    }
    return false;
}

std::optional<int> AtendeAjuda(int argc, char **argv, const char *versao)
{
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == u"--version" || a == u"--versao") {
            std::fprintf(stdout, "Balanceador de 1 e 2 planos %s\n", versao);
            return 0;
        }
        if (a == u"--help" || a == u"-h" || a == u"--ajuda" || a == u"/?") {
            std::fputs(
                QStringLiteral(
                    "Uso:\n"
                    "  Balanceador [ARQUIVO.CalBal] [ARQUIVO.BalDados]\n"
                    "      abre o programa (com a calibração; o registro no relatório)\n"
                    "  Balanceador [--relatorio MODELO.fr3] --dados TRABALHO.BalDados\n"
                    "              [--campo Nome=Valor ...] [--figura FOTO] [--quatro-casas]\n"
                    "              --pdf SAIDA.pdf\n"
                    "      grava o relatório do registro em PDF, sem abrir janelas\n"
                    "      (sem --relatorio: o modelo embutido)\n"
                    "  Balanceador --help | --version\n")
                    .toLocal8Bit()
                    .constData(),
                stdout);
            return 0;
        }
    }
    return std::nullopt;
}

QString ExportaPdfArgumentos(const QStringList &argumentos, QStringList *avisos)
{
    TPedido pedido;
    if (QString erro = LePedido(argumentos, pedido); !erro.isEmpty())
        return erro;
    if (QString erro = SaidaSobreEntrada(pedido); !erro.isEmpty())
        return erro;

    TModeloRelatorio modelo;
    if (pedido.Modelo.isEmpty()) {
        modelo = ModeloPadrao();
    } else {
        TLeituraModelo leitura = CarregaModelo(pedido.Modelo);
        if (!leitura.Ok())
            return leitura.Erro;
        if (avisos)
            *avisos += leitura.Avisos;
        modelo = std::move(leitura.Modelo);
    }

    TRelatorio relatorio;
    QString erro;
    QStringList invalidos;
    if (!CarregaDados(pedido.Dados, relatorio, &erro, &invalidos))
        return erro;
    if (!invalidos.isEmpty())
        return MensagemValoresInvalidos(invalidos);
    // The template's additional fields, filled from --campo by caption.
    QList<TCampoAdicional> campos;
    for (const QString &nome : modelo.NomesCategoria(QStringLiteral("Dados Adicionais")))
        campos.append({nome, QString()});
    for (const auto &campo : pedido.Campos) {
        const QString &nome = campo.first;
        auto it = std::find_if(campos.begin(), campos.end(),
                               [&](const TCampoAdicional &c) { return c.Nome == nome; });
        if (it == campos.end())
            return QStringLiteral("o modelo não tem o campo \"%1\"").arg(nome);
        it->Texto = campo.second;
    }
    PreencheVariaveis(modelo,
                      VariaveisRelatorio(relatorio, campos,
                                         pedido.QuatroCasas ? TCasasResultado::Quatro
                                                            : TCasasResultado::FormataValor));

    if (!pedido.Figura.isEmpty()) {
        const TArquivoFigura figura = LeArquivoFigura(pedido.Figura);
        if (!figura.Erro.isEmpty())
            return figura.Erro == kFormatoFiguraNaoSuportado
                       ? QStringLiteral("%1: %2").arg(kFormatoFiguraNaoSuportado, pedido.Figura)
                       : figura.Erro;
    }
    QStringList desenho;
    const bool ok = ExportaPdf(modelo, pedido.Figura, pedido.Pdf, &erro, &desenho);
    if (avisos)
        *avisos += desenho;
    // What printed as "—" or without a verdict, and why: the customer's
    // reader should know. Only about a PDF that was written.
    if (ok && avisos)
        *avisos += AvisosRegistro(relatorio);
    if (!ok)
        return QStringLiteral("não foi possível gravar \"%1\": %2").arg(pedido.Pdf, erro);
    return {};
}

namespace {

// Qt's own notes (a missing runtime folder, font fallbacks) are not the
// operator's business here: the output says only what we say.
void SoErrosFatais(QtMsgType tipo, const QMessageLogContext &, const QString &mensagem)
{
    if (tipo == QtFatalMsg)
        std::fprintf(stderr, "%s\n", mensagem.toLocal8Bit().constData());
}

} // namespace

int ExecutaExportacaoPdf(int argc, char **argv)
{
    qInstallMessageHandler(SoErrosFatais);
    // No display is needed nor wanted: the platform is chosen here, ahead of
    // whatever the environment says, before the application object exists.
    // Windows keeps its own, which needs no display and shows nothing unasked:
    // its offscreen platform has no fonts, and every letter would be a box.
    std::vector<char *> argumentos(argv, argv + argc);
    char plataforma[] = "-platform";
#ifdef Q_OS_WIN
    QByteArray semTela(PlataformaWindows);
#else
    QByteArray semTela("offscreen");
#endif
    argumentos.push_back(plataforma);
    argumentos.push_back(semTela.data());
    int total = int(argumentos.size());
    QGuiApplication app(total, argumentos.data());

    // The application's list has the platform options taken out, and on
    // Windows it keeps names the 8-bit code page cannot spell.
    QStringList avisos;
    QString erro;
    // Time budget (PreparacaoRelatorio.h): past it, one "Erro:" line and the
    // process ends, since the drawing thread cannot be stopped half way.
    const auto prazo = PrazoRelatorio();
    TSaidaErroSilenciada silencio; // the image libraries' own lines
    const bool noPrazo = ExecutaNoPrazo(
        [&] { erro = ExportaPdfArgumentos(QCoreApplication::arguments().mid(1), &avisos); }, prazo);
    silencio.Restaura();
    if (!noPrazo) {
        std::fprintf(stderr, "Erro: %s\n",
                     UmaLinha(MensagemPrazoEsgotado(prazo)).toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    for (const QString &aviso : avisos)
        std::fprintf(stderr, "Aviso: %s\n", UmaLinha(aviso).toLocal8Bit().constData());
    if (!erro.isEmpty()) {
        std::fprintf(stderr, "Erro: %s\n", UmaLinha(erro).toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
