#pragma once

#include "ControleNomeado.h"
#include "ControlesVectormeter.h"
#include "DialogosRoteiro.h"
#include "app/Aplicacao.h"
#include "app/Main.h"
#include "app/VistaPrincipal.h"
#include "calibrationwindow/uCalibra.h"
#include "common/LocaleNumerico.h"
#include "controls/NumIO.h"
#include "controls/PainelEstilo.h"
#include "controls/Vectormeter.h"
#include "link/FonteSemDispositivos.h"
#include "options/PaginaPortaComunicacao.h"
#include "options/uOpcoes.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// A text as the program shows it: a '.' between digits stands for the decimal separator.
inline QString N(QString texto)
{
    static const QRegularExpression ponto(QStringLiteral("(\\d)\\.(\\d)"));
    return texto.replace(ponto, QStringLiteral("\\1") + SeparadorDecimal() + QStringLiteral("\\2"));
}

inline const QColor Vermelho(255, 0, 0);
inline const QColor Preto(0, 0, 0);
inline const QColor Verde(0, 128, 0);

// The whole program in a fresh folder with scripted dialogs, and what the
// tests of the main window's result display reach of it: the vectormeters,
// the calibration data and the options, set as an operator sets them.
class TBancadaVista
{
protected:
    QTemporaryDir FPasta;
    TFonteSemDispositivos FDispositivos;
    TDialogosRoteiro FDialogos;
    std::unique_ptr<TAplicacao> FApp;

    void Inicia()
    {
        QVERIFY(FPasta.isValid());
        FDialogos = TDialogosRoteiro();
        FApp =
            std::make_unique<TAplicacao>(FPasta.filePath(QStringLiteral("MV330.ini")),
                                         FPasta.filePath(QStringLiteral("Documentos")), FDialogos,
                                         FPasta.filePath(QStringLiteral("portas")), FDispositivos);
        FDialogos.Pedidos.clear();
    }
    void Encerra() { FApp.reset(); }

    TAplicacao &App() { return *FApp; }
    TVistaPrincipal &Vista() { return FApp->Vista(); }
    TVectormeter &Vm(int p) { return FApp->Principal().Vectormeter(p); }
    float &RaioC(int p) { return FApp->Dados().RaioCorrecao[p]; }
    TfrmCalibra &Cal() { return FApp->Calibra(); }
    TFormOpcoes &Opc() { return FApp->Opcoes(); }
    QString Resultado(int p) { return Controles(Vm(p)).PanelResultado->Caption(); }
    QString Divisor(int p) { return Controles(Vm(p)).PanelDivisor->Caption(); }

    // An option check box ("Diversos") by its control name.
    QCheckBox *Opcao(const QString &nome) { return Controle<QCheckBox>(Opc(), nome); }
    // "Valores em:" item 0 grams, 1 ISO G, 2 g.mm, clicked.
    void Unidade(int indice)
    {
        Controle<QRadioButton>(Opc(), QStringLiteral("RadioGroupResultadoItem%1").arg(indice))
            ->click();
    }
    // "Digitar Valores" on the tab "Porta Comunicação".
    QCheckBox *Manual()
    {
        return Controle<QCheckBox>(App().PaginaPorta(), QStringLiteral("CheckBoxManual"));
    }

    // A correction on plane p: 2.5 g at 30 degrees, correction radius 100 mm.
    void Correcao(int p, float amplitude = 2.5f, float fase = 30.0f)
    {
        RaioC(p) = 100.0f;
        Vista().DefineFase(p, fase);
        Vista().DefineAmplitude(p, amplitude);
        Vista().MostraResultado(p);
    }

    // Trial data of both planes (1 g at 0 degrees, radius 100 mm) and an
    // identity influence matrix: the correction mass equals the typed amplitude.
    void DoisPlanos()
    {
        using C = TCampoCalibra;
        for (const C campo : {C::RaioM1, C::RaioM2})
            Cal().DefineTextoDoCampo(campo, QStringLiteral("100"));
        for (const C campo : {C::PesoM1, C::PesoM2})
            Cal().DefineTextoDoCampo(campo, QStringLiteral("1"));
        for (const C campo : {C::AnguloM1, C::AnguloM2})
            Cal().DefineTextoDoCampo(campo, QStringLiteral("0"));
        App().Dados().Influencia.B11 = {1.0, 0.0};
        App().Dados().Influencia.B22 = {1.0, 0.0};
        RaioC(1) = 100.0f;
        RaioC(2) = 100.0f;
    }

    // The state a refused action must leave untouched.
    struct Foto
    {
        float Amp1, Fase1, Amp2, Fase2, GhostAmp1, GhostFase1, GhostEscala1, Raio1, Raio2;
        QString Texto1, Texto2;
        bool operator==(const Foto &) const = default;
    };
    Foto Tira()
    {
        return {Vm(1).Amplitude(),
                Vm(1).Phase(),
                Vm(2).Amplitude(),
                Vm(2).Phase(),
                Vm(1).GhostAmplitude(),
                Vm(1).GhostPhase(),
                Vm(1).GhostScale(),
                RaioC(1),
                RaioC(2),
                Resultado(1),
                Resultado(2)};
    }
};
