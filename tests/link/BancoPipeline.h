#pragma once
// The reading pipeline on its own, against recorders of the windows and the
// port: a bench with a calibrated two-plane rotor, shared by its tests.
#include "GravadorLeitura.h"
#include "common/LocaleNumerico.h"
#include "link/Pipeline.h"

#include <QLocale>
#include <QMetaType>
#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(PaginaCalibracao)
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
    TVistaGravada vista;
    TCalibracaoGravada calibracao;
    TInterfaceGravada porta;
    TDadosCorrecao dados;
    int saidas = 0;
    std::unique_ptr<TPipeline> pipeline;

    explicit Banco(int medias, float rpmRef = 1000.0f)
    {
        dados.Influencia.B11 = {1.0, 0.0};
        dados.Influencia.B22 = {1.0, 0.0};
        vista.Entradas.Peso1 = vista.Entradas.Peso2 = 1.0f;
        vista.Entradas.Raio1 = vista.Entradas.Raio2 = 100.0f;
        dados.Gramas.Ideal[1] = dados.Gramas.Ideal[2] = 1000.0f; // approved: relay on
        pipeline = std::make_unique<TPipeline>(vista, calibracao, porta, dados, medias);
        pipeline->DefineSaida([this] { ++saidas; });
        pipeline->AplicaRPMRef(rpmRef);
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
