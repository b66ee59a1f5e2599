#pragma once
// The reading pipeline on its own, against recorders of the windows and the
// port: a bench with a calibrated two-plane rotor, shared by its tests.
#include "GravadorLeitura.h"
#include "common/LocaleNumerico.h"
#include "job/Trabalho.h"
#include "link/Pipeline.h"

#include <QLocale>
#include <QMetaType>
#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(TPaginaCalibra)
Q_DECLARE_METATYPE(FormaPonta)

namespace BancoPipeline {

inline QString Numero(double x)
{
    QString t = QString::number(x, 'f', 4);
    while (t.endsWith(u'0'))
        t.chop(1);
    if (t.endsWith(u'.'))
        t.chop(1);
    t.replace(u'.', SeparadorDecimal());
    return t;
}

// A program with a two-plane calibration whose influence matrix is the
// identity with 1 g trial masses: the correction mass of each plane is then
// the amplitude of its running average, which the tests read back.
struct Banco
{
    TTrabalho trabalho;
    TVistaGravada vista;
    TCalibracaoGravada calibracao;
    TInterfaceGravada porta;
    TDadosCorrecao &dados = trabalho.Dados();
    int saidas = 0;
    // What the job told the calibration window: read-button releases and
    // the measured vectors' texts, "A1", "F1", "A2", "F2".
    int soltou = 0;
    QMap<QString, QString> campos;
    std::unique_ptr<TPipeline> pipeline;

    explicit Banco(int medias, float rpmRef = 1000.0f)
    {
        dados.Influencia.B11 = {1.0, 0.0};
        dados.Influencia.B22 = {1.0, 0.0};
        TRegistroCalibra r;
        r.PesoM1 = r.PesoM2 = QStringLiteral("1");
        r.RaioM1 = r.RaioM2 = QStringLiteral("100");
        trabalho.DefineCalibracao(r);
        dados.Gramas.Ideal[1] = dados.Gramas.Ideal[2] = 1000.0f; // approved: relay on
        QObject::connect(&trabalho, &TTrabalho::LeituraTerminada, [this] { ++soltou; });
        QObject::connect(&trabalho, &TTrabalho::VetorMedido,
                         [this](TCampoCalibra amplitude, TCampoCalibra fase) {
                             const TRegistroCalibra &c = trabalho.Calibracao();
                             const int plano = DescricaoCampo(amplitude).Plano;
                             campos[QStringLiteral("A%1").arg(plano)] =
                                 c.*DescricaoCampo(amplitude).Membro;
                             campos[QStringLiteral("F%1").arg(plano)] =
                                 c.*DescricaoCampo(fase).Membro;
                         });
        pipeline = std::make_unique<TPipeline>(trabalho, vista, calibracao, porta, medias);
        pipeline->DefineSaida([this] { ++saidas; });
        pipeline->AplicaRPMRef(rpmRef);
    }

    // Two planes (modo 0), or one plane at bearing 1 or 2.
    void Modo(int modo)
    {
        TRegistroCalibra r = trabalho.Calibracao();
        r.DoisPlanos = modo == 0;
        r.Mancal1 = modo != 2;
        trabalho.DefineCalibracao(r);
    }

    // "Usar residual inicial", in the options and so in the calibration.
    void Residual(bool usar)
    {
        OpcoesCorrecao o = trabalho.Opcoes();
        o.UsarResidualInicial = usar;
        trabalho.DefineOpcoes(o);
        TRegistroCalibra r = trabalho.Calibracao();
        r.UsarResidual = usar;
        trabalho.DefineCalibracao(r);
    }

    void Vetores(float a1, float f1, float a2, float f2)
    {
        pipeline->ProcessaCampo(u'A', Numero(a1));
        pipeline->ProcessaCampo(u'B', Numero(f1));
        pipeline->ProcessaCampo(u'C', Numero(a2));
        pipeline->ProcessaCampo(u'D', Numero(f2));
    }

    void Leitura(float a1, float f1, float a2, float f2,
                 const QString &rpm = QStringLiteral("1000"))
    {
        Vetores(a1, f1, a2, f2);
        pipeline->ProcessaCampo(u'E', rpm);
    }

    const TEstadoLeitura &estado() const { return pipeline->Estado(); }
};

inline bool Perto(double a, double b, double tol = 1e-4)
{
    return std::fabs(a - b) <= tol;
}

} // namespace BancoPipeline

using namespace BancoPipeline;
