// The calibration record of the window's fields, and its file commands.
#include "calibrationwindow/uCalibra.h"

#include "balance/FormataValor.h"
#include "calibration/ArquivoCalibracao.h"
#include "calibrationwindow/IPrincipalCalibra.h"
#include "calibration/QualidadeCalibra.h"
#include "common/ArquivoTexto.h"
#include "common/Dialogos.h"
#include "controls/NumIO.h"
#include "options/uOpcoes.h"

#include <QCheckBox>
#include <QComboBox>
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
    r.PesoRotor = NumIOPesoRotor->text();
    r.RPMRotor = NumIORPMTrabalho->text();
    r.IsoG = ComboBoxISO->currentText();
    r.PesoGramaP1 = NumIOGramas1->text();
    r.PesoGramaP2 = NumIOGramas2->text();

    r.Medias = FPrincipal.IndiceMedias();
    r.DoisPlanos = DoisPlanos();
    r.Mancal1 = Mancal() == 1;
    r.PesoPadrao = NumIOPesoPadrao->text();
    r.RPMRef = FPrincipal.RPMRef();

    r.Nome = lbledtCliente->text();
    r.Peca = lbledtPeca->text();
    r.Operador = lbledtOperador->text();
    r.Obs = mmObs->toPlainText();
    r.Figura = FiguraRotor;
    for (int i = 0; i < 8; ++i)
        r.Campos[i] = {LabelCampo[i]->text(), EditCampo[i]->text()};

    r.UsarResidual = UsarResidual();
    r.A1RI = NumIOA1RI->text(), r.F1RI = NumIOF1RI->text();
    r.A2RI = NumIOA2RI->text(), r.F2RI = NumIOF2RI->text();
    r.A1SM = NumIOA1SM->text(), r.F1SM = NumIOF1SM->text();
    r.A2SM = NumIOA2SM->text(), r.F2SM = NumIOF2SM->text();
    r.A1M1 = NumIOA1M1->text(), r.F1M1 = NumIOF1M1->text();
    r.A2M1 = NumIOA2M1->text(), r.F2M1 = NumIOF2M1->text();
    r.A1M2 = NumIOA1M2->text(), r.F1M2 = NumIOF1M2->text();
    r.A2M2 = NumIOA2M2->text(), r.F2M2 = NumIOF2M2->text();
    r.PesoM1 = NumIOPesoM1->text(), r.AnguloM1 = NumIOAnguloM1->text();
    r.RaioM1 = NumIORaioM1->text(), r.DivM1 = NumIODiv1->text();
    r.PesoM2 = NumIOPesoM2->text(), r.AnguloM2 = NumIOAnguloM2->text();
    r.RaioM2 = NumIORaioM2->text(), r.DivM2 = NumIODiv2->text();
    r.Relatorio = FModeloRelatorio;
    return r;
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

    NumIOPesoRotor->setText(r.PesoRotor);
    NumIORPMTrabalho->setText(r.RPMRotor);
    ComboBoxISO->setCurrentText(r.IsoG);
    NumIOGramas1->setText(r.PesoGramaP1);
    NumIOGramas2->setText(r.PesoGramaP2);

    NumIOPesoPadrao->setText(r.PesoPadrao);
    FPrincipal.DefineIndiceMedias(IndiceMediasDoArquivo(r.Medias));
    (r.DoisPlanos ? RadioButtonDoisPlanos : RadioButtonUmPlano)->setChecked(true);
    (r.Mancal1 ? RadioButtonMancal1 : RadioButtonMancal2)->setChecked(true);

    FPrincipal.DefineRPMRef(r.RPMRef);
    LabelRPMRef->setText(FormataValor(FPrincipal.RPMRef()) + QStringLiteral(" RPM"));

    lbledtCliente->setText(r.Nome);
    lbledtPeca->setText(r.Peca);
    lbledtOperador->setText(r.Operador);
    mmObs->setPlainText(r.Obs);
    FiguraRotor = r.Figura;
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

    if (FOpcoes)
        FOpcoes->DefineUsarResidualInicial(r.UsarResidual);
    NumIOA1RI->setText(r.A1RI), NumIOF1RI->setText(r.F1RI);
    NumIOA2RI->setText(r.A2RI), NumIOF2RI->setText(r.F2RI);

    NumIOA1SM->setText(r.A1SM), NumIOF1SM->setText(r.F1SM);
    NumIOA2SM->setText(r.A2SM), NumIOF2SM->setText(r.F2SM);
    NumIOA1M1->setText(r.A1M1), NumIOF1M1->setText(r.F1M1);
    NumIOA2M1->setText(r.A2M1), NumIOF2M1->setText(r.F2M1);
    NumIOA1M2->setText(r.A1M2), NumIOF1M2->setText(r.F1M2);
    NumIOA2M2->setText(r.A2M2), NumIOF2M2->setText(r.F2M2);
    NumIOPesoM1->setText(r.PesoM1), NumIOAnguloM1->setText(r.AnguloM1);
    NumIORaioM1->setText(r.RaioM1), NumIODiv1->setText(r.DivM1);
    NumIOPesoM2->setText(r.PesoM2), NumIOAnguloM2->setText(r.AnguloM2);
    NumIORaioM2->setText(r.RaioM2), NumIODiv2->setText(r.DivM2);

    const float rpmRef = FPrincipal.RPMRef();
    if (rpmRef > 0.0f) {
        const auto [minimo, maximo] = FaixaVelocimetro(rpmRef);
        DefineFaixaVelocimetro(minimo, maximo);
        FPrincipal.DefineFaixaVelocimetro(minimo, maximo);
        DefinePosicaoVelocimetro(ArredondaPar(FPrincipal.Rotacao()));
    }
    FModeloRelatorio = r.Relatorio;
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
    FPrincipal.DefineArquivoCalibracao(QFileInfo(caminho).completeBaseName());
    if (!abertura.Invalidos.isEmpty())
        FDialogos.Mensagem(this, MensagemValoresInvalidos(abertura.Invalidos), QStringLiteral("Atenção"),
                           TIconeMensagem::Atencao);
    return true;
}

void TfrmCalibra::ButtonAbreCalClick()
{
    const QString caminho = FDialogos.AbrirArquivo(this, QStringLiteral("Abre Calibração"), InicioDialogoCalibracao(),
                                                   QString::fromUtf8(kFiltroCalibracao));
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile())
        return;
    FPastaCalibracoes = QFileInfo(caminho).absolutePath();
    AbreCalClick(caminho);
}

void TfrmCalibra::ButtonSalvaCalClick()
{
    if (DoisPlanos() && ConfereDadosPlanos(true))
        return;
    QString caminho = FDialogos.SalvarArquivo(this, QStringLiteral("Salva Calibração"), InicioDialogoCalibracao(),
                                              QString::fromUtf8(kFiltroCalibracao));
    if (caminho.isEmpty())
        return;
    FPastaCalibracoes = QFileInfo(caminho).absolutePath();
    if (QFileInfo(caminho).suffix().isEmpty())
        caminho += QStringLiteral(".") + QLatin1String(kExtensaoCalibracao);
    QString erro;
    if (!SalvaArquivoCalibracao(caminho, Registro(), &erro))
        FDialogos.Mensagem(this, QStringLiteral("Não foi possível salvar a calibração:\r") + erro,
                           QStringLiteral("Atenção"), TIconeMensagem::Atencao);
}

bool TfrmCalibra::AbreArquivosDosArgumentos(const QStringList &argumentos)
{
    bool aberto = false;
    for (const QString &a : ArquivosCalibracaoDosArgumentos(argumentos))
        aberto = AbreCalClick(a) || aberto;
    return aberto;
}
