#pragma once

#include <QString>
#include <QtGlobal>

class TVectormeter;

// What the calibration window needs from the main window and the reading
// path: displays and actions, never the job's data (the window reads and
// writes those in the job, TTrabalho). Tests use a double. Planes are
// numbered 1 and 2.
class IPrincipalCalibra
{
public:
    virtual ~IPrincipalCalibra() = default;

    // The plane's vectormeter; the calibration window sets its divisions,
    // standard weight, ghost, scale and result.
    virtual TVectormeter &Vectormeter(int plano) = 0;
    // Mode visibility: vectormeter 1 hidden for bearing 2, 2 for bearing 1.
    virtual void MostraVectormeter(int plano, bool visivel) = 0;

    // Grade and show one plane (the main window's routines of the same names).
    virtual void CompareNorma(int plano) = 0;
    virtual void MostraResultado(int plano) = 0;
    // The "Valor Inicial" action, which asks "Definir este valor como inicial?" itself.
    virtual void tlbtnValorInicialClick() = 0;
    // Whether the tool button "Escala" is down.
    virtual bool EscalaAutomatica() const = 0;

    // The reference speed RPMRef and the current speed Rotacao (RPM).
    virtual float RPMRef() const = 0;
    virtual void DefineRPMRef(float rpm) = 0;
    virtual float Rotacao() const = 0;
    // The main speed gauge: its range (maximum set first, then minimum) and
    // its maximum alone.
    virtual void DefineFaixaVelocimetro(int minimo, int maximo) = 0;
    virtual void DefineMaximoVelocimetro(int maximo) = 0;

    // The averaging selector: its item index; selecting one makes Medias
    // follow the number it shows.
    virtual int IndiceMedias() const = 0;
    virtual void DefineIndiceMedias(int indice) = 0;
    // Medias := the number the averaging selector shows.
    virtual void RestauraMedias() = 0;
    // The average in progress delivers no result: ResultadoEnviado := true,
    // PrimeiraMedida := false, ContagemMedia := Medias + 1.
    virtual void SuspendeResultado() = 0;
    // Restarts the running average (the read button went down).
    virtual void ZeraMedia() = 0;
    // The interface port is open or the interface was found.
    virtual bool InterfaceConectada() const = 0;

    // The advice on the trial runs (empty: none), shown without waiting.
    virtual void MostraQualidadeCalibracao(const QString &texto) { Q_UNUSED(texto); }

    // The status pane pnFilePath: name of the loaded calibration file.
    virtual void DefineArquivoCalibracao(const QString &nome) = 0;
    // A report template named by a calibration file ("Relatorio"/"Nome",
    // never empty here): the report window selects it when it can.
    virtual void SelecionaModeloRelatorio(const QString &caminho) = 0;
};
