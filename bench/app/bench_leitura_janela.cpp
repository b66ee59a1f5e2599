// One complete reading of the interface ("A".."E" lines, as the serial port
// delivers them) through the whole program after a two-plane calibration:
// line assembly, the reading pipeline, the two-plane correction, the grade
// and the result texts of both vectormeters. Painting is not included (it
// runs later, from the event loop). Target: under 1 ms median, also with
// the diagnostics text of the options window full (argument 20000).
#include "ControlesVectormeter.h"
#include "DialogosRoteiro.h"
#include "LinhasInterface.h"
#include "MainJanelas.h"
#include "RotorModelo.h"
#include "app/Aplicacao.h"
#include "app/Ligacao.h"
#include "app/Main.h"
#include "calibrationwindow/uCalibra.h"
#include "common/LocaleNumerico.h"
#include "controls/NumIO.h"
#include "controls/Vectormeter.h"
#include "link/FonteSemDispositivos.h"
#include "link/Pipeline.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr double Rpm = 1500;

QString Texto(double valor, int casas)
{
    return QString::number(valor, 'f', casas).replace(u'.', SeparadorDecimal());
}

// The four vector fields of a page: plane 1 amplitude, phase, plane 2 amplitude, phase.
void EscreveVetores(TfrmCalibra &c, TPaginaCalibra pagina, const TLeituraRotor &l)
{
    const auto campo = [pagina](int plano, TComponenteVetor componente) {
        return *CampoDoVetor(pagina, plano, componente);
    };
    c.DefineTextoDoCampo(campo(1, TComponenteVetor::Amplitude), Texto(l.Amp1, 2));
    c.DefineTextoDoCampo(campo(1, TComponenteVetor::Fase), Texto(l.Fase1, 0));
    c.DefineTextoDoCampo(campo(2, TComponenteVetor::Amplitude), Texto(l.Amp2, 2));
    c.DefineTextoDoCampo(campo(2, TComponenteVetor::Fase), Texto(l.Fase2, 0));
}

// The calibration record typed in, as the simulator's rotor would have
// measured it with a 5 g trial mass at 0 degrees on each plane, then "Finalizar".
void Calibra(TAplicacao &app)
{
    TRotorModelo::Parametros p = TRotorModelo::ParametrosPadrao();
    p.Ruido = 0;
    TRotorModelo rotor(p);
    TfrmCalibra &c = app.Calibra();
    c.DefineTextoDoCampo(TCampoCalibra::ClasseISO,
                         QStringLiteral("2") + SeparadorDecimal() + QStringLiteral("5"));
    c.DefineTextoDoCampo(TCampoCalibra::PesoRotor, QStringLiteral("10"));
    c.DefineTextoDoCampo(TCampoCalibra::RPMTrabalho, QStringLiteral("1500"));
    using C = TCampoCalibra;
    for (const C campo : {C::RaioM1, C::RaioM2})
        c.DefineTextoDoCampo(campo, QStringLiteral("100"));
    for (const C campo : {C::PesoM1, C::PesoM2})
        c.DefineTextoDoCampo(campo, QStringLiteral("5"));
    for (const C campo : {C::AnguloM1, C::AnguloM2})
        c.DefineTextoDoCampo(campo, QStringLiteral("0"));
    EscreveVetores(c, TPaginaCalibra::SemMassa, rotor.LeituraSemRuido(Rpm));
    rotor.AdicionaMassa(1, 5, 0);
    EscreveVetores(c, TPaginaCalibra::MassaPlano1, rotor.LeituraSemRuido(Rpm));
    rotor.AdicionaMassa(1, -5, 0);
    rotor.AdicionaMassa(2, 5, 0);
    EscreveVetores(c, TPaginaCalibra::MassaPlano2, rotor.LeituraSemRuido(Rpm));
    c.FimCalibraClick();
    app.Pipeline().AplicaRPMRef(static_cast<float>(Rpm));
}

// Two readings of the rotor in turn (before and after a small mass), so
// every delivery changes the running average and the texts.
QList<QByteArray> Leituras()
{
    TRotorModelo::Parametros p = TRotorModelo::ParametrosPadrao();
    p.Ruido = 0;
    TRotorModelo rotor(p);
    const QByteArray primeira = LinhasLeitura(rotor.LeituraSemRuido(Rpm), Rpm, "\r");
    rotor.AdicionaMassa(1, 0.5, 90);
    rotor.AdicionaMassa(2, 0.3, 180);
    return {primeira, LinhasLeitura(rotor.LeituraSemRuido(Rpm), Rpm, "\r")};
}

void LeituraNaJanela(benchmark::State &state)
{
    QTemporaryDir pasta;
    TDialogosRoteiro dialogos;
    TFonteSemDispositivos dispositivos;
    TAplicacao app(pasta.filePath(QStringLiteral("MV330.ini")),
                   pasta.filePath(QStringLiteral("Documentos")), dialogos,
                   pasta.filePath(QStringLiteral("portas")), dispositivos);
    Calibra(app);
    TfrmMain &main = app.Principal();
    auto *medias = main.findChild<QComboBox *>(QStringLiteral("cmbxMedia"));
    medias->setCurrentIndex(medias->findText(QStringLiteral("100")));
    main.show();
    // The diagnostics text of the options window holds every line received
    // (up to its limit) for an hour: the state argument is how full it is.
    TDiagnostico &diagnostico = app.Ligacao().Diagnostico;
    for (int i = 0; i < state.range(0); ++i)
        diagnostico.AdicionaLinha(QStringLiteral("A5.12"), TViaLink::Serial);
    QCoreApplication::processEvents();

    TProtocolo &protocolo = app.Ligacao().Protocolo;
    TPipeline &pipeline = app.Pipeline();
    TPainelEstilo &texto1 = *Controles(main.Vectormeter(1)).PanelResultado;
    TPainelEstilo &texto2 = *Controles(main.Vectormeter(2)).PanelResultado;
    const QList<QByteArray> leituras = Leituras();

    // The texts must follow the readings, or there is nothing to measure.
    pipeline.ZeraMedia();
    protocolo.RecebeSerial(leituras[0]);
    const QString antes1 = texto1.Caption(), antes2 = texto2.Caption();
    protocolo.RecebeSerial(leituras[1]);
    if (texto1.Caption() == antes1 || texto2.Caption() == antes2) {
        state.SkipWithError("the vectormeter texts do not follow the readings");
        return;
    }

    qsizetype n = 0;
    for (auto _ : state) {
        if (pipeline.Estado().ContagemMedia >= pipeline.Estado().Medias) {
            state.PauseTiming();
            QCoreApplication::processEvents(); // the paints the texts asked for
            pipeline.ZeraMedia();              // always measure a growing average
            state.ResumeTiming();
        }
        protocolo.RecebeSerial(leituras[n++ % 2]);
        benchmark::DoNotOptimize(texto1.Caption().size() + texto2.Caption().size());
    }
}
BENCHMARK(LeituraNaJanela)
    ->Arg(0)
    ->Arg(int(TDiagnostico::MaximoEntradas))
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return RodaBenchmarksDeJanelas(argc, argv);
}
