/*
 * Builds the auxiliary output page: a form of port, baud rate and template line on the left, with
 * the commands help below it, and the list of template variables on the right. Each control is
 * wired straight to the TPortaSaida object, so ticking "Ativa", typing the template, choosing a
 * port or rate and pressing the test button reach it at once. AplicaConfig pushes stored settings
 * into both the controls and the output object. GuardaConfig reads them back, taking the port
 * number from the output object rather than from the combo.
 */
#include "options/PaginaPortaSaida.h"

#include "common/Configuracao.h"
#include "link/BaudRate.h"
#include "link/PortaSaida.h"
#include "ui/NomeControle.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Display text only: the page neither reads nor checks these placeholders, and the doubled
// backslashes make the help show \n and \r literally.
const QString kVariaveis =
    QStringLiteral("\\n = Nova Linha (#10)\n"
                   "\\r = Carrier Return (#13)\n"
                   "\n"
                   "%ROT = Rotação Atual\n"
                   "\n"
                   "Para Valores em g.mm:\n"
                   "%GMM1 \n"
                   "%GMM2 \n"
                   "\n"
                   "Para Valor em ISO G\n"
                   "%ISO1\n"
                   "%ISO2\n"
                   "\n"
                   "Para Valores em Gramas:\n"
                   "%GRS1\n"
                   "%GRS2\n"
                   "\n"
                   "Obs: \n"
                   "- Textos podem ser intercalados com as variáveis\n"
                   "- Caracteres \"1\" ou \"2\" após variável indicam o plano");

// Help text for the commands listed, shown as it stands and never parsed here.
const QString kComandos = QStringLiteral("\"BALANCE\" = Refaz Balanceamento.\n"
                                         "\"RESULTADO\" = Envia os resultados sem refazer \n"
                                         "o Balanceamento.\n"
                                         "\n"
                                         "Obs.: Os comandos devem terminar com CR \n"
                                         "(#13).");

// A label parented to the page and named through NomeiaControle, so the page owns it and it can be
// found by name.
QLabel *Rotulo(QWidget *dono, const QString &nome, const QString &texto)
{
    auto *rotulo = new QLabel(texto, dono);
    NomeiaControle(rotulo, nome);
    return rotulo;
}

// Read-only help: selectable, so it can be copied into the template.
QLabel *Ajuda(QWidget *dono, const QString &nome, const QString &texto)
{
    QLabel *rotulo = Rotulo(dono, nome, texto);
    rotulo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rotulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return rotulo;
}

} // namespace

PaginaPortaSaida::PaginaPortaSaida(TPortaSaida &saida, QWidget *parent)
    : QWidget(parent), FSaida(saida)
{
    setObjectName(QStringLiteral("TabPortaSaida"));

    CheckBoxSaidaAtiva = new QCheckBox(QStringLiteral("Ativa"), this);
    NomeiaControle(CheckBoxSaidaAtiva, QStringLiteral("CheckBoxSaidaAtiva"));
    PortComboBoxSaida = new QComboBox(this);
    NomeiaControle(PortComboBoxSaida, QStringLiteral("PortComboBoxSaida"));
    PortComboBoxSaida->setToolTip(QStringLiteral("Selecione a porta serial"));
    ComboBoxBRsaida = new QComboBox(this);
    NomeiaControle(ComboBoxBRsaida, QStringLiteral("ComboBoxBRsaida"));
    ComboBoxBRsaida->addItems(TextosBaudRate());
    ComboBoxBRsaida->setCurrentIndex(IndiceBaudRatePadrao);
    EditSaida = new QLineEdit(this);
    NomeiaControle(EditSaida, QStringLiteral("EditSaida"));
    ButtonEnviaTeste = new QPushButton(QStringLiteral("Enviar como Teste"), this);
    NomeiaControle(ButtonEnviaTeste, QStringLiteral("ButtonEnviaTeste"));

    auto *form = new QFormLayout;
    // Each row gets a named caption made the buddy of its control, so the caption's mnemonic moves
    // focus to that control.
    const auto linha = [this, form](const char *nome, const QString &texto, QWidget *controle) {
        QLabel *rotulo = Rotulo(this, QLatin1StringView(nome), texto);
        rotulo->setBuddy(controle);
        form->addRow(rotulo, controle);
    };
    linha("LabelPortaSaida", QStringLiteral("Porta Saída:"), PortComboBoxSaida);
    linha("LabelBRsaida", QStringLiteral("Baud Rate:"), ComboBoxBRsaida);
    linha("LabelEditSaida", QStringLiteral("Linha de Saída:"), EditSaida);
    // The example row's value is selectable help, not an input; it uses the same placeholders as
    // the variables list.
    form->addRow(Rotulo(this, QStringLiteral("LabelExemploSaida"), QStringLiteral("Exemplo:")),
                 Ajuda(this, QStringLiteral("lblExemploSaida"),
                       QStringLiteral("ATT %ROT \\n\\r %GMM1 %GMM2 \\n\\r")));

    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(CheckBoxSaidaAtiva);
    esquerda->addLayout(form);
    esquerda->addWidget(ButtonEnviaTeste, 0, Qt::AlignLeft);
    esquerda->addSpacing(12);
    esquerda->addWidget(
        Rotulo(this, QStringLiteral("LabelComandosSaida"), QStringLiteral("Comandos Recebidos:")));
    esquerda->addWidget(Ajuda(this, QStringLiteral("lblComandosSaida"), kComandos));
    esquerda->addStretch();
    auto *direita = new QVBoxLayout;
    direita->addWidget(Rotulo(this, QStringLiteral("LabelVariaveisSaida"),
                              QStringLiteral("Variáveis disponíveis:")));
    direita->addWidget(Ajuda(this, QStringLiteral("lblVariaveisSaida"), kVariaveis));
    direita->addStretch();
    // The left column takes the extra width (stretch 1), while the right keeps the help text's
    // natural width.
    auto *colunas = new QHBoxLayout(this);
    colunas->addLayout(esquerda, 1);
    colunas->addSpacing(12);
    colunas->addLayout(direita);

    // The tick box and the template go straight to the output object; typing reaches DefineModelo
    // on every keystroke.
    connect(CheckBoxSaidaAtiva, &QCheckBox::toggled, &FSaida, &TPortaSaida::DefineAtiva);
    connect(EditSaida, &QLineEdit::textChanged, &FSaida, &TPortaSaida::DefineModelo);
    // activated reacts to user choices only, so the programmatic selections in SelecionaPorta
    // never call EscolhePorta.
    connect(PortComboBoxSaida, &QComboBox::activated, this,
            &PaginaPortaSaida::PortComboBoxSaidaChange);
    // currentIndexChanged also fires for programmatic index changes, including the one
    // AplicaConfig may make.
    connect(ComboBoxBRsaida, &QComboBox::currentIndexChanged, this,
            &PaginaPortaSaida::ComboBoxBRsaidaChange);
    connect(ButtonEnviaTeste, &QPushButton::clicked, &FSaida, &TPortaSaida::EnviaTeste);
    // When the output object reports a new port list, the combo is refilled and the current port
    // reselected.
    connect(&FSaida, &TPortaSaida::portasAtualizadas, this, &PaginaPortaSaida::PreencheListaPortas);

    // Filled once now, so the combo already holds the ports before the first update arrives.
    PreencheListaPortas();
}

void PaginaPortaSaida::AplicaConfig(const TConfigOpcoes &c)
{
    CheckBoxSaidaAtiva->setChecked(c.SaidaAtivo);
    // A stored rate not in the list leaves the default index in place.
    const int baud = ComboBoxBRsaida->findText(c.SaidaBaudRate);
    if (baud >= 0)
        ComboBoxBRsaida->setCurrentIndex(baud);
    // Called directly because setCurrentIndex signals only when the index changes. When the stored
    // rate equals the default, the output object would otherwise never receive it.
    ComboBoxBRsaidaChange(ComboBoxBRsaida->currentIndex());
    // setText signals textChanged only when the text differs, so the template is also handed over
    // explicitly, for example when both are empty.
    EditSaida->setText(c.TextoSaida);
    FSaida.DefineModelo(c.TextoSaida);
    // A negative stored number becomes 0, which the combo lists as no port.
    FSaida.AbrePortaArmazenada(qMax(0, c.SaidaComPort));
    // The combo shows the port the output object reports after opening, which may differ from the
    // one stored.
    SelecionaPorta(FSaida.NumeroPorta());
}

void PaginaPortaSaida::GuardaConfig(TConfigOpcoes &c) const
{
    c.SaidaAtivo = Ativa();
    // The port comes from the output object, so a port that is kept but not plugged in is saved
    // back as it was.
    c.SaidaComPort = Porta();
    c.SaidaBaudRate = BaudRate();
    c.TextoSaida = TextoSaida();
}

bool PaginaPortaSaida::Ativa() const
{
    return CheckBoxSaidaAtiva->isChecked();
}

int PaginaPortaSaida::Porta() const
{
    return FSaida.NumeroPorta();
}

QString PaginaPortaSaida::BaudRate() const
{
    return ComboBoxBRsaida->currentText();
}

QString PaginaPortaSaida::TextoSaida() const
{
    return EditSaida->text();
}

// "(nenhuma)" first: the output port is optional. A stored port not plugged
// in today stays listed, so the operator sees what is configured.
void PaginaPortaSaida::PreencheListaPortas()
{
    const QSignalBlocker bloqueio(PortComboBoxSaida);
    PortComboBoxSaida->clear();
    // An empty first item carrying 0 stands for "no output port", so 0 is always found by
    // SelecionaPorta.
    PortComboBoxSaida->addItem(QString(), 0);
    for (const TPortaInfo &p : FSaida.Portas())
        PortComboBoxSaida->addItem(TextoPorta(p), p.Numero);
    // clear and the first addItem leave the empty item current; reselecting puts the output
    // object's port back.
    SelecionaPorta(FSaida.NumeroPorta());
}

void PaginaPortaSaida::SelecionaPorta(int numero)
{
    const QSignalBlocker bloqueio(PortComboBoxSaida);
    // A number missing from the list, such as a stored port not plugged in, is appended as "COM"
    // plus the number and then selected; 7, for instance, gives "COM7".
    int indice = PortComboBoxSaida->findData(numero);
    if (indice < 0) {
        PortComboBoxSaida->addItem(QStringLiteral("COM") + QString::number(numero), numero);
        indice = PortComboBoxSaida->count() - 1;
    }
    PortComboBoxSaida->setCurrentIndex(indice);
}

void PaginaPortaSaida::PortComboBoxSaidaChange(int indice)
{
    // EscolhePorta returns the port actually chosen; reselecting it makes the combo show that port
    // even when it differs from the item clicked.
    const int escolhida = FSaida.EscolhePorta(PortComboBoxSaida->itemData(indice).toInt());
    SelecionaPorta(escolhida);
}

void PaginaPortaSaida::ComboBoxBRsaidaChange(int indice)
{
    // The index is turned into a rate through BaudRatePorIndice, matching the list TextosBaudRate
    // filled the combo with.
    FSaida.DefineBaudRate(BaudRatePorIndice(indice));
}
