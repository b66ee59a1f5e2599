// The calibration record of the window's fields, and its file commands.
#include "balance/FormataValor.h"
#include "calibration/ArquivoCalibracao.h"
#include "calibration/QualidadeCalibra.h"
#include "calibrationwindow/IPrincipalCalibra.h"
#include "calibrationwindow/uCalibra.h"
#include "common/ArquivoTexto.h"
#include "common/Dialogos.h"
#include "common/Pastas.h"
#include "job/Trabalho.h"
#include "options/uOpcoes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <cmath>

TRegistroCalibra TfrmCalibra::Registro() const
{
    TRegistroCalibra r;
    r.Iso = RadioButtonIso->isChecked();
    r.Gramas = RadioButtonGramas->isChecked();
    r.Gmm = RadioButtonGmm->isChecked();
    r.Mg = CheckBoxmg->isChecked();
    for (const TDescricaoCampo &d : CamposCalibra())
        r.*d.Membro = TextoDoCampo(d.Campo);

    r.Medias = FPrincipal.IndiceMedias();
    r.DoisPlanos = DoisPlanos();
    r.Mancal1 = Mancal() == 1;
    r.RPMRef = FPrincipal.RPMRef();

    r.Nome = lbledtCliente->text();
    r.Peca = lbledtPeca->text();
    r.Operador = lbledtOperador->text();
    r.Obs = mmObs->toPlainText();
    r.Figura = FFiguraRotor;
    for (int i = 0; i < 8; ++i)
        r.Campos[i] = {LabelCampo[i]->text(), EditCampo[i]->text()};

    r.UsarResidual = UsarResidual();
    r.Relatorio = FModeloRelatorio;
    r.Incertezas = FTrabalho.Calibracao().Incertezas;
    return r;
}

// The table's fields of one section of the file, in its order.
void TfrmCalibra::AplicaCampos(const TRegistroCalibra &r, TSecaoCalibra secao)
{
    for (const TDescricaoCampo &d : CamposCalibra()) {
        if (d.Secao == secao)
            DefineTextoDoCampo(d.Campo, r.*d.Membro);
    }
}

// Each value goes into its field at once, in the file's order, so every
// field's own change handling runs as if the operator had set it.
void TfrmCalibra::AplicaRegistro(const TRegistroCalibra &r)
{
    if (r.Iso)
        RadioButtonIso->setChecked(true);
    if (r.Gramas)
        RadioButtonGramas->setChecked(true);
    if (r.Gmm)
        RadioButtonGmm->setChecked(true);
    if (!r.Iso && !r.Gramas && !r.Gmm)
        RadioButtonIso->setChecked(true);
    // Before the masses: they arrive in the unit they were saved in.
    CheckBoxmg->setChecked(r.Mg);
    AplicaCampos(r, TSecaoCalibra::Qualidade);

    AplicaCampos(r, TSecaoCalibra::Balanceamento);
    FPrincipal.DefineIndiceMedias(IndiceMediasDoArquivo(r.Medias));
    DefineDoisPlanos(r.DoisPlanos);
    DefineMancal(r.Mancal1 ? 1 : 2);

    FPrincipal.DefineRPMRef(r.RPMRef);
    LabelRPMRef->setText(FormataValor(FPrincipal.RPMRef()) + QStringLiteral(" RPM"));

    lbledtCliente->setText(r.Nome);
    lbledtPeca->setText(r.Peca);
    lbledtOperador->setText(r.Operador);
    mmObs->setPlainText(r.Obs);
    FFiguraRotor = r.Figura;
    if (!r.Figura.isEmpty() && QFileInfo(r.Figura).isFile()) {
        CarregaFigura(r.Figura);
        LabelNomeFigura->setText(QFileInfo(r.Figura).completeBaseName());
    } else {
        LabelNomeFigura->setText(QStringLiteral("Figura não encontrada!"));
    }
    for (int i = 0; i < 8; ++i) {
        EditCampo[i]->setText(r.Campos[i].Texto);
        LabelCampo[i]->setText(r.Campos[i].Titulo);
    }

    FOpcoes.DefineUsarResidualInicial(r.UsarResidual);
    AplicaCampos(r, TSecaoCalibra::Residual);
    AplicaCampos(r, TSecaoCalibra::Vetores);
    AplicaCampos(r, TSecaoCalibra::Massa);
    // After the vectors: writing their fields forgot the scatter.
    FTrabalho.DefineIncertezas(r.Incertezas);
    MostraModeloIncerteza();

    const float rpmRef = FPrincipal.RPMRef();
    if (rpmRef > 0.0f) {
        const auto [minimo, maximo] = FaixaVelocimetro(rpmRef);
        DefineFaixaVelocimetro(minimo, maximo);
        FPrincipal.DefineFaixaVelocimetro(minimo, maximo);
        DefinePosicaoVelocimetro(ArredondaPar(FPrincipal.Rotacao()));
    }
    FModeloRelatorio = r.Relatorio;
    Sincroniza();
    if (!r.Relatorio.isEmpty())
        FPrincipal.SelecionaModeloRelatorio(r.Relatorio);
}

bool TfrmCalibra::AbreCalClick(const QString &caminho)
{
    const TAberturaCalibracao abertura = AbreArquivoCalibracao(caminho);
    if (!abertura.Aberta) {
        // The calibration on show and its file name stay as they were.
        FDialogos.Mensagem(this, abertura.Erro, QStringLiteral("Atenção"), TIconeMensagem::Atencao);
        return false;
    }
    // Every field starts again from the window's own start: a value the file
    // lacks, or one a field refuses, can never keep the previous
    // calibration's value and mix two rotors in one correction.
    AplicaRegistro(FRegistroInicial);
    AplicaRegistro(abertura.Registro);
    FRegistroGuardado = Registro();
    FPrincipal.DefineArquivoCalibracao(QFileInfo(caminho).completeBaseName());
    // The next open or save starts beside it, also for a file named on the
    // command line or double-clicked.
    FPastaCalibracoes = QFileInfo(caminho).absolutePath();
    if (!abertura.Invalidos.isEmpty())
        FDialogos.Mensagem(this, MensagemValoresInvalidos(abertura.Invalidos),
                           QStringLiteral("Atenção"), TIconeMensagem::Atencao);
    else if (!abertura.Ausentes.isEmpty())
        FDialogos.Mensagem(this, MensagemCalibracaoIncompleta(abertura.Ausentes),
                           QStringLiteral("Atenção"), TIconeMensagem::Atencao);
    return true;
}

void TfrmCalibra::ButtonAbreCalClick()
{
    const QString caminho =
        FDialogos.AbrirArquivo(this, QStringLiteral("Abre Calibração"), InicioDialogoCalibracao(),
                               QString::fromUtf8(kFiltroCalibracao));
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile())
        return;
    // Another file replaces every field.
    if (!LiberaCalibracao())
        return;
    AbreCalClick(caminho);
}

bool TfrmCalibra::ButtonSalvaCalClick()
{
    if (DoisPlanos() && ConfereDadosPlanos(true))
        return false;
    QString caminho =
        FDialogos.SalvarArquivo(this, QStringLiteral("Salva Calibração"), InicioDialogoCalibracao(),
                                QString::fromUtf8(kFiltroCalibracao));
    if (caminho.isEmpty())
        return false;
    FPastaCalibracoes = QFileInfo(caminho).absolutePath();
    if (QFileInfo(caminho).suffix().isEmpty())
        caminho += QStringLiteral(".") + QLatin1String(kExtensaoCalibracao);
    QString erro;
    const TRegistroCalibra registro = Registro();
    if (!SalvaArquivoCalibracao(caminho, registro, &erro)) {
        FDialogos.Mensagem(this, QStringLiteral("Não foi possível salvar a calibração:\r") + erro,
                           QStringLiteral("Atenção"), TIconeMensagem::Atencao);
        return false;
    }
    FRegistroGuardado = registro;
    FPrincipal.DefineArquivoCalibracao(QFileInfo(caminho).completeBaseName());
    return true;
}

bool TfrmCalibra::CalibracaoAlterada() const
{
    return CalibracaoMudou(Registro(), FRegistroGuardado);
}

bool TfrmCalibra::LiberaCalibracao()
{
    if (!CalibracaoAlterada())
        return true;
    // A calibration never saved is the next trim run's starting point.
    switch (FDialogos.Mensagem(this, QStringLiteral("Salvar a calibração?"),
                               QStringLiteral("Confirmação"), TIconeMensagem::Pergunta,
                               TBotoesMensagem::SimNaoCancelar)) {
    case TRespostaMensagem::Sim:
        return ButtonSalvaCalClick();
    case TRespostaMensagem::Nao:
        return true;
    default:
        return false;
    }
}

QString TfrmCalibra::GuardaSemPerguntar(const QDateTime &agora)
{
    if (!CalibracaoAlterada())
        return {};
    const TRegistroCalibra registro = Registro();
    const QString caminho = GuardaNoFim(
        {QFileInfo(InicioDialogoCalibracao()).absolutePath(), FPastaDocumentos,
         PastaConfiguracao()},
        QStringLiteral("Calibração não salva"), agora, QLatin1String(kExtensaoCalibracao),
        [&registro](const QString &c) { return SalvaArquivoCalibracao(c, registro); });
    if (!caminho.isEmpty())
        FRegistroGuardado = registro;
    return caminho;
}

bool TfrmCalibra::AbreArquivosDosArgumentos(const QStringList &argumentos)
{
    bool aberto = false;
    for (const QString &a : ArquivosCalibracaoDosArgumentos(argumentos))
        aberto = AbreCalClick(a) || aberto;
    return aberto;
}
