// The calibration window's handlers: pages, reading, mode, field rules,
// the data check and the finish.
#include "balance/ISO1940.h"
#include "balance/IncertezaCorrecao.h"
#include "balance/Influencia.h"
#include "balance/QualidadeProva.h"
#include "calibration/ConfereCalibra.h"
#include "calibration/QualidadeCalibra.h"
#include "calibrationwindow/IPrincipalCalibra.h"
#include "calibrationwindow/uCalibra.h"
#include "common/Dialogos.h"
#include "controls/NumIO.h"
#include "controls/Vectormeter.h"
#include "job/FinalizaCalibracao.h"
#include "job/Trabalho.h"
#include "options/uOpcoes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>

namespace {

const QString kLerVetores = QStringLiteral("Ler Vetores");

} // namespace

// ---- Pages and reading ----

void TfrmCalibra::PageCalibraChange()
{
    update();
    // Leaving a page always stops reading.
    SpeedButtonLer->setChecked(false);
    SpeedButtonLerClick(false);
    TrackBarRotacao->setValue(0);

    AtualizaBotaoLer();

    const TPaginaCalibra pagina = PaginaAtual();

    MostraInstrucao(pagina);
    if (pagina == TPaginaCalibra::MassaPlano1 || pagina == TPaginaCalibra::MassaPlano2)
        SugerePeso();
}

// Enabled on a page that takes readings, with readings able to come and not
// typed in. Run on every page change and whenever the interface comes or goes
// or typing is switched, so plugging the cable in never leaves the page
// without a way to read; a reading under way is left to the operator (its
// button stays down).
void TfrmCalibra::AtualizaBotaoLer()
{
    if (!SpeedButtonLer->isChecked())
        SpeedButtonLer->setEnabled(PaginaDeLeitura(PaginaAtual()) &&
                                   FPrincipal.InterfaceConectada() && !FManual);
}

void TfrmCalibra::LigacaoMudou(bool)
{
    AtualizaBotaoLer();
}

void TfrmCalibra::LigacaoAtivaMudou(bool ativa)
{
    FSemLigacao = !ativa;
    if (!ativa)
        StatusPaneCalibra->setText(QStringLiteral("Sem ligação com a interface"));
}

// What to do on the page, in its own place (the speed messages have theirs).
void TfrmCalibra::MostraInstrucao(TPaginaCalibra pagina)
{
    switch (pagina) {
    case TPaginaCalibra::ISO:
        lblInstrucao->setText(QStringLiteral("Dados para balanceamento"));
        break;
    case TPaginaCalibra::ResidualInicial:
        lblInstrucao->setText(QStringLiteral("Medir o residual inicial"));
        break;
    case TPaginaCalibra::SemMassa:
        lblInstrucao->setText(QStringLiteral("Medir sem peso de prova"));
        break;
    case TPaginaCalibra::MassaPlano1:
        lblInstrucao->setText(QStringLiteral("Colocar peso de prova no plano 1"));
        break;
    case TPaginaCalibra::MassaPlano2:
        lblInstrucao->setText(
            QStringLiteral("Retirar o peso de prova do plano 1 e colocar no plano 2"));
        break;
    default:
        lblInstrucao->clear();
        break;
    }
}

void TfrmCalibra::DefineLegendaLer(const QString &legenda)
{
    SpeedButtonLer->setText(legenda);
    SpeedButtonLer->setToolTip(legenda);
}

void TfrmCalibra::LerParaCima()
{
    SpeedButtonLer->setChecked(false);
    DefineLegendaLer(kLerVetores);
}

void TfrmCalibra::SpeedButtonLerClick(bool baixo)
{
    if (baixo) {
        DefineLegendaLer(QStringLiteral("Parar"));
        FPrincipal.ZeraMedia();
    } else {
        DefineLegendaLer(kLerVetores);
    }
}

void TfrmCalibra::FormKeyPress(int tecla)
{
    // Only a button the operator could press goes down: not on a page
    // without readings, without the interface, nor with manual entry.
    // A read started here fills this page from its own readings: the
    // average of an earlier read (another page's) must not go on.
    if (tecla == Qt::Key_Return && !SpeedButtonLer->isChecked() && SpeedButtonLer->isEnabled() &&
        !FManual) {
        SpeedButtonLer->setChecked(true);
        FPrincipal.ZeraMedia();
        return;
    }
    LerParaCima();
}

// ---- Mode and visibility ----

void TfrmCalibra::RadioButtonUmPlanoClick()
{
    const bool dois = DoisPlanos();
    const bool p1 = UsaPlano(1);
    const bool p2 = UsaPlano(2);
    const bool porMassa = !RadioButtonIso->isChecked();
    const bool residual = UsarResidual();

    GroupBoxMancal->setVisible(!dois);
    tlbtnSimetria->setVisible(dois);
    FOpcoes.MostraLigarPlanos(dois);

    PageCalibra->setTabVisible(PageCalibra->indexOf(TabRI), residual);
    PageCalibra->setTabVisible(PageCalibra->indexOf(TabBal2SM), true);
    PageCalibra->setTabVisible(PageCalibra->indexOf(TabBAl2PM1), p1);
    PageCalibra->setTabVisible(PageCalibra->indexOf(TabBAl2PM2), p2);
    for (QGroupBox *g : {GroupBoxSM1, GroupBoxM1P1, GroupBoxM2P1})
        g->setVisible(p1);
    for (QGroupBox *g : {GroupBoxSM2, GroupBoxM1P2, GroupBoxM2P2})
        g->setVisible(p2);
    GroupBoxResidual1->setVisible(residual && p1);
    GroupBoxResidual2->setVisible(residual && p2);

    FPrincipal.MostraVectormeter(1, p1);
    FPrincipal.MostraVectormeter(2, p2);

    TNumIO *gramas1 = Campo(TCampoCalibra::Gramas1);
    TNumIO *gramas2 = Campo(TCampoCalibra::Gramas2);
    gramas1->setVisible(porMassa && p1);
    gramas2->setVisible(porMassa && p2);
    LabelPlano1->setVisible(gramas1->isVisibleTo(GroupBoxQualidade));
    LabelPlano2->setVisible(gramas2->isVisibleTo(GroupBoxQualidade));
    ComboBoxISO->setVisible(!porMassa);
}

void TfrmCalibra::CheckBoxRIClick()
{
    RadioButtonUmPlanoClick();
}

void TfrmCalibra::RadioGroupResultadoClick()
{
    for (int p = 1; p <= 2; ++p) {
        if (UsaPlano(p))
            FPrincipal.CompareNorma(p);
    }
}

void TfrmCalibra::PesoPadraoMudou(bool ligado)
{
    grpbxPesoPadrao->setVisible(ligado);
}

// ---- Field rules ----

void TfrmCalibra::CheckBoxmgClick()
{
    const bool mg = Miligramas();
    FTrabalho.Iso().setMiligramas(mg);
    FTrabalho.MudaUnidadeMassa(mg);
    RadioButtonGramas->setText(mg ? QStringLiteral("mili Gramas") : QStringLiteral("Gramas"));
    FOpcoes.DefineUnidadeMiligramas(mg);
    const QString peso = mg ? QStringLiteral("Peso (mg)") : QStringLiteral("Peso (g)");
    LabelPesoM1->setText(peso);
    LabelPesoM2->setText(peso);
    using C = TCampoCalibra;
    for (const C campo : {C::Gramas1, C::Gramas2, C::PesoM1, C::PesoM2})
        DefineTextoDoCampo(campo, ConverteMiligramas(TextoDoCampo(campo), mg));
}

void TfrmCalibra::tlbtnSimetriaClick()
{
    using C = TCampoCalibra;
    const std::pair<C, C> copias[] = {{C::PesoM1, C::PesoM2},
                                      {C::AnguloM1, C::AnguloM2},
                                      {C::RaioM1, C::RaioM2},
                                      {C::Div1, C::Div2}};
    for (const auto &[de, para] : copias)
        DefineTextoDoCampo(para, TextoDoCampo(de));
}

void TfrmCalibra::NumIODivChange(int plano)
{
    const double divisoes = ValorDoCampo(plano == 1 ? TCampoCalibra::Div1 : TCampoCalibra::Div2);
    FPrincipal.Vectormeter(plano).SetDivisions(ArredondaPar(divisoes));
}

void TfrmCalibra::NumIODivExit(int plano)
{
    const TCampoCalibra campo = plano == 1 ? TCampoCalibra::Div1 : TCampoCalibra::Div2;
    const QString texto = DivisoesAoSair(TextoDoCampo(campo));
    if (texto != TextoDoCampo(campo))
        DefineTextoDoCampo(campo, texto);
}

void TfrmCalibra::NumIOGramasChange(int plano)
{
    const TCampoCalibra campo = plano == 1 ? TCampoCalibra::Gramas1 : TCampoCalibra::Gramas2;
    FTrabalho.Dados().Gramas.Ideal[plano] = static_cast<float>(ValorDoCampo(campo));
}

void TfrmCalibra::NumIOPesoPadraoChange()
{
    const float peso = static_cast<float>(ValorDoCampo(TCampoCalibra::PesoPadrao));
    FPrincipal.Vectormeter(1).SetPesoPadrao(peso);
    FPrincipal.Vectormeter(2).SetPesoPadrao(peso);
}

void TfrmCalibra::CampoDblClick(int indice)
{
    const auto nome =
        FDialogos.EntradaTexto(this, QStringLiteral("Nome do Campo"),
                               QStringLiteral("Nome do Campo"), LabelCampo[indice]->text());
    if (nome) {
        LabelCampo[indice]->setText(*nome);
        Sincroniza();
    }
}

void TfrmCalibra::CarregaFigura(const QString &caminho)
{
    QImageReader leitor(caminho);
    const QImage imagem = leitor.read();
    if (imagem.isNull())
        return;
    imgPeca->setPixmap(QPixmap::fromImage(imagem).scaled(imgPeca->size(), Qt::KeepAspectRatio,
                                                         Qt::SmoothTransformation));
}

void TfrmCalibra::imgPecaDblClick()
{
    const QString caminho = FDialogos.AbrirArquivo(
        this, QStringLiteral("Abrir figura"), QString(),
        QStringLiteral("Figuras (*.png *.jpg *.jpeg *.bmp *.gif);;Todos os arquivos (*)"));
    if (caminho.isEmpty())
        return;
    FFiguraRotor = caminho;
    CarregaFigura(caminho);
    LabelNomeFigura->setText(QFileInfo(caminho).completeBaseName());
    Sincroniza();
}

// ---- Quality data and suggestion ----

void TfrmCalibra::CalculaQualidade()
{
    AtualizaQualidade(FTrabalho);
}

void TfrmCalibra::SugerePeso()
{
    const float raio1 = RaioProva(1);
    const float raio2 = RaioProva(2);
    FTrabalho.PropoeRaioCorrecao(1, raio1);
    FTrabalho.PropoeRaioCorrecao(2, raio2);
    CalculaQualidade();
    const TValores &gramas = FTrabalho.Dados().Gramas;
    LabelPesoSugeridoP1->setText(TextoPesoSugerido(raio1, gramas.Ideal[1], Miligramas()));
    LabelPesoSugeridoP2->setText(TextoPesoSugerido(raio2, gramas.Ideal[2], Miligramas()));
}

// ---- Check ----

bool TfrmCalibra::ConfereDadosPlanos(bool mostra)
{
    const auto unidade = static_cast<UnidadeResultado>(FOpcoes.ResultadoIndice());
    const auto falta = ::ConfereDadosPlanos(Registro(), unidade);
    if (!falta)
        return false;

    MostraPagina(falta->Pagina);
    QWidget *campo = Controle(falta->Campo);
    if (campo->isEnabled()) {
        // A field the operator cannot reach on the page on show cannot take the focus.
        if (campo->isVisibleTo(this))
            campo->setFocus(Qt::OtherFocusReason);
        else
            FDialogos.Mensagem(this,
                               QStringLiteral("Você ainda não preencheu os dados de calibração!"),
                               QStringLiteral("Atenção"), TIconeMensagem::Atencao);
    }
    if (mostra || falta->SempreMostra)
        FDialogos.Mensagem(this, falta->Mensagem, QString(), TIconeMensagem::Nenhum);
    return true;
}

// ---- Finish ----

void TfrmCalibra::PublicaResultado(const ResultadoCorrecao &r)
{
    for (int k = 0; k < 2; ++k) {
        const PublicacaoPlano &pub = r.Planos[k];
        TVectormeter &vm = FPrincipal.Vectormeter(k + 1);
        if (pub.FasePublicada)
            vm.SetPhase(pub.Angulo);
        if (pub.AmplitudePublicada)
            vm.SetAmplitude(pub.MassaMostrada);
    }
}

// Advice on the trial runs, here and in the main window's status bar; it
// asks nothing, so the finish goes on.
void TfrmCalibra::MostraQualidadeProva(const QStringList &avisos)
{
    lblQualidadeProva->setText(avisos.join(QLatin1Char('\n')));
    lblQualidadeProva->setVisible(!avisos.isEmpty());
    FPrincipal.MostraQualidadeCalibracao(avisos.join(QStringLiteral("; ")));
}

void TfrmCalibra::MostraPlanosEmUso()
{
    for (int k = 1; k <= 2; ++k) {
        if (!UsaPlano(k))
            continue;
        FPrincipal.CompareNorma(k);
        FPrincipal.MostraResultado(k);
    }
}

void TfrmCalibra::MostraMensagemFim(const TMensagemFim &m)
{
    FDialogos.Mensagem(this, m.Texto, m.Titulo,
                       m.Erro ? TIconeMensagem::Erro : TIconeMensagem::Atencao);
}

// A calibration that gives no correction: the planes lose any earlier
// result and verdict, the window stays open on its data, and the reason is
// the one message (the trial-run advice would only blur it).
void TfrmCalibra::RecusaCalibracao(const TFinalizacao &f)
{
    PublicaResultado(f.Resultado);
    lblQualidadeProva->setText(f.Mensagem->Texto);
    lblQualidadeProva->setVisible(true);
    FPrincipal.MostraQualidadeCalibracao(f.Mensagem->Texto.section(QLatin1Char('\n'), 0, 0));
    MostraPlanosEmUso();
    MostraMensagemFim(*f.Mensagem);
}

void TfrmCalibra::FimCalibraClick()
{
    // A reading still running (stopped by a pulled cable, say) left this
    // page's vectors an average of fewer readings than asked: only the
    // operator may take it.
    if (Lendo() &&
        FDialogos.Mensagem(this,
                           QStringLiteral("A leitura desta página ainda não terminou: os vetores "
                                          "são a média das leituras feitas até agora.\r"
                                          "Finalizar assim mesmo?"),
                           QStringLiteral("Confirmação"), TIconeMensagem::Pergunta,
                           TBotoesMensagem::SimNao) != TRespostaMensagem::Sim)
        return;
    IPrincipalCalibra &p = FPrincipal;
    for (int k = 1; k <= 2; ++k) {
        p.Vectormeter(k).SetGhostAmplitude(0.0f);
        p.Vectormeter(k).SetGhostPhase(0.0f);
    }
    p.SuspendeResultado();
    LerParaCima();
    if (ConfereDadosPlanos(true))
        return;

    // The job computes; the outcome decides whether the finish goes on.
    const TFinalizacao f = FinalizaCalibracao(FTrabalho);
    if (f.Fim == TFimCalibracao::Recusada) {
        RecusaCalibracao(f);
        return;
    }
    MostraQualidadeProva(f.AvisosProva);
    if (f.Fim == TFimCalibracao::SemEfeito) {
        MostraMensagemFim(*f.Mensagem);
        return;
    }
    PublicaResultado(f.Resultado);
    if (f.Mensagem)
        MostraMensagemFim(*f.Mensagem);
    for (int k = 1; k <= 2; ++k)
        p.Vectormeter(k).SetAutoScale(p.EscalaAutomatica());
    MostraPlanosEmUso();

    LerParaCima();
    p.DefineMaximoVelocimetro(TrackBarRotacao->maximum());
    hide();
    p.RestauraMedias();
    if (FOpcoes.AvisaRetirarPesoProva())
        FDialogos.Mensagem(this, QStringLiteral("Retirar peso de prova!"),
                           QStringLiteral("Informação"), TIconeMensagem::Informacao);
    if (FOpcoes.OfereceValorInicial())
        p.tlbtnValorInicialClick();
    Q_EMIT Fechou();
}
