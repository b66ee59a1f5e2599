#pragma once

#include <QString>
#include <QtGlobal>

class TISO1940;
struct TIncertezaPlano;
class TVectormeter;
struct EstadoInfluencia;
struct TValores;

// What the calibration window needs from the main window. The main window
// implements it; tests use a double. Planes are numbered 1 and 2.
class IPrincipalCalibra
{
public:
    virtual ~IPrincipalCalibra() = default;

    // The plane's vectormeter; the calibration window sets its divisions,
    // standard weight, ghost, scale and result.
    virtual TVectormeter &Vectormeter(int plano) = 0;
    // The plane's correction radius (mm; 0: not set), kept with the job data.
    virtual float RaioCorrecao(int plano) const = 0;
    virtual void DefineRaioCorrecao(int plano, float raio) = 0;
    // Mode visibility: vectormeter 1 hidden for bearing 2, 2 for bearing 1.
    virtual void MostraVectormeter(int plano, bool visivel) = 0;

    // The four result records and the ISO 1940 calculator of the main window.
    virtual TValores &Gramas() = 0;
    virtual TValores &Fase() = 0;
    virtual TValores &Gmm() = 0;
    virtual TValores &ISOG() = 0;
    virtual TISO1940 &ISO1940() = 0;
    // The influence state the calibration finish replaces.
    virtual EstadoInfluencia &Influencia() = 0;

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

    // The uncertainty of the correction just computed for a plane in use.
    virtual void DefineIncerteza(int plano, const TIncertezaPlano &incerteza)
    {
        Q_UNUSED(plano);
        Q_UNUSED(incerteza);
    }
    // The advice on the trial runs (empty: none), shown without waiting.
    virtual void MostraQualidadeCalibracao(const QString &texto) { Q_UNUSED(texto); }

    // The status pane pnFilePath: name of the loaded calibration file.
    virtual void DefineArquivoCalibracao(const QString &nome) = 0;
    // A report template named by a calibration file ("Relatorio"/"Nome",
    // never empty here): the report window selects it when it can.
    virtual void SelecionaModeloRelatorio(const QString &caminho) = 0;
};
