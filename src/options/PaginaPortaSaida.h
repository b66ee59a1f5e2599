#pragma once

#include "link/ListaPortas.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TPortaSaida;
struct TConfigOpcoes;

// The options window's tab "Porta de Saída Auxiliar": "Ativa", the output
// port and its baud rate, the template "Linha de Saída" with its example
// and help texts, and "Enviar como Teste". The output port object of
// src/link does the work; each change reaches it at once.
class PaginaPortaSaida : public QWidget
{
    Q_OBJECT

public:
    explicit PaginaPortaSaida(TPortaSaida &saida, QWidget *parent = nullptr);

    // Start-up, keys of "Saida": "Ativo", "Baud Rate", "TextoSaida", then
    // "COM Port", whose port is opened (a failure is told once; the number
    // is kept). At closing the same keys are handed back.
    void AplicaConfig(const TConfigOpcoes &config);
    void GuardaConfig(TConfigOpcoes &config) const;

    bool Ativa() const;
    int Porta() const; // the port chosen, 0 for none; also one not plugged in today
    QString BaudRate() const;
    QString TextoSaida() const;

private:
    void PreencheListaPortas();
    void SelecionaPorta(int numero);
    void PortComboBoxSaidaChange(int indice);
    void ComboBoxBRsaidaChange(int indice);

    TPortaSaida &FSaida;
    QCheckBox *CheckBoxSaidaAtiva = nullptr;
    QComboBox *PortComboBoxSaida = nullptr;
    QComboBox *ComboBoxBRsaida = nullptr;
    QLineEdit *EditSaida = nullptr;
    QPushButton *ButtonEnviaTeste = nullptr;
};
