// What the report window does when the operator acts on it: the list
// clicks, the rebuild, the picture, the additional data and the PDF.
#include "common/ArquivoTexto.h"
#include "common/Configuracao.h"
#include "common/Dialogos.h"
#include "reportengine/ExportaPdf.h"
#include "reportengine/Figura.h"
#include "reportengine/FormatoFr3.h"
#include "reportengine/PreencheVariaveis.h"
#include "reportengine/PreparacaoRelatorio.h"
#include "reports/ArquivoDados.h"
#include "reports/DadosAdicionais.h"
#include "reports/RelatorioVariaveis.h"
#include "reports/SalvarComo.h"
#include "reports/VariaveisCertificado.h"
#include "reports/VereditoRegistro.h"
#include "reportwindows/AbreArquivo.h"
#include "reportwindows/PreviewRelatorio.h"
#include "reportwindows/uRelatorio.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

namespace {

const QString kFiltroPdf = QStringLiteral("Arquivo de Relatório (*.pdf)");
const QString kFiltroFiguras =
    QStringLiteral("Figuras (*.bmp *.ico *.emf *.wmf *.jpg *.jpeg *.png *.gif *.svg *.tif *.tiff);;"
                   "Todos os arquivos (*)");

// Positions of the additional fields in the scroll area.
constexpr int kPassoCampo = 30;
constexpr int kEsquerdaCampo = 120;
constexpr int kLarguraCampo = 200;

// What a template gives a field to start with: its variable's text when it
// is a plain quoted text (the wizard's "Conteúdo"), nothing when blank or a
// formula.
QString ConteudoDoModelo(const TModeloRelatorio &modelo, const QString &nome)
{
    const TVariavelModelo *v = modelo.Variavel(nome);
    if (!v || v->Valor.size() < 2 || !v->Valor.startsWith(u'\'') || !v->Valor.endsWith(u'\''))
        return {};
    QString corpo = v->Valor.mid(1, v->Valor.size() - 2);
    if (QString(corpo).remove(QStringLiteral("''")).contains(u'\''))
        return {};
    corpo.replace(QStringLiteral("''"), QStringLiteral("'"));
    return corpo.trimmed().isEmpty() ? QString() : corpo;
}

} // namespace

void TFrmRelatorio::lstvwRelatorioClick(QTableWidget *lista)
{
    const bool modelos = lista == lstvwRelatorio;
    if (modelos) {
        FFiguraRotor.clear();
        edtFigura->clear();
        if (!CaminhoSelecionado(lstvwRelatorio).isEmpty()) {
            CarregaModeloSelecionado(true);
            for (QToolButton *b : {btnSalvarDados, btnAbrirDados, btnFigura, btnRetiraFigura})
                b->setEnabled(true);
            // What was typed stays under the same caption in the new template;
            // a field it lacks starts with the template's own content.
            const QStringList nomes = FModelo.NomesCategoria(QStringLiteral("Dados Adicionais"));
            const QStringList textos = TextosDosCampos(CamposAdicionais(), nomes);
            RecriaCampos(nomes);
            for (int i = 0; i < FCampos.size(); ++i)
                FCampos[i]->setText(textos[i].isEmpty() ? ConteudoDoModelo(FModelo, nomes[i])
                                                        : textos[i]);
            cmbxZoom->setCurrentText(QStringLiteral("100%"));
            cmbxZoomChange();
            PreparaRelatorio();
        }
    } else {
        const QString registro = CaminhoSelecionado(lstvwDados);
        if (!registro.isEmpty()) {
            TRelatorio lido;
            QString erro;
            QStringList invalidos;
            if (!CarregaDados(registro, lido, &erro, &invalidos)) {
                // The record on show and the report stay; so does the list's
                // selection, which goes back to that record.
                FDialogos.Mensagem(this, erro, QStringLiteral("Atenção"), TIconeMensagem::Erro);
                const QSignalBlocker bloqueio(lstvwDados);
                lstvwDados->clearSelection();
                for (int i = 0; i < lstvwDados->rowCount(); ++i)
                    if (lstvwDados->item(i, 0)->data(Qt::UserRole).toString() == FCaminhoRegistro)
                        lstvwDados->selectRow(i);
                return;
            }
            FRelatorio = lido;
            FCaminhoRegistro = registro;
            // Told beside the buttons with what the drawing says: the
            // values print as "—" and their planes get no verdict.
            FAvisosRegistro = AvisosRegistro(lido);
            if (!invalidos.isEmpty())
                FAvisosRegistro.prepend(MensagemValoresInvalidos(invalidos) + u'.');
        }
    }
    const QString modelo = CaminhoSelecionado(lstvwRelatorio);
    if (modelo.isEmpty() || CaminhoSelecionado(lstvwDados).isEmpty())
        return;
    CarregaModeloSelecionado(!modelos);
    MontaPreview();
    PreparaRelatorio();
    grpbxPreview->setTitle(TituloPreview(lstvwRelatorio->selectedItems().first()->text()));
}

void TFrmRelatorio::CarregaModeloSelecionado(bool avisa)
{
    const QString caminho = CaminhoSelecionado(lstvwRelatorio);
    TLeituraModelo leitura = CarregaModelo(caminho);
    FModelo = leitura.Ok() ? std::move(leitura.Modelo) : TModeloRelatorio();
    FAvisosModelo = leitura.Avisos;
    // A template gone from its folder leaves the report empty in silence; one
    // that is there but cannot be read is worth a word.
    if (!leitura.Ok() && avisa && QFileInfo::exists(caminho))
        FDialogos.Mensagem(this, leitura.Erro, QStringLiteral("Atenção"), TIconeMensagem::Atencao);
}

void TFrmRelatorio::RecriaCampos(const QStringList &nomes)
{
    qDeleteAll(FRotulos);
    qDeleteAll(FCampos);
    FRotulos.clear();
    FCampos.clear();
    for (int i = 0; i < nomes.size(); ++i) {
        const int topo = (i + 1) * kPassoCampo;
        auto *campo = new QLineEdit(FAreaCampos);
        campo->setObjectName(QStringLiteral("lbledtCampo%1").arg(i + 1));
        campo->setGeometry(kEsquerdaCampo, topo, kLarguraCampo, campo->sizeHint().height());
        auto *rotulo = new QLabel(nomes[i], FAreaCampos);
        rotulo->setObjectName(QStringLiteral("lblCampo%1").arg(i + 1));
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rotulo->setGeometry(0, topo, kEsquerdaCampo - 4, campo->height());
        rotulo->setToolTip(nomes[i]);
        rotulo->setBuddy(campo);
        connect(campo, &QLineEdit::textEdited, this, &TFrmRelatorio::CampoEditado);
        campo->show();
        rotulo->show();
        FCampos.append(campo);
        FRotulos.append(rotulo);
    }
    FAreaCampos->resize(kEsquerdaCampo + kLarguraCampo + 10, (int(nomes.size()) + 2) * kPassoCampo);
}

void TFrmRelatorio::CampoEditado()
{
    // The preview follows the fields; a pause in typing rebuilds it once.
    if (!CaminhoSelecionado(lstvwRelatorio).isEmpty() && !CaminhoSelecionado(lstvwDados).isEmpty())
        FReleCampos->start();
}

void TFrmRelatorio::RemontaComCampos()
{
    FReleCampos->stop();
    if (FModelo.Vazio() || CaminhoSelecionado(lstvwRelatorio).isEmpty() ||
        CaminhoSelecionado(lstvwDados).isEmpty())
        return;
    const QList<TVariavelModelo> antes = FModelo.Variaveis;
    MontaPreview();
    if (FModelo.Variaveis != antes)
        PreparaRelatorio();
}

QList<TCampoAdicional> TFrmRelatorio::CamposAdicionais() const
{
    QList<TCampoAdicional> campos;
    for (int i = 0; i < FCampos.size(); ++i)
        campos.append({FRotulos[i]->text(), FCampos[i]->text()});
    return campos;
}

QStringList TFrmRelatorio::NomesCampos() const
{
    QStringList nomes;
    for (const QLabel *rotulo : FRotulos)
        nomes.append(rotulo->text());
    return nomes;
}

void TFrmRelatorio::MontaPreview()
{
    const TCasasResultado casas =
        FQuatroCasas() ? TCasasResultado::Quatro : TCasasResultado::FormataValor;
    PreencheVariaveis(FModelo, VariaveisRelatorio(FRelatorio, CamposAdicionais(), casas));
    // An empty field prints what the calibration recorded: shown greyed in it.
    for (int i = 0; i < FCampos.size(); ++i)
        FCampos[i]->setPlaceholderText(CampoDoRegistro(FRelatorio, FRotulos[i]->text()));
}

void TFrmRelatorio::PreparaRelatorio()
{
    FPreview->Prepara(FModelo, FFiguraRotor);
    MostraAvisos();
}

void TFrmRelatorio::MostraAvisos()
{
    // What the template reader skipped and what the drawing could not show
    // (a picture too large, the time budget): told beside the buttons, as a
    // box would stop the operator at every click on the list.
    QStringList avisos = FAvisosRegistro + FAvisosModelo;
    for (const QString &aviso : FPreview->Avisos())
        if (!avisos.contains(aviso))
            avisos.append(aviso);
    QString texto = avisos.join(u' ');
    if (FPreview->Preparando())
        texto = QStringLiteral("Preparando… ") + texto;
    lblAvisos->setText(texto.trimmed());
    lblAvisos->setToolTip(avisos.join(u'\n'));
}

void TFrmRelatorio::cmbxZoomChange()
{
    const QString zoom = cmbxZoom->currentText();
    if (zoom == QStringLiteral("Toda página"))
        FPreview->DefineZoom(TModoZoom::PaginaToda);
    else if (zoom == QStringLiteral("Largura da página"))
        FPreview->DefineZoom(TModoZoom::LarguraPagina);
    else
        FPreview->DefineZoom(TModoZoom::Fator, QString(zoom).remove(u'%').toInt() / 100.0);
}

void TFrmRelatorio::TlbtnReDoClick()
{
    if (CaminhoSelecionado(lstvwRelatorio).isEmpty() || CaminhoSelecionado(lstvwDados).isEmpty())
        return;
    // Closing the window emptied the report; the template still selected is
    // the one to rebuild, not a blank page.
    if (FModelo.Vazio())
        CarregaModeloSelecionado(true);
    MontaPreview();
    PreparaRelatorio();
}

void TFrmRelatorio::ModeloSalvoNoDesigner(const QString &caminho)
{
    const QString selecionado = CaminhoSelecionado(lstvwRelatorio);
    if (selecionado.isEmpty() || CaminhoSelecionado(lstvwDados).isEmpty() ||
        QFileInfo(selecionado) != QFileInfo(caminho) || (FModelo.Vazio() && !isVisible()))
        return;
    CarregaModeloSelecionado(true);
    // A field added, renamed or removed in the designer shows at once; what
    // was typed stays under its name.
    const QStringList nomes = FModelo.NomesCategoria(QStringLiteral("Dados Adicionais"));
    if (nomes != NomesCampos()) {
        const QStringList textos = TextosDosCampos(CamposAdicionais(), nomes);
        RecriaCampos(nomes);
        for (int i = 0; i < FCampos.size(); ++i)
            FCampos[i]->setText(textos[i]);
    }
    MontaPreview();
    PreparaRelatorio();
}

void TFrmRelatorio::tlbtnGeraRelatorioClick()
{
    // The PDF is drawn here, on the window's thread: a template whose
    // preview could not be drawn within the time budget is not.
    if (FPreview->Esgotado()) {
        lblAvisos->setText(MensagemPrazoEsgotado(PrazoRelatorio()) +
                           QStringLiteral(" O PDF não foi gerado."));
        return;
    }
    // What was typed a moment ago is in the PDF, and on screen with it.
    RemontaComCampos();
    // The record names the PDF: "Bomba-01.BalDados" proposes "Bomba-01.pdf".
    const QString registro = CaminhoSelecionado(lstvwDados);
    const QString nome = registro.isEmpty()
                             ? QStringLiteral("*.pdf")
                             : QFileInfo(registro).completeBaseName() + QStringLiteral(".pdf");
    const QString caminho = EscolheArquivoParaSalvar(
        FDialogos, this, QDir(FConfig.DirDados).filePath(nome), kFiltroPdf, QStringLiteral(".pdf"));
    if (caminho.isEmpty())
        return;
    QString erro;
    if (!ExportaPdf(FModelo, FFiguraRotor, caminho, &erro)) {
        AvisaFalhaGravacao(FDialogos, this, caminho, erro);
        return;
    }
    // Said in the window, never in a box: a job may be running beside it.
    const QString onde = QDir::toNativeSeparators(caminho);
    lblAvisos->setText(FAbridor->Abre(caminho)
                           ? QStringLiteral("PDF gravado em \"%1\".").arg(onde)
                           : QStringLiteral("PDF gravado em \"%1\"; nenhum visualizador de PDF "
                                            "pôde ser aberto.")
                                 .arg(onde));
}

void TFrmRelatorio::btnFiguraClick()
{
    const QString pasta =
        FFiguraRotor.isEmpty() ? FConfig.DirDados : QFileInfo(FFiguraRotor).absolutePath();
    const QString caminho =
        FDialogos.AbrirArquivo(this, QStringLiteral("Abrir"), pasta, kFiltroFiguras);
    if (caminho.isEmpty())
        return;
    const TArquivoFigura figura = LeArquivoFigura(caminho);
    if (!figura.Erro.isEmpty()) {
        FDialogos.Mensagem(this,
                           QStringLiteral("Não foi possível usar a figura \"%1\".\r%2")
                               .arg(QDir::toNativeSeparators(caminho), figura.Erro),
                           QStringLiteral("Atenção"), TIconeMensagem::Atencao);
        return;
    }
    FFiguraRotor = QDir::toNativeSeparators(caminho);
    edtFigura->setText(FFiguraRotor);
    PreparaRelatorio();
}

void TFrmRelatorio::btnRetiraFiguraClick()
{
    if (FDialogos.Mensagem(this, QStringLiteral("Deseja realmente apagar a figura?"),
                           QStringLiteral("Informação"), TIconeMensagem::Informacao,
                           TBotoesMensagem::SimNao) != TRespostaMensagem::Sim)
        return;
    edtFigura->clear();
    FFiguraRotor.clear();
    PreparaRelatorio();
}

void TFrmRelatorio::btnSalvarDadosClick()
{
    EscolheESalvaDadosAdicionais(FDialogos, this, FConfig.DirDados,
                                 TDadosAdicionais{CamposAdicionais(), FFiguraRotor});
}

void TFrmRelatorio::btnAbrirDadosClick()
{
    const std::optional<TDadosAdicionais> dados =
        EscolheEAbreDadosAdicionais(FDialogos, this, FConfig.DirDados, NomesCampos());
    if (!dados)
        return;
    for (int i = 0; i < FCampos.size() && i < dados->Campos.size(); ++i)
        FCampos[i]->setText(dados->Campos[i].Texto);
    FFiguraRotor = dados->ImagemPeca;
    edtFigura->setText(FFiguraRotor);
    CampoEditado();
}
