// Renders the main window in the middle of real balancing jobs into PNG
// files, to check the look without an interface: a two-plane and a
// one-plane job, with results in grams and in g·mm, and a two-plane job
// after an incoherent vector, each at 800 × 600, at the
// design size 1003 × 601, at 1300 × 900, at 1920 × 1080 and maximised;
// a two-plane job removing material (the holes to drill);
// and the report window with the first job's report prepared and the
// designer on a wizard's template, at 1003 × 601 and 1920 × 1080.
// The texts are the program's own: a calibration is finished and a vector
// typed by hand, as an operator would.
//
//   capturas <pasta de saída>
#include "app/Main.h"

#include "CalibracaoExemplo.h"
#include "app/Aplicacao.h"
#include "app/VistaPrincipal.h"
#include "calibrationwindow/uCalibra.h"
#include "common/Dialogos.h"
#include "controls/NumIO.h"
#include "controls/Vectormeter.h"
#include "link/FonteSemDispositivos.h"
#include "options/PaginaPortaComunicacao.h"
#include "options/uOpcoes.h"
#include "reportengine/FormatoFr3.h"
#include "reportengine/ModeloPadrao.h"
#include "reportengine/ModeloWizard.h"
#include "reports/RespostasWizard.h"
#include "reportwindows/CenaDesenho.h"
#include "reportwindows/PreviewRelatorio.h"
#include "reportwindows/uRelatorio.h"
#include "reportwindows/uReport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QToolButton>
#include <utility>

namespace {

// Answers every question as an operator going on with the job would, and
// tells on the console what was asked, so an unexpected message is seen.
class TDialogosCaptura : public IDialogos
{
public:
    TRespostaMensagem Mensagem(QWidget *, const QString &texto, const QString &titulo,
                               TIconeMensagem, TBotoesMensagem botoes) override
    {
        QTextStream(stderr) << titulo << ": " << texto << '\n';
        return botoes == TBotoesMensagem::SimNao ? TRespostaMensagem::Sim : TRespostaMensagem::Ok;
    }
    std::optional<QString> EntradaTexto(QWidget *, const QString &, const QString &,
                                        const QString &inicial) override
    {
        return inicial;
    }
    QString AbrirArquivo(QWidget *, const QString &, const QString &, const QString &) override
    {
        return {};
    }
    QString SalvarArquivo(QWidget *, const QString &, const QString &, const QString &) override
    {
        return std::exchange(ProximoArquivo, QString());
    }
    QString ProximoArquivo; // the answer of the next save dialog, once
};

struct Cenario
{
    const char *Nome;
    bool DoisPlanos;
    int Unidade; // "Valores em:": 0 gramas, 1 ISO G, 2 g.mm
    bool Miligramas;
    const char *PesoRotor; // kg: a heavy rotor gives the widest limits
    bool Incoerente;       // then an absurd vector: no plane has a valid result
    bool Remover = false;  // material removed: the holes to drill under each result
};

void Preenche(TfrmCalibra &c, const Cenario &cenario)
{
    PreencheCalibracaoExemplo(c, cenario.PesoRotor, cenario.Miligramas, cenario.DoisPlanos);
}

// A control of a window, found by its control name as an operator finds it by its caption.
template <typename T> T *Controle(const QWidget &janela, const char *nome, int indice = -1)
{
    const QString texto = QLatin1StringView(nome);
    T *controle = janela.findChild<T *>(indice < 0 ? texto : texto.arg(indice));
    if (!controle)
        qFatal("controle %s não encontrado", nome);
    return controle;
}

// A finished calibration, then a better rotor typed by hand: the ghost keeps
// the first result beside the new one; plane 1 splits its mass.
void PreparaTrabalho(TAplicacao &app, const Cenario &cenario)
{
    TfrmMain &main = app.Principal();
    TFormOpcoes &opcoes = app.Opcoes();
    Controle<QCheckBox>(opcoes, "ChckbxGost")->setChecked(true);
    Controle<QRadioButton>(opcoes, "RadioGroupResultadoItem%1", static_cast<int>(cenario.Unidade))
        ->click();
    // Typing the vectors by hand also shows the fields for it on both planes.
    Controle<QCheckBox>(app.PaginaPorta(), "CheckBoxManual")->setChecked(true);
    Preenche(app.Calibra(), cenario);
    app.Calibra().FimCalibraClick();
    app.Vista().RefinaManual(3.0f, 40.0f, 1.5f, 210.0f);
    if (cenario.Incoerente)
        app.Vista().RefinaManual(3e37f, 40.0f, 1.5f, 210.0f);
    // As the operator clicks them.
    Controle<QToolButton>(main.Vectormeter(1), "MassDivider")->click();
    if (cenario.Remover) {
        Controle<QToolButton>(main.Vectormeter(1), "InvertAngle")->click();
        Controle<QToolButton>(main.Vectormeter(2), "InvertAngle")->click();
    }
    main.MostraRotacao(QStringLiteral("3000 RPM"));
    main.MostraEstabilizacao(QStringLiteral(" Estabilização OK"));
    main.MostraMedia(QStringLiteral("Media 2/2"));
}

// A report preview is drawn away from the window, after a resize has
// settled: wait for it, or the picture shows "Preparando…".
void EsperaPreview(const QWidget &janela)
{
    const TPreviewRelatorio *preview = janela.findChild<TPreviewRelatorio *>();
    if (!preview)
        return;
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < 300 || (preview->Preparando() && relogio.elapsed() < 30000)) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

void Salva(QWidget &janela, const QString &caminho)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EsperaPreview(janela);
    if (!janela.grab().save(caminho))
        QTextStream(stderr) << "não foi possível gravar " << caminho << '\n';
    QTextStream(stdout) << caminho << '\n';
}

// The window at each size, as "<prefixo>-<largura>x<altura>.png".
void SalvaNosTamanhos(QWidget &janela, const QString &prefixo, const QList<QSize> &tamanhos)
{
    for (const QSize &tamanho : tamanhos) {
        janela.showNormal();
        janela.resize(tamanho);
        Salva(
            janela,
            QStringLiteral("%1-%2x%3.png").arg(prefixo).arg(tamanho.width()).arg(tamanho.height()));
    }
}

// "Valor final" into the data folder, then the report window with the
// built-in template, the new record and two additional fields.
void CapturaRelatorio(TAplicacao &app, TDialogosCaptura &dialogos, const QString &pasta,
                      const QString &saida)
{
    const QString dados = pasta + QStringLiteral("/Arquivos de Balanceamento");
    QDir().mkpath(dados);
    const QString modelo = dados + QStringLiteral("/Relatório de Balanceamento.fr3");
    QFile arquivo(modelo);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(BytesModeloPadrao()) < 0)
        qFatal("não foi possível gravar o modelo");
    arquivo.close();
    dialogos.ProximoArquivo = dados + QStringLiteral("/Rotor 42.BalDados");
    Controle<QToolButton>(app.Principal(), "tlbtnValorFinal")->click();

    TFrmRelatorio &relatorio = app.Relatorio();
    relatorio.show();
    relatorio.SelecionaModeloRelatorio(modelo);
    Controle<QTableWidget>(relatorio, "lstvwDados")->selectRow(0);
    const std::pair<const char *, const char *> campos[] = {{"Cliente", "Usina Piloto"},
                                                            {"Operador", "J. Silva"}};
    for (QLabel *rotulo : relatorio.findChildren<QLabel *>())
        for (const auto &[nome, texto] : campos)
            if (rotulo->text() == QString::fromUtf8(nome))
                qobject_cast<QLineEdit *>(rotulo->buddy())->setText(QString::fromUtf8(texto));
    Controle<QToolButton>(relatorio, "TlbtnReDo")->click();
    SalvaNosTamanhos(relatorio, saida + QStringLiteral("/relatorio"),
                     {QSize(1003, 601), QSize(1920, 1080)});
}

// The designer on a fresh template of the wizard (logo, drawing, three
// fields, masses and grades of two planes) with a field selected.
void CapturaDesenho(TAplicacao &app, const QString &pasta, const QString &saida)
{
    TRespostasWizard respostas;
    const auto figura = [&pasta](const char *nome, QColor cor, QSize tamanho) {
        QImage imagem(tamanho, QImage::Format_RGB32);
        imagem.fill(cor);
        for (int y = 0; y < tamanho.height(); y += 8)
            for (int x = (y / 8 % 2) * 8; x < tamanho.width(); x += 16)
                imagem.setPixelColor(x, y, Qt::white);
        const QString caminho = pasta + u'/' + QString::fromLatin1(nome);
        imagem.save(caminho);
        return caminho;
    };
    respostas.Logotipo = figura("logo.png", QColor(0, 90, 160), QSize(240, 80));
    respostas.Desenho = figura("desenho.png", QColor(200, 200, 200), QSize(300, 200));
    respostas.Campos = {QStringLiteral("Cliente"), QStringLiteral("Peça"),
                        QStringLiteral("Operador")};
    respostas.MostrarGramas = respostas.MostrarISOG = respostas.PesoRotor = true;
    const QString modelo = pasta + QStringLiteral("/Modelo da usina.fr3");
    if (!SalvaModelo(modelo, CreateFields(respostas)))
        qFatal("não foi possível gravar o modelo do designer");
    TfrmReport &designer = app.Designer();
    designer.AbreModelo(modelo);
    const QList<TObjetoRelatorio> &objetos =
        designer.Modelo().Paginas.at(designer.PaginaAtual()).Objetos;
    for (int i = 0; i < objetos.size(); ++i)
        if (objetos[i].Nome == QStringLiteral("ValorCliente"))
            designer.Cena().Seleciona({i});
    SalvaNosTamanhos(designer, saida + QStringLiteral("/designer"),
                     {QSize(1003, 601), QSize(1920, 1080)});
    if (qEnvironmentVariableIsSet("MV_CAPTURA_ESPERA")) {
        designer.resize(1300, 900);
        QApplication::exec(); // left open to be looked at (under Xvfb)
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString saida = QCoreApplication::arguments().value(1, QStringLiteral("."));
    QDir().mkpath(saida);

    const Cenario cenarios[] = {
        {"dois-planos-g", true, 0, false, "100", false},
        {"dois-planos-gmm", true, 2, false, "1000", false},
        {"um-plano-g", false, 0, false, "100", false},
        {"um-plano-mgmm", false, 2, true, "1000", false},
        {"dois-planos-incoerente", true, 0, false, "100", true},
        {"dois-planos-furacao", true, 0, false, "100", false, true},
    };
    const QList<QSize> tamanhos = {QSize(800, 600), QSize(1003, 601), QSize(1300, 900),
                                   QSize(1920, 1080)};

    for (const Cenario &cenario : cenarios) {
        QTemporaryDir pasta;
        TDialogosCaptura dialogos;
        TFonteSemDispositivos dispositivos;
        TAplicacao aplicacao(pasta.filePath(QStringLiteral("MV330.ini")), pasta.path(), dialogos,
                             pasta.filePath(QStringLiteral("portas")), dispositivos);
        TfrmMain &main = aplicacao.Principal();
        main.show();
        PreparaTrabalho(aplicacao, cenario);
        const QString prefixo =
            saida + QStringLiteral("/principal-") + QString::fromLatin1(cenario.Nome);
        SalvaNosTamanhos(main, prefixo, tamanhos);
        main.showMaximized();
        Salva(main, prefixo + QStringLiteral("-maximizada.png"));
        if (&cenario == &cenarios[0]) {
            CapturaRelatorio(aplicacao, dialogos, pasta.path(), saida);
            CapturaDesenho(aplicacao, pasta.path(), saida);
        }
    }
    return 0;
}
