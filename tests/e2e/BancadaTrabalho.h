#pragma once
// One balancing job's bench, shared by the whole-job tests: settings and
// ports in a temporary folder, the interface simulator on a virtual port, a
// noiseless twin of the simulated rotor, the program itself, and the
// operator's steps (rotor data, trial masses, calibration, final record).
#include "ControlesPrincipal.h"
#include "ControlesVectormeter.h"
#include "DialogosRoteiro.h"
#include "RotorModelo.h"
#include "app/Aplicacao.h"
#include "app/BarraRotacao.h"
#include "app/Ligacao.h"
#include "app/Main.h"
#include "balance/FormataValor.h"
#include "calibrationwindow/uCalibra.h"
#include "common/LocaleNumerico.h"
#include "controls/NumIO.h"
#include "controls/Vectormeter.h"
#include "link/AuxiliaresLink.h"
#include "link/FonteSemDispositivos.h"
#include "link/Pipeline.h"
#include "options/uOpcoes.h"
#include "reports/ArquivoDados.h"
#include "reportwindows/AbreArquivo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <complex>
#include <memory>
#include <numbers>

namespace BancadaTrabalho {

using Complexo = std::complex<double>;

constexpr int PortaSimulador = 9;
constexpr int EsperaMs = 20000; // generous: a loaded CI machine must not fail a sound job
constexpr double Rpm = 1500;
constexpr double RaioProva = 100;
constexpr double MassaProva = 5;
constexpr double RaioCorrecao = 200; // the operator's other correction radius for plane 1

inline double Graus(double radianos)
{
    return radianos * 180.0 / std::numbers::pi;
}

inline Complexo Vetor(float amplitude, float fase)
{
    return TRotorModelo::Polar(amplitude, fase);
}

// Records the PDFs the report window would open in the system's viewer.
class TAbreArquivoTeste : public IAbreArquivo
{
public:
    QStringList Abertos;
    bool Abre(const QString &caminho) override
    {
        Abertos.append(caminho);
        return true;
    }
};

// A PDF's text as pdftotext lays it out; empty when it cannot be read.
inline QString TextoDoPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A correction mass and angle as the program shows it, against the expected one.
inline QByteArray Compara(Complexo obtido, Complexo esperado)
{
    return QStringLiteral("obtido %1 g a %2 graus, esperado %3 g a %4 graus")
        .arg(std::abs(obtido))
        .arg(NormalizaGraus(Graus(std::arg(obtido))))
        .arg(std::abs(esperado))
        .arg(NormalizaGraus(Graus(std::arg(esperado))))
        .toUtf8();
}

// Close enough for a correction computed from fields holding two decimals
// and whole degrees: the vector error within 2 % of the expected mass.
inline bool Proximo(Complexo obtido, Complexo esperado, double unidade = 1)
{
    return std::abs(obtido - esperado) <= 0.02 * std::abs(esperado) + 0.02 * unidade;
}

// A number written to a record with FormataValor (or four decimals), read back.
inline bool MesmoNumeroGravado(float lido, float valor)
{
    const float tolerancia = std::abs(valor) > 100.0f ? 0.5f : 0.0051f;
    return std::abs(lido - valor) <= tolerancia;
}

} // namespace BancadaTrabalho

using namespace BancadaTrabalho;

// One job's bench: settings and ports in a temporary folder, the simulator
// on port 9 of that folder, a noiseless twin of the simulated rotor that
// knows what the interface must be sending, and the program itself.
struct TBancadaTrabalho
{
    QTemporaryDir Pasta;
    TDialogosRoteiro Dialogos;
    TFonteSemDispositivos Dispositivos; // the simulator's virtual port only
    TSimuladorProcesso Simulador;
    TRotorModelo Gemeo{[] {
        TRotorModelo::Parametros p = TRotorModelo::ParametrosPadrao();
        p.Ruido = 0;
        return p;
    }()};
    std::unique_ptr<TAplicacao> App;
    QList<QByteArray> RelesEsperados;
    int Leituras = 0;   // complete readings ("E" lines) the program received
    double Unidade = 1; // program's mass unit per gram: 1000 with "mili gramas"
    double Ruido = 0;   // the simulator's "--ruido": how far a reading may stray

    QString Portas() const { return Pasta.filePath(QStringLiteral("portas")); }
    QString Arquivo(const QString &nome) const { return Pasta.filePath(nome); }

    // The program as started with `argumentos` on its command line.
    void CriaPrograma(const QString &ini = QStringLiteral("MV330.ini"),
                      const QStringList &argumentos = {})
    {
        App = std::make_unique<TAplicacao>(Arquivo(ini), Arquivo(QStringLiteral("Documentos")),
                                           Dialogos, Portas(), Dispositivos);
        TDiagnostico &diagnostico = App->Ligacao().Diagnostico;
        QObject::connect(&diagnostico, &TDiagnostico::entradaAdicionada, App.get(),
                         [this, &diagnostico] {
                             if (diagnostico.Entradas().back().Texto.startsWith(u'E'))
                                 ++Leituras;
                         });
        App->AbreArgumentos(argumentos);
        TfrmMain &main = App->Principal();
        const TControlesPrincipal ctl(main);
        ctl.cmbxMedia->setCurrentIndex(ctl.cmbxMedia->findText(QStringLiteral("3")));
        main.show();
    }

    bool MaisLeituras(int n)
    {
        const int alvo = Leituras + n;
        return QTest::qWaitFor([&] { return Leituras >= alvo; }, EsperaMs);
    }

    // The simulator on its port; with `ruido` its readings stray that much
    // (and the checks below allow for it).
    bool IniciaSimulador(double ruido = 0)
    {
        QDir().mkpath(Portas());
        Ruido = ruido;
        return Simulador.Inicia(Portas(), PortaSimulador,
                                ruido > 0 ? QStringList{"--ruido", QString::number(ruido)}
                                          : QStringList{});
    }

    // The start of every job: the simulator, the program, the port found.
    bool IniciaTrabalho(double ruido = 0)
    {
        if (!Pasta.isValid() || !IniciaSimulador(ruido))
            return false;
        CriaPrograma();
        return Conecta();
    }

    // The program started with a calibration file on its command line, as a
    // double-click starts it: the calibration window comes up at the first
    // activation.
    bool AbreComCalibracao(const QString &ini, const QString &arquivo)
    {
        CriaPrograma(ini, {QStringLiteral("Balanceador"), arquivo});
        TfrmMain &main = App->Principal();
        if (!QTest::qWaitForWindowExposed(&main))
            return false;
        QApplication::setActiveWindow(&main);
        return QTest::qWaitFor([this] { return App->Calibra().isVisible(); }, EsperaMs);
    }

    // "Finalizar" of the calibration window; true when the window went away.
    bool FinalizaCalibracao()
    {
        TfrmCalibra &c = App->Calibra();
        QTest::mouseClick(c.findChild<QPushButton *>(QStringLiteral("ButtonFim2Planos")),
                          Qt::LeftButton);
        return c.isHidden();
    }

    // The operator picks the simulator's port; the interface answers "ATT".
    bool Conecta()
    {
        TControladorLink &link = App->Ligacao().Link;
        link.AtualizaListaPortas();
        link.EscolhePorta(PortaSimulador);
        return QTest::qWaitFor([this] { return App->Ligacao().Estado.Respondeu; }, EsperaMs);
    }

    // A mass placed on (or taken off) the simulated rotor and its twin.
    // Masses in the program's unit: grams, or milligrams with "mili gramas".
    void Massa(int plano, double massa, double angulo) { Comando("massa", plano, massa, angulo); }
    void Retira(int plano, double massa, double angulo) { Comando("retira", plano, massa, angulo); }
    void Comando(const char *nome, int plano, double massa, double angulo)
    {
        const QString g = QString::number(massa / Unidade, 'f', 5);
        const QString a = QString::number(angulo, 'f', 2);
        Simulador.Comando(QStringLiteral("%1 %2 %3 %4")
                              .arg(QLatin1StringView(nome))
                              .arg(plano)
                              .arg(g, a)
                              .toLatin1());
        Gemeo.AdicionaMassa(plano, qstrcmp(nome, "retira") == 0 ? -g.toDouble() : g.toDouble(),
                            a.toDouble());
    }

    // A vector sent with two decimals and a tenth of a degree, against the rotor's own.
    static bool Perto(TVetor v, double amplitude, double fase)
    {
        return std::abs(Vetor(v.Amp, v.Fase) - TRotorModelo::Polar(amplitude, fase)) <
               0.006 + 0.001 * amplitude;
    }

    // Readings of the rotor as it stands now have reached the program.
    bool RotorAssentado()
    {
        const TLeituraRotor l = Gemeo.LeituraSemRuido(Rpm);
        const bool ok = QTest::qWaitFor(
            [&] {
                const TEstadoLeitura &e = App->Pipeline().Estado();
                // Five deviations of each part: the noise, not an old rotor state.
                auto perto = [this](TVetor v, double amplitude, double fase) {
                    return Perto(v, amplitude, fase) ||
                           std::abs(Vetor(v.Amp, v.Fase) - TRotorModelo::Polar(amplitude, fase)) <
                               5 * std::sqrt(2.0) * Ruido;
                };
                return perto(e.VetorMedioP1.Vin, l.Amp1, l.Fase1) &&
                       perto(e.VetorMedioP2.Vin, l.Amp2, l.Fase2);
            },
            EsperaMs);
        if (!ok) {
            const TEstadoLeitura &e = App->Pipeline().Estado();
            qWarning() << "Assentado" << e.VetorMedioP1.Vin.Amp << e.VetorMedioP1.Vin.Fase
                       << e.VetorMedioP2.Vin.Amp << e.VetorMedioP2.Vin.Fase << l.Amp1 << l.Fase1
                       << l.Amp2 << l.Fase2 << Simulador.Saida.right(300);
        }
        return ok;
    }

    // Every command of a kind ("RELE", "ATT") the interface received, in order.
    QList<QByteArray> Recebidos(const QByteArray &comando)
    {
        Simulador.Saida += Simulador.FProcesso.readAllStandardOutput();
        QList<QByteArray> recebidos;
        for (const QByteArray &linha : Simulador.Saida.split('\n'))
            if (linha.startsWith("<- " + comando))
                recebidos.append(linha.mid(3));
        return recebidos;
    }
    QList<QByteArray> Reles() { return Recebidos("RELE"); }

    // After a stop longer than the re-arm time the relay went on exactly
    // once, with the last command: every earlier one switched it off.
    bool AprovadoUmaVez()
    {
        const bool ok = QTest::qWaitFor(
            [this] { return !Reles().isEmpty() && Reles().last() == "RELE1"; }, EsperaMs);
        const QList<QByteArray> reles = Reles();
        if (!ok || reles.count("RELE1") != 1)
            qWarning() << "Reles:" << reles;
        return ok && reles.count("RELE1") == 1;
    }

    // The rotor stands (silent, or sending speed 0) longer than the re-arm
    // time, and the program keeps the port it was using: no search, no
    // "ATT" sent again, the port kept for the next start unchanged.
    bool PortaMantidaNaParada(bool silenciosa)
    {
        TfrmMain &main = App->Principal();
        const TControlesPrincipal ctl(main);
        const qsizetype atts = Recebidos("ATT").size();
        const int rearme = App->Opcoes().TempoRearme();
        if (silenciosa) {
            // "Aguardando Rotação" marks the re-arm; the silence messages go on.
            if (!QTest::qWaitFor(
                    [&] {
                        return ctl.StatusPaneMess->text() == QStringLiteral("Aguardando Rotação");
                    },
                    rearme * 1000 + EsperaMs) ||
                !QTest::qWaitFor(
                    [&] { return ctl.StatusPaneMess->text() == QStringLiteral("Sem k0 (7)"); },
                    EsperaMs))
                return false;
        } else {
            // The speed-0 lines go on: the program's own one-second ticks are
            // counted past the one on which the re-arm would come, had those
            // lines counted as silence (a wall-clock wait proves nothing on
            // a machine slow enough to skip ticks).
            QSignalSpy ticks(&main, &TfrmMain::SegundoDeSilencio);
            if (!QTest::qWaitFor([&] { return ticks.count() > rearme + 1; },
                                 rearme * 1000 + EsperaMs))
                return false;
            if (ctl.StatusPaneMess->text() != QStringLiteral("Rotação abaixo da Referência"))
                return false;
        }
        TLigacao &ligacao = App->Ligacao();
        const bool ok = ligacao.Link.PortaAberta() && ligacao.Link.LigacaoAtiva() &&
                        ligacao.Link.Espera() == TEsperaPorta::Nenhuma &&
                        ligacao.Link.NumeroPorta() == PortaSimulador &&
                        Recebidos("ATT").size() == atts &&
                        ctl.LabelRotacaoMain->text() == QStringLiteral("0 RPM");
        if (!ok)
            qWarning() << "Parada:" << ligacao.Link.PortaAberta() << ligacao.Link.LigacaoAtiva()
                       << int(ligacao.Link.Espera()) << ligacao.Link.NumeroPorta()
                       << Recebidos("ATT") << ctl.StatusPaneMess->text();
        return ok;
    }

    // The calibration window's read button on a page, until its readings are in.
    bool LePagina(TPaginaCalibra pagina)
    {
        TfrmCalibra &c = App->Calibra();
        c.MostraPagina(pagina);
        auto *ler = c.findChild<QPushButton *>(QStringLiteral("SpeedButtonLer"));
        if (!ler->isEnabled() || !RotorAssentado())
            return false;
        QTest::mouseClick(ler, Qt::LeftButton);
        if (!ler->isChecked() || ler->text() != QStringLiteral("Parar"))
            return false;
        return QTest::qWaitFor([&] { return !ler->isChecked(); }, EsperaMs) &&
               ler->text() == QStringLiteral("Ler Vetores");
    }

    // "Refazer Medidas" and the wait for the completed average to be acted on.
    bool Remede()
    {
        if (!RotorAssentado())
            return false;
        const qsizetype antes = Reles().size();
        QTest::mouseClick(TControlesPrincipal(App->Principal()).ToolButtonRefazMedia,
                          Qt::LeftButton);
        const bool ok = QTest::qWaitFor(
            [&] {
                return App->Pipeline().Estado().ResultadoEnviado && Reles().size() >= antes + 2;
            },
            EsperaMs);
        if (!ok ||
            TControlesPrincipal(App->Principal()).lblMedia->text() != QStringLiteral("Media 3/3"))
            qWarning() << "Remede:" << App->Pipeline().Estado().ResultadoEnviado << Reles() << antes
                       << TControlesPrincipal(App->Principal()).lblMedia->text()
                       << TControlesPrincipal(App->Principal()).StatusPaneMess->text()
                       << App->Pipeline().Estado().RPMRef << App->Pipeline().Estado().ContagemMedia;
        return ok && TControlesPrincipal(App->Principal()).lblMedia->text() ==
                         QStringLiteral("Media 3/3");
    }

    bool Aprovado(int plano) const
    {
        return Controles(App->Principal().Vectormeter(plano))
            .PanelInfo1->Caption()
            .contains(QStringLiteral("Aprovado"));
    }

    // What is left on the simulated rotor, in the program's unit.
    Complexo Resto(int plano) const { return Gemeo.DesbalanceamentoTotal(plano) * Unidade; }

    // The correction the program shows for a plane, at the trial radius.
    Complexo Correcao(int plano)
    {
        const TDadosCorrecao &d = App->Dados();
        return Vetor(d.Gramas.Final[plano], d.Fase.Final[plano]);
    }
};

namespace BancadaTrabalho {

// The rotor data and quality target: grade 2.5, 10 kg at 1500 RPM, trial
// radius 100 mm, so about 0.8 g per plane is permitted.
inline void PreencheISO(TfrmCalibra &c)
{
    auto *grau = c.findChild<QComboBox *>(QStringLiteral("ComboBoxISO"));
    grau->setCurrentIndex(
        grau->findText(QStringLiteral("2") + SeparadorDecimal() + QStringLiteral("5")));
    c.DefineTextoDoCampo(TCampoCalibra::PesoRotor, QStringLiteral("10"));
    c.DefineTextoDoCampo(TCampoCalibra::RPMTrabalho, QStringLiteral("1500"));
}
inline void PreencheMassaProva(const TBancadaTrabalho &b, TfrmCalibra &c, int plano)
{
    using C = TCampoCalibra;
    const bool p1 = plano == 1;
    c.DefineTextoDoCampo(p1 ? C::RaioM1 : C::RaioM2, QString::number(RaioProva));
    c.DefineTextoDoCampo(p1 ? C::PesoM1 : C::PesoM2, QString::number(MassaProva * b.Unidade));
    c.DefineTextoDoCampo(p1 ? C::AnguloM1 : C::AnguloM2, QStringLiteral("0"));
}

// The three runs of a two-plane calibration: rotor data, readings without
// mass, with the trial mass on plane 1 and then on plane 2. An operator who
// forgets to move the trial mass measures the second run with it still on
// plane 1.
inline void MedeDoisPlanos(TBancadaTrabalho &b, bool moveMassa = true)
{
    TfrmMain &main = b.App->Principal();
    const TControlesPrincipal ctl(main);
    TfrmCalibra &c = b.App->Calibra();
    QTest::mouseClick(ctl.tlbtnCalibrar, Qt::LeftButton);
    QVERIFY(c.isVisible());
    QVERIFY(c.DoisPlanos());
    PreencheISO(c);
    c.DefineMiligramas(b.Unidade != 1);
    PreencheMassaProva(b, c, 1);
    c.tlbtnSimetriaClick(); // plane 2 gets the same trial data

    QVERIFY(b.LePagina(TPaginaCalibra::SemMassa));
    QCOMPARE(c.TextoReferencia(), QStringLiteral("1500 RPM"));
    // The fields hold the rotor's readings (exactly, when they do not stray).
    const bool exatas = b.Ruido == 0;
    const TLeituraRotor semMassa = b.Gemeo.LeituraSemRuido(Rpm);
    if (exatas) {
        QCOMPARE(c.TextoDoCampo(TCampoCalibra::A1SM), FormataValor(semMassa.Amp1));
        QCOMPARE(c.ValorDoCampo(TCampoCalibra::F2SM), std::round(semMassa.Fase2));
    }

    b.Massa(1, MassaProva * b.Unidade, 0);
    QVERIFY(b.LePagina(TPaginaCalibra::MassaPlano1));
    QCOMPARE(c.TextoStatus(), QStringLiteral("Rotação OK"));
    const TLeituraRotor massa1 = b.Gemeo.LeituraSemRuido(Rpm);
    if (exatas)
        QCOMPARE(c.TextoDoCampo(TCampoCalibra::A2M1), FormataValor(massa1.Amp2));

    if (moveMassa) {
        b.Retira(1, MassaProva * b.Unidade, 0);
        b.Massa(2, MassaProva * b.Unidade, 0);
    }
    QVERIFY(b.LePagina(TPaginaCalibra::MassaPlano2));
    const TLeituraRotor massa2 = b.Gemeo.LeituraSemRuido(Rpm);
    if (exatas)
        QCOMPARE(c.TextoDoCampo(TCampoCalibra::A1M2), FormataValor(massa2.Amp1));
}

// A whole two-plane calibration, finished, with the trial mass taken away.
inline void CalibraDoisPlanos(TBancadaTrabalho &b)
{
    MedeDoisPlanos(b);
    if (QTest::currentTestFailed())
        return;
    const TControlesPrincipal ctl(b.App->Principal());
    QVERIFY(b.FinalizaCalibracao());
    QVERIFY(!ctl.tlbtnCalibrar->isChecked());
    b.Retira(2, MassaProva * b.Unidade, 0);
}

// "Valor final" writes a record that reads back with the same numbers.
inline void ConfereValorFinal(TBancadaTrabalho &b, const QList<int> &planos)
{
    const QString caminho = b.Arquivo(QStringLiteral("Trabalho.BalDados"));
    b.Dialogos.Arquivos.append(caminho);
    QTest::mouseClick(TControlesPrincipal(b.App->Principal()).tlbtnValorFinal, Qt::LeftButton);
    QVERIFY(QFileInfo::exists(caminho));
    // Where it went is said, without a box to close.
    QCOMPARE(b.App->Principal().findChild<QLabel *>(QStringLiteral("StatusPaneAviso"))->text(),
             QStringLiteral("Registro gravado em \"%1\"").arg(QDir::toNativeSeparators(caminho)));

    TRelatorio lido;
    QString erro;
    QVERIFY2(CarregaDados(caminho, lido, &erro), qPrintable(erro));
    const TDadosCorrecao &d = b.App->Dados();
    QCOMPARE(lido.RPMBalanceamento, 1500.0f);
    QCOMPARE(lido.PesoRotor, 10.0f);
    QCOMPARE(lido.RPMTrabalho, 1500.0f);
    QCOMPARE(lido.Raio1 + lido.Raio2, planos.size() == 2 ? 200.0f : 100.0f);
    QCOMPARE(lido.Miligramas, b.Unidade != 1);
    // Grade 2.5 at 1500 RPM: e = 9549 x 2.5 / 1500 g.mm per kg of rotor.
    QVERIFY2(MesmoNumeroGravado(lido.ResidualRotorKg, 9549.3f * 2.5f / 1500.0f * float(b.Unidade)),
             qPrintable(QString::number(lido.ResidualRotorKg)));
    for (int p : planos) {
        QVERIFY2(
            MesmoNumeroGravado(lido.ResidualporPlano, d.gmm.Ideal[p]),
            qPrintable(QStringLiteral("%1 %2").arg(lido.ResidualporPlano).arg(d.gmm.Ideal[p])));
        const struct
        {
            const char *nome;
            const TValores &gravado;
            const TValores &programa;
        } registros[] = {{"Gramas", lido.Gramas, d.Gramas},
                         {"Fase", lido.Fase, d.Fase},
                         {"gmm", lido.gmm, d.gmm},
                         {"ISOG", lido.ISOG, d.ISOG}};
        for (const auto &r : registros) {
            const QByteArray onde = QByteArray(r.nome) + " plano " + QByteArray::number(p);
            QVERIFY2(MesmoNumeroGravado(r.gravado.Final[p], r.programa.Final[p]), onde + " Final");
            QVERIFY2(MesmoNumeroGravado(r.gravado.Inicial[p], r.programa.Inicial[p]),
                     onde + " Inicial");
            if (QByteArray(r.nome) != "Fase")
                QVERIFY2(MesmoNumeroGravado(r.gravado.Ideal[p], r.programa.Ideal[p]),
                         onde + " Ideal");
        }
    }
}

} // namespace BancadaTrabalho
