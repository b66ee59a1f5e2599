#include "reportwindows/InspetorObjeto.h"

#include "common/Dialogos.h"
#include "reportengine/EdicaoDesenho.h"
#include "reportengine/Figura.h"
#include "reportwindows/ArvoreRelatorio.h"
#include "reportwindows/ComandosDesenho.h"
#include "ui/NomeControle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const QString kFiltroFiguras =
    QStringLiteral("Figuras (*.bmp *.ico *.jpg *.jpeg *.png *.gif *.svg *.wmf *.emf);;"
                   "Todos os arquivos (*)");

const Qt::Alignment kHorizontais[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                      Qt::AlignJustify};
const Qt::Alignment kVerticais[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};

int IndiceAlinhamento(Qt::Alignment a, const Qt::Alignment *opcoes, int n)
{
    for (int i = 0; i < n; ++i) {
        if (a & opcoes[i])
            return i;
    }
    return 0;
}

QDoubleSpinBox *CampoMm(const QString &nome)
{
    auto *campo = new QDoubleSpinBox;
    campo->setObjectName(nome);
    campo->setRange(-2000, 5000);
    campo->setDecimals(2);
    campo->setSuffix(QStringLiteral(" mm"));
    // A value reaches the template when typed out (Enter, Tab) or stepped.
    campo->setKeyboardTracking(false);
    return campo;
}

} // namespace

TInspetorObjeto::TInspetorObjeto(IDialogos &dialogos, QWidget *parent)
    : QWidget(parent), FDialogos(dialogos)
{
    NomeiaControle(this, QStringLiteral("InspetorObjeto"));
    Cria();
    Mostra({});
}

QPushButton *TInspetorObjeto::Botao(const QString &nome, const QString &texto)
{
    auto *botao = new QPushButton(texto);
    botao->setObjectName(nome);
    return botao;
}

void TInspetorObjeto::Cria()
{
    // Captions above their fields, two narrow fields to a row: the form fits
    // the dock at the window's design size (about 260 pixels inside it) with
    // no sideways scrolling, and reads the same in a wider dock.
    auto *coluna = new QVBoxLayout(this);
    auto *grade = new QGridLayout;
    grade->setColumnStretch(0, 1);
    grade->setColumnStretch(1, 1);
    grade->setVerticalSpacing(2);
    coluna->addLayout(grade);
    coluna->addStretch(1); // the fields stay together at the top
    int linha = 0;
    // A whole row.
    const auto inteira = [&](QWidget *controle) { grade->addWidget(controle, linha++, 0, 1, 2); };
    const auto inteiraLayout = [&](QLayout *controles) {
        grade->addLayout(controles, linha++, 0, 1, 2);
    };
    // A caption that lends its text to `campo` (or only heads a group).
    const auto legenda = [](const QString &texto, QWidget *campo, const QString &nome) {
        auto *rotulo = new QLabel(texto);
        rotulo->setObjectName(nome);
        if (campo)
            rotulo->setBuddy(campo);
        return rotulo;
    };
    const auto campo = [&](const QString &texto, QWidget *controle) {
        inteira(legenda(texto, controle, QStringLiteral("lbl") + controle->objectName()));
        inteira(controle);
    };
    // Two captioned fields side by side.
    const auto par = [&](const QString &texto1, QWidget *campo1, const QString &texto2,
                         QWidget *campo2) {
        grade->addWidget(legenda(texto1, campo1, QStringLiteral("lbl") + campo1->objectName()),
                         linha, 0);
        grade->addWidget(legenda(texto2, campo2, QStringLiteral("lbl") + campo2->objectName()),
                         linha++, 1);
        grade->addWidget(campo1, linha, 0);
        grade->addWidget(campo2, linha++, 1);
    };
    const auto espaco = [&] { grade->setRowMinimumHeight(linha++, 6); };

    lblSelecao = new QLabel;
    lblSelecao->setObjectName(QStringLiteral("lblSelecao"));
    lblSelecao->setWordWrap(true);
    inteira(lblSelecao);
    espaco();

    edtNome = new QLineEdit;
    edtNome->setObjectName(QStringLiteral("edtNome"));
    campo(QStringLiteral("&Nome"), edtNome);
    connect(edtNome, &QLineEdit::editingFinished, this, [this] {
        const QString nome = edtNome->text();
        if (FSelecionados.size() == 1 && nome != FSelecionados.first().Nome)
            Altera(QStringLiteral("Renomear objeto"),
                   [nome](TObjetoRelatorio &o) { o.Nome = nome; });
    });

    spedtX = CampoMm(QStringLiteral("spedtX"));
    spedtY = CampoMm(QStringLiteral("spedtY"));
    spedtLargura = CampoMm(QStringLiteral("spedtLargura"));
    spedtAltura = CampoMm(QStringLiteral("spedtAltura"));
    par(QStringLiteral("&Esquerda"), spedtX, QStringLiteral("&Topo"), spedtY);
    par(QStringLiteral("&Largura"), spedtLargura, QStringLiteral("&Altura"), spedtAltura);
    espaco();
    const auto geometria = [this](QDoubleSpinBox *campo, double TObjetoRelatorio::*membro) {
        connect(campo, &QDoubleSpinBox::valueChanged, this, [this, membro](double mm) {
            const double unidades = MmParaUnidades(mm);
            Altera(
                QStringLiteral("Posição e tamanho"),
                [membro, unidades](TObjetoRelatorio &o) { o.*membro = unidades; },
                kMesclaGeometria);
        });
    };
    geometria(spedtX, &TObjetoRelatorio::X);
    geometria(spedtY, &TObjetoRelatorio::Y);
    geometria(spedtLargura, &TObjetoRelatorio::Largura);
    geometria(spedtAltura, &TObjetoRelatorio::Altura);

    memoTexto = new QPlainTextEdit;
    memoTexto->setObjectName(QStringLiteral("memoTexto"));
    memoTexto->setTabChangesFocus(true);
    memoTexto->setMaximumHeight(90);
    campo(QStringLiteral("Te&xto"), memoTexto);
    connect(memoTexto, &QPlainTextEdit::textChanged, this, [this] {
        const QString texto = memoTexto->toPlainText();
        Altera(
            QStringLiteral("Texto"), [texto](TObjetoRelatorio &o) { o.Texto = texto; },
            kMesclaTexto);
    });

    lblFonte = new QLabel;
    lblFonte->setObjectName(QStringLiteral("lblFonte"));
    lblFonte->setWordWrap(true); // a long family name takes a second line, not width
    btnFonte = Botao(QStringLiteral("btnFonte"), QStringLiteral("&Fonte..."));
    auto *linhaFonte = new QHBoxLayout;
    linhaFonte->addWidget(lblFonte, 1);
    linhaFonte->addWidget(btnFonte, 0, Qt::AlignTop);
    inteira(legenda(QStringLiteral("Fonte"), nullptr, QStringLiteral("lblTituloFonte")));
    inteiraLayout(linhaFonte);
    connect(btnFonte, &QPushButton::clicked, this, &TInspetorObjeto::EscolheFonte);

    btnCorTexto = Botao(QStringLiteral("btnCorTexto"), QStringLiteral("Cor do te&xto..."));
    btnCorFundo = Botao(QStringLiteral("btnCorFundo"), QStringLiteral("Cor de f&undo..."));
    btnSemFundo = Botao(QStringLiteral("btnSemFundo"), QStringLiteral("Sem fundo"));
    inteira(legenda(QStringLiteral("Cores"), nullptr, QStringLiteral("lblTituloCores")));
    grade->addWidget(btnCorTexto, linha, 0);
    grade->addWidget(btnCorFundo, linha++, 1);
    grade->addWidget(btnSemFundo, linha++, 1);
    connect(btnCorTexto, &QPushButton::clicked, this,
            [this] { EscolheCor(QStringLiteral("Cor do texto"), &TObjetoRelatorio::Cor); });
    connect(btnCorFundo, &QPushButton::clicked, this,
            [this] { EscolheCor(QStringLiteral("Cor de fundo"), &TObjetoRelatorio::Fundo); });
    connect(btnSemFundo, &QPushButton::clicked, this, [this] {
        Altera(QStringLiteral("Sem fundo"), [](TObjetoRelatorio &o) { o.Fundo = QColor(); });
    });

    cmbxAlinhamento = new QComboBox;
    cmbxAlinhamento->setObjectName(QStringLiteral("cmbxAlinhamento"));
    cmbxAlinhamento->addItems({QStringLiteral("Esquerda"), QStringLiteral("Centro"),
                               QStringLiteral("Direita"), QStringLiteral("Justificado")});
    cmbxVertical = new QComboBox;
    cmbxVertical->setObjectName(QStringLiteral("cmbxVertical"));
    cmbxVertical->addItems(
        {QStringLiteral("Topo"), QStringLiteral("Meio"), QStringLiteral("Base")});
    par(QStringLiteral("Alin&hamento"), cmbxAlinhamento, QStringLiteral("&Vertical"), cmbxVertical);
    const auto alinhamento = [this] {
        const Qt::Alignment a = kHorizontais[std::max(0, cmbxAlinhamento->currentIndex())] |
                                kVerticais[std::max(0, cmbxVertical->currentIndex())];
        Altera(QStringLiteral("Alinhamento"), [a](TObjetoRelatorio &o) { o.Alinhamento = a; });
    };
    connect(cmbxAlinhamento, &QComboBox::activated, this, alinhamento);
    connect(cmbxVertical, &QComboBox::activated, this, alinhamento);

    chckQuebra = new QCheckBox(QStringLiteral("&Quebra de linha"));
    chckQuebra->setObjectName(QStringLiteral("chckQuebra"));
    chckMarcacao = new QCheckBox(QStringLiteral("&Marcação (HTML)"));
    chckMarcacao->setObjectName(QStringLiteral("chckMarcacao"));
    inteira(chckQuebra);
    inteira(chckMarcacao);
    espaco();
    connect(chckQuebra, &QCheckBox::toggled, this, [this](bool v) {
        Altera(QStringLiteral("Quebra de linha"), [v](TObjetoRelatorio &o) { o.Quebra = v; });
    });
    connect(chckMarcacao, &QCheckBox::toggled, this, [this](bool v) {
        Altera(QStringLiteral("Marcação"), [v](TObjetoRelatorio &o) { o.Marcacao = v; });
    });

    chckMoldura = new QCheckBox(QStringLiteral("M&oldura"));
    chckMoldura->setObjectName(QStringLiteral("chckMoldura"));
    inteira(chckMoldura);
    connect(chckMoldura, &QCheckBox::toggled, this, [this](bool v) {
        Altera(QStringLiteral("Moldura"), [v](TObjetoRelatorio &o) { o.Moldura = v; });
    });
    btnCorMoldura =
        Botao(QStringLiteral("btnCorMoldura"), QStringLiteral("Cor da moldura ou linha..."));
    inteira(btnCorMoldura);
    connect(btnCorMoldura, &QPushButton::clicked, this, [this] {
        EscolheCor(QStringLiteral("Cor da moldura"), &TObjetoRelatorio::CorMoldura);
    });
    spedtEspessura = CampoMm(QStringLiteral("spedtEspessura"));
    spedtEspessura->setRange(0, 25);
    campo(QStringLiteral("E&spessura da linha"), spedtEspessura);
    espaco();
    connect(spedtEspessura, &QDoubleSpinBox::valueChanged, this, [this](double mm) {
        const double unidades = MmParaUnidades(mm);
        Altera(
            QStringLiteral("Espessura da linha"),
            [unidades](TObjetoRelatorio &o) { o.EspessuraMoldura = unidades; }, kMesclaGeometria);
    });

    btnCarregarFigura =
        Botao(QStringLiteral("btnCarregarFigura"), QStringLiteral("&Carregar figura..."));
    btnLimparFigura = Botao(QStringLiteral("btnLimparFigura"), QStringLiteral("Limpar figura"));
    inteira(legenda(QStringLiteral("Figura"), nullptr, QStringLiteral("lblTituloFigura")));
    grade->addWidget(btnCarregarFigura, linha, 0);
    grade->addWidget(btnLimparFigura, linha++, 1);
    connect(btnCarregarFigura, &QPushButton::clicked, this, &TInspetorObjeto::CarregaFigura);
    connect(btnLimparFigura, &QPushButton::clicked, this, [this] {
        Altera(QStringLiteral("Limpar figura"), [](TObjetoRelatorio &o) {
            if (o.Tipo == TTipoObjeto::Figura)
                o.Figura.clear();
        });
    });
    cmbxAjuste = new QComboBox;
    cmbxAjuste->setObjectName(QStringLiteral("cmbxAjuste"));
    cmbxAjuste->addItems({QStringLiteral("Manter proporção"), QStringLiteral("Esticar")});
    campo(QStringLiteral("A&juste da figura"), cmbxAjuste);
    connect(cmbxAjuste, &QComboBox::activated, this, [this](int i) {
        const TAjusteFigura ajuste =
            i == 1 ? TAjusteFigura::Esticar : TAjusteFigura::ManterProporcao;
        Altera(QStringLiteral("Ajuste da figura"),
               [ajuste](TObjetoRelatorio &o) { o.Ajuste = ajuste; });
    });
    chckAutomatico = new QCheckBox(QStringLiteral("Tamanho a&utomático"));
    chckAutomatico->setObjectName(QStringLiteral("chckAutomatico"));
    inteira(chckAutomatico);
    espaco();
    connect(chckAutomatico, &QCheckBox::toggled, this, [this](bool v) {
        Altera(QStringLiteral("Tamanho automático"),
               [v](TObjetoRelatorio &o) { o.TamanhoAutomatico = v; });
    });

    spedtPlano = new QSpinBox;
    spedtPlano->setObjectName(QStringLiteral("spedtPlano"));
    spedtPlano->setRange(1, 2);
    campo(QStringLiteral("&Plano do diagrama"), spedtPlano);
    connect(spedtPlano, &QSpinBox::valueChanged, this, [this](int plano) {
        Altera(QStringLiteral("Plano do diagrama"),
               [plano](TObjetoRelatorio &o) { o.Plano = plano; });
    });
}

void TInspetorObjeto::Mostra(const QList<TObjetoRelatorio> &selecionados)
{
    FSelecionados = selecionados;
    const QList<QWidget *> campos = findChildren<QWidget *>();
    QList<std::shared_ptr<QSignalBlocker>> bloqueios;
    for (QWidget *c : campos)
        bloqueios.append(std::make_shared<QSignalBlocker>(c));

    const auto algum = [&](std::initializer_list<TTipoObjeto> tipos) {
        return std::any_of(selecionados.begin(), selecionados.end(), [&](const auto &o) {
            return std::find(tipos.begin(), tipos.end(), o.Tipo) != tipos.end();
        });
    };
    const bool um = selecionados.size() == 1;
    const bool texto = algum({TTipoObjeto::Texto});
    const TObjetoRelatorio o = selecionados.isEmpty() ? TObjetoRelatorio() : selecionados.first();

    if (selecionados.isEmpty())
        lblSelecao->setText(QStringLiteral("Nenhum objeto selecionado"));
    else if (um)
        lblSelecao->setText(QStringLiteral("%1 (%2)").arg(o.Nome, NomeTipo(o.Tipo)));
    else
        lblSelecao->setText(QStringLiteral("%1 objetos selecionados").arg(selecionados.size()));

    edtNome->setText(um ? o.Nome : QString());
    spedtX->setValue(UnidadesParaMm(o.X));
    spedtY->setValue(UnidadesParaMm(o.Y));
    spedtLargura->setValue(UnidadesParaMm(o.Largura));
    spedtAltura->setValue(UnidadesParaMm(o.Altura));
    for (QWidget *c : {(QWidget *)edtNome, (QWidget *)spedtX, (QWidget *)spedtY,
                       (QWidget *)spedtLargura, (QWidget *)spedtAltura})
        c->setEnabled(um);

    if (memoTexto->toPlainText() != o.Texto)
        memoTexto->setPlainText(o.Texto);
    lblFonte->setText(QStringLiteral("%1, %2 pt%3%4")
                          .arg(o.Fonte)
                          .arg(o.TamanhoFonte)
                          .arg(o.Negrito ? QStringLiteral(", negrito") : QString())
                          .arg(o.Italico ? QStringLiteral(", itálico") : QString()));
    cmbxAlinhamento->setCurrentIndex(IndiceAlinhamento(o.Alinhamento, kHorizontais, 4));
    cmbxVertical->setCurrentIndex(IndiceAlinhamento(o.Alinhamento, kVerticais, 3));
    chckQuebra->setChecked(o.Quebra);
    chckMarcacao->setChecked(o.Marcacao);
    for (QWidget *c : {(QWidget *)memoTexto, (QWidget *)btnCorTexto, (QWidget *)cmbxAlinhamento,
                       (QWidget *)cmbxVertical, (QWidget *)chckQuebra, (QWidget *)chckMarcacao})
        c->setEnabled(texto);
    btnFonte->setEnabled(texto || algum({TTipoObjeto::DiagramaPolar}));
    btnCorFundo->setEnabled(texto || algum({TTipoObjeto::Retangulo}));
    btnSemFundo->setEnabled(btnCorFundo->isEnabled());

    chckMoldura->setChecked(o.Moldura);
    chckMoldura->setEnabled(!selecionados.isEmpty() && !algum({TTipoObjeto::Linha}));
    btnCorMoldura->setEnabled(!selecionados.isEmpty());
    spedtEspessura->setValue(UnidadesParaMm(o.EspessuraMoldura));
    spedtEspessura->setEnabled(!selecionados.isEmpty());

    const bool figura = algum({TTipoObjeto::Figura});
    cmbxAjuste->setCurrentIndex(o.Ajuste == TAjusteFigura::Esticar ? 1 : 0);
    chckAutomatico->setChecked(o.TamanhoAutomatico);
    for (QWidget *c : {(QWidget *)btnCarregarFigura, (QWidget *)btnLimparFigura,
                       (QWidget *)cmbxAjuste, (QWidget *)chckAutomatico})
        c->setEnabled(figura);
    spedtPlano->setValue(o.Plano);
    spedtPlano->setEnabled(algum({TTipoObjeto::DiagramaPolar}));
}

void TInspetorObjeto::Altera(const QString &descricao, const TMudanca &mudanca, int mescla)
{
    if (FAltera && !FSelecionados.isEmpty())
        FAltera(descricao, mudanca, mescla);
}

void TInspetorObjeto::EscolheFonte()
{
    if (FSelecionados.isEmpty())
        return;
    const TObjetoRelatorio &o = FSelecionados.first();
    const auto fonte = FDialogos.EscolherFonte(
        this, QStringLiteral("Fonte"),
        TFonteEscolhida{o.Fonte, o.TamanhoFonte, o.Negrito, o.Italico, o.Sublinhado});
    if (!fonte || fonte->Familia.isEmpty() || fonte->Pontos <= 0)
        return;
    const TFonteEscolhida f = *fonte;
    Altera(QStringLiteral("Fonte"), [f](TObjetoRelatorio &obj) {
        obj.Fonte = f.Familia;
        obj.TamanhoFonte = f.Pontos;
        obj.Negrito = f.Negrito;
        obj.Italico = f.Italico;
        obj.Sublinhado = f.Sublinhado;
    });
}

void TInspetorObjeto::EscolheCor(const QString &titulo, QColor TObjetoRelatorio::*campo)
{
    if (FSelecionados.isEmpty())
        return;
    const QColor atual = FSelecionados.first().*campo;
    const auto cor = FDialogos.EscolherCor(
        this, titulo, atual.isValid() ? atual.rgba() : qRgba(255, 255, 255, 255));
    if (!cor)
        return;
    const QColor nova = QColor::fromRgba(*cor);
    Altera(titulo, [campo, nova](TObjetoRelatorio &o) { o.*campo = nova; });
}

std::optional<QByteArray> EscolheFigura(IDialogos &dialogos, QWidget *dono)
{
    const QString caminho =
        dialogos.AbrirArquivo(dono, QStringLiteral("Carregar figura"), QString(), kFiltroFiguras);
    if (caminho.isEmpty())
        return std::nullopt;
    const TArquivoFigura arquivo = LeArquivoFigura(caminho);
    if (!arquivo.Erro.isEmpty()) {
        dialogos.Mensagem(dono, arquivo.Erro, QStringLiteral("Atenção"), TIconeMensagem::Atencao);
        return std::nullopt;
    }
    return arquivo.Bytes;
}

void TInspetorObjeto::CarregaFigura()
{
    const std::optional<QByteArray> figura = EscolheFigura(FDialogos, this);
    if (!figura)
        return;
    const QByteArray bytes = *figura;
    Altera(QStringLiteral("Carregar figura"), [bytes](TObjetoRelatorio &o) {
        if (o.Tipo == TTipoObjeto::Figura)
            ::CarregaFigura(o, bytes);
    });
}
