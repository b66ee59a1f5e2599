/*
 * Builds the serial link page as a grid of port, baud, manual-entry and diagnostics controls. Each
 * user change goes straight to the link controller, and the controller's signals redraw the port
 * list, the selection and the serial controls. The diagnostics model streams entries in through
 * AcrescentaLinha, which writes to the text box only while the page is visible and otherwise sets
 * FDesatualizado. showEvent then calls Reconstroi, which redraws only the newest LinhasVisiveis
 * entries from the model. AparaTexto keeps the text box capped, and btnLogClick saves the model's
 * full list through the dialog interface.
 */
#include "options/PaginaPortaComunicacao.h"

#include "common/Dialogos.h"
#include "link/BaudRate.h"
#include "link/ControladorLink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextEdit>

namespace {

// Creates a child of pai with both an object name and an accessible name, so every control built
// here can be found by name and is announced by screen readers even where its visible text
// differs.
template <typename T> T *Controle(QWidget *pai, const char *nome, const QString &acessivel)
{
    auto *c = new T(pai);
    c->setObjectName(QLatin1StringView(nome));
    c->setAccessibleName(acessivel);
    return c;
}

} // namespace

PaginaPortaComunicacao::PaginaPortaComunicacao(TControladorLink &link, TDiagnostico &diagnostico,
                                               IDialogos &dialogos, QWidget *parent)
    : QWidget(parent), FLink(link), FDiagnostico(diagnostico), FDialogos(dialogos)
{
    setObjectName(QStringLiteral("PaginaPortaComunicacao"));

    auto *lblPorta = Controle<QLabel>(this, "LblPorta", QStringLiteral("Porta:"));
    lblPorta->setText(QStringLiteral("Porta:"));
    cmbxPortaSerial = Controle<QComboBox>(this, "cmbxPortaSerial", QStringLiteral("Porta serial"));
    cmbxPortaSerial->setToolTip(QStringLiteral("Selecione a porta serial"));
    lblPorta->setBuddy(cmbxPortaSerial);
    ButtonBuscaPorta =
        Controle<QPushButton>(this, "ButtonBuscaPorta", QStringLiteral("Busca Porta"));
    ButtonBuscaPorta->setText(QStringLiteral("Busca Porta"));
    chckbxFixaPorta = Controle<QCheckBox>(this, "chckbxFixaPorta", QStringLiteral("Fixar porta"));
    chckbxFixaPorta->setText(QStringLiteral("Fixar porta"));
    LblBaud = Controle<QLabel>(this, "LblBaud", QStringLiteral("Baud Rate:"));
    LblBaud->setText(QStringLiteral("Baud Rate:"));
    ComboBoxBaudRate = Controle<QComboBox>(this, "ComboBoxBaudRate", QStringLiteral("Baud Rate"));
    // The combo's index, not its text, is what currentIndexChanged hands to the controller, so the
    // item order of TextosBaudRate is what gives each index its meaning.
    ComboBoxBaudRate->addItems(TextosBaudRate());
    ComboBoxBaudRate->setCurrentIndex(IndiceBaudRatePadrao);
    LblBaud->setBuddy(ComboBoxBaudRate);
    CheckBoxManual = Controle<QCheckBox>(this, "CheckBoxManual", QStringLiteral("Digitar Valores"));
    CheckBoxManual->setText(QStringLiteral("Digitar Valores"));
    LblDiagnostico = Controle<QLabel>(this, "LblDiagnostico", QStringLiteral("Diagnóstico"));
    LblDiagnostico->setText(QStringLiteral("Diagnóstico"));
    rchedtDiagnostico =
        Controle<QTextEdit>(this, "rchedtDiagnostico", QStringLiteral("Diagnóstico"));
    // Read-only and unwrapped: the user cannot edit the log, and a long entry scrolls sideways
    // instead of folding onto a second visual line.
    rchedtDiagnostico->setReadOnly(true);
    rchedtDiagnostico->setLineWrapMode(QTextEdit::NoWrap);
    LblDiagnostico->setBuddy(rchedtDiagnostico);
    btnLog = Controle<QPushButton>(this, "btnLog", QStringLiteral("Salvar Arquivo"));
    btnLog->setText(QStringLiteral("Salvar Arquivo"));

    auto *grade = new QGridLayout(this);
    grade->addWidget(lblPorta, 0, 0);
    grade->addWidget(cmbxPortaSerial, 0, 1);
    grade->addWidget(ButtonBuscaPorta, 0, 2);
    grade->addWidget(chckbxFixaPorta, 0, 3);
    grade->addWidget(LblBaud, 1, 0);
    grade->addWidget(ComboBoxBaudRate, 1, 1);
    grade->addWidget(CheckBoxManual, 1, 3);
    grade->addWidget(LblDiagnostico, 2, 0, 1, 4);
    grade->addWidget(rchedtDiagnostico, 3, 0, 1, 4);
    grade->addWidget(btnLog, 4, 3);
    // Row 3 (the diagnostics text) and column 1 take the extra space, so the text grows with the
    // page while the buttons and tick boxes keep their size.
    grade->setRowStretch(3, 1);
    grade->setColumnStretch(1, 1);

    // activated fires only on a user pick, never on the programmatic changes made in
    // PreencheListaPortas and SelecionaPorta; the port number is taken from the item's data, not
    // from its position.
    connect(cmbxPortaSerial, &QComboBox::activated, this,
            [this](int indice) { FLink.EscolhePorta(cmbxPortaSerial->itemData(indice).toInt()); });
    connect(ButtonBuscaPorta, &QPushButton::clicked, &FLink, &TControladorLink::BuscaPorta);
    // currentIndexChanged also fires on programmatic changes such as DefineBaudRate, so a rate
    // restored from the settings reaches the controller as well.
    connect(ComboBoxBaudRate, &QComboBox::currentIndexChanged, &FLink,
            &TControladorLink::DefineBaudRatePorIndice);
    // The controller is told first, then any other window through CheckBoxManualClick.
    connect(CheckBoxManual, &QCheckBox::toggled, this, [this](bool ligada) {
        FLink.DefineEntradaManual(ligada);
        emit CheckBoxManualClick(ligada);
    });
    connect(chckbxFixaPorta, &QCheckBox::toggled, &FLink, &TControladorLink::DefinePortaFixa);
    connect(btnLog, &QPushButton::clicked, this, &PaginaPortaComunicacao::btnLogClick);

    connect(&FLink, &TControladorLink::portasAtualizadas, this,
            &PaginaPortaComunicacao::PreencheListaPortas);
    connect(&FLink, &TControladorLink::portaSelecionada, this,
            &PaginaPortaComunicacao::SelecionaPorta);
    connect(&FLink, &TControladorLink::serialVisivel, this, &PaginaPortaComunicacao::MostraSerial);
    connect(&FDiagnostico, &TDiagnostico::entradaAdicionada, this,
            &PaginaPortaComunicacao::AcrescentaLinha);
    // When the model is emptied, the text follows at once, visible or not, and nothing is left to
    // rebuild.
    connect(&FDiagnostico, &TDiagnostico::limpo, this, [this] {
        rchedtDiagnostico->clear();
        FDesatualizado = false;
    });

    // Signals sent before this page existed were missed, so the current port list, selection and
    // serial visibility are pulled once here.
    PreencheListaPortas();
    SelecionaPorta(FLink.NumeroPorta());
    MostraSerial(FLink.SerialVisivel());
    // Entries already held by the model are not in the text yet; flagging them makes the first
    // showEvent rebuild it.
    FDesatualizado = !FDiagnostico.Entradas().empty();
}

bool PaginaPortaComunicacao::PortaFixa() const
{
    return chckbxFixaPorta->isChecked();
}

void PaginaPortaComunicacao::DefinePortaFixa(bool fixa)
{
    chckbxFixaPorta->setChecked(fixa);
}

QString PaginaPortaComunicacao::BaudRate() const
{
    return ComboBoxBaudRate->currentText();
}

int PaginaPortaComunicacao::IndiceBaudRate() const
{
    return ComboBoxBaudRate->currentIndex();
}

void PaginaPortaComunicacao::DefineBaudRate(const QString &texto)
{
    // findText matches the whole text, case-sensitively by default, so a text with extra spaces
    // finds nothing and gives -1.
    const int indice = ComboBoxBaudRate->findText(texto);
    if (indice >= 0)
        ComboBoxBaudRate->setCurrentIndex(indice);
}

bool PaginaPortaComunicacao::EntradaManual() const
{
    return CheckBoxManual->isChecked();
}

void PaginaPortaComunicacao::PreencheListaPortas()
{
    // The blocker silences signals while the list is cleared and refilled. Adding the first item
    // to the empty combo makes it current, and it stays so until SelecionaPorta is called.
    const QSignalBlocker bloqueio(cmbxPortaSerial);
    cmbxPortaSerial->clear();
    // Each item shows TextoPorta's text and carries the port number as data, which SelecionaPorta
    // and the activated handler look up.
    for (const TPortaInfo &p : FLink.Portas())
        cmbxPortaSerial->addItem(TextoPorta(p), p.Numero);
}

void PaginaPortaComunicacao::SelecionaPorta(int numero)
{
    const QSignalBlocker bloqueio(cmbxPortaSerial);
    // A number not in the list gives findData -1, which leaves no item selected; no placeholder
    // item is added here.
    cmbxPortaSerial->setCurrentIndex(cmbxPortaSerial->findData(numero));
}

void PaginaPortaComunicacao::MostraSerial(bool visivel)
{
    // Only the port and baud controls change. "Digitar Valores" and the diagnostics stay visible,
    // so manual entry can still be reached.
    for (QWidget *w :
         {static_cast<QWidget *>(cmbxPortaSerial), static_cast<QWidget *>(ButtonBuscaPorta),
          static_cast<QWidget *>(chckbxFixaPorta), static_cast<QWidget *>(LblBaud),
          static_cast<QWidget *>(ComboBoxBaudRate)})
        w->setVisible(visivel);
}

// Every received line comes here, several a second for hours: the text box is
// written only while on show, and trimmed in batches, so that a reading never
// waits for the layout of a long document.
void PaginaPortaComunicacao::AcrescentaLinha(const QString &texto, TCorRgb cor)
{
    // Hidden page: no drawing at all, only the stale mark; showEvent rebuilds the text from the
    // model, which keeps every entry.
    if (!isVisible()) {
        FDesatualizado = true;
        return;
    }
    // Insert first, then trim the oldest blocks over the cap, then scroll so that the newest line
    // is in view.
    InsereLinha(texto, cor);
    AparaTexto();
    RolaAoFim();
}

void PaginaPortaComunicacao::InsereLinha(const QString &texto, TCorRgb cor)
{
    // A cursor of its own at the end, independent of wherever the user has clicked or selected in
    // the text.
    QTextCursor cursor(rchedtDiagnostico->document());
    cursor.movePosition(QTextCursor::End);
    // A new block is opened only after existing text, so an empty document gets no blank first
    // line.
    if (!rchedtDiagnostico->document()->isEmpty())
        cursor.insertBlock();
    // The format is given with each insertion, so each entry keeps its own colour and the next one
    // does not inherit it.
    QTextCharFormat formato;
    formato.setForeground(QColor::fromRgb(cor));
    cursor.insertText(texto, formato);
}

void PaginaPortaComunicacao::AparaTexto()
{
    // With LinhasVisiveis at 2000 the batch is 200. Nothing is removed until there are 2201
    // blocks; then 201 are cut at once, back to 2000. Trimming therefore runs about once every 200
    // lines rather than on each one.
    constexpr int lote = LinhasVisiveis / 10;
    QTextDocument *doc = rchedtDiagnostico->document();
    if (doc->blockCount() <= LinhasVisiveis + lote)
        return;
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::Start);
    // Anchored at the start and moved blockCount − LinhasVisiveis blocks down, the selection
    // covers exactly the oldest surplus blocks with their breaks.
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor,
                        doc->blockCount() - LinhasVisiveis);
    cursor.removeSelectedText();
}

void PaginaPortaComunicacao::Reconstroi()
{
    rchedtDiagnostico->clear();
    const auto &entradas = FDiagnostico.Entradas();
    // Newest entries only. With 5000 entries, inicio is 3000 and the last 2000 are drawn; with 150
    // entries, inicio is 0 and all are drawn.
    const std::size_t inicio =
        entradas.size() > std::size_t(LinhasVisiveis) ? entradas.size() - LinhasVisiveis : 0;
    QTextCursor lote(rchedtDiagnostico->document());
    // Every insertion of the loop falls inside one edit block of the document, so together they
    // form a single undo step.
    lote.beginEditBlock();
    for (std::size_t i = inicio; i < entradas.size(); ++i)
        InsereLinha(TDiagnostico::TextoCompleto(entradas[i]), entradas[i].Cor);
    lote.endEditBlock();
    FDesatualizado = false;
    RolaAoFim();
}

void PaginaPortaComunicacao::RolaAoFim()
{
    QScrollBar *barra = rchedtDiagnostico->verticalScrollBar();
    barra->setValue(barra->maximum());
}

void PaginaPortaComunicacao::showEvent(QShowEvent *evento)
{
    // The base handler runs first; from here isVisible holds, so later entries reach the text
    // directly through AcrescentaLinha.
    QWidget::showEvent(evento);
    if (FDesatualizado)
        Reconstroi();
}

void PaginaPortaComunicacao::btnLogClick()
{
    const QString arquivo = FDialogos.SalvarArquivo(
        this, QStringLiteral("Salvar Arquivo"), QString(), QStringLiteral("Arquivos Log (*.log)"));
    // An empty name means the dialog was cancelled: nothing is saved and no message is shown.
    if (arquivo.isEmpty())
        return;
    QString erro;
    // Salva writes the model's entries, not the trimmed text; on failure, the reason it reports is
    // shown after the file name.
    if (!FDiagnostico.Salva(arquivo, &erro))
        FDialogos.Mensagem(this,
                           QStringLiteral("Não foi possível salvar o arquivo ") + arquivo +
                               QStringLiteral(":\r") + erro,
                           QStringLiteral("Atenção"), TIconeMensagem::Atencao);
}
