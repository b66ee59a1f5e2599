/*
 * Builds a whole report template from the wizard's answers. It first adds a data page and the
 * variable list (the operator's additional fields, then the balancing variables for each chosen
 * plane). It then lays out printed pages top to bottom through TDisposicao. TDisposicao holds the
 * current page, the next free height and every object name used, so blocks must be added in
 * reading order. Each Reserva call gives the top of the next block and starts a new A4 page when
 * the block would not fit. Object names are built from the variable they show through ParteNome,
 * and bracketed expressions name the variables listed first.
 */
#include "reportengine/ModeloWizard.h"

#include "reportengine/Figura.h"
#include "reports/RelatorioVariaveis.h"

#include <QFileInfo>
#include <QSet>
#include <tuple>

namespace {

// A text expression of one blank: the starting value of every variable the wizard adds.
const QString kVazio = QStringLiteral("' '");
// Chooses "mg" or "g" from Miligramas when printed. Every mass label and unit below embeds it.
const QString kUnidadeMassa = QStringLiteral("[IIF(Miligramas,'mg','g')]");

// (210 − 20) mm / 25.4 × 96 ≈ 718.1 units, rounded down.
constexpr double kLarguraUtil = 718; // A4 upright inside 10 mm margins
// Text rows are placed 19 units apart, and Texto makes each row 18 high.
constexpr double kAlturaLinha = 19;
constexpr double kLarguraRotulo = 300;
constexpr double kEspaco = 12;

// One row of the per-plane table: its label and the variable's name before
// the plane number.
struct TLinhaPlano
{
    QString Rotulo;
    QString Variavel;
};

// `texto` as part of an object name: its words joined, each begun with a
// capital, accents dropped, letters and digits only ("Peso Inicial 1" gives
// "PesoInicial1", "Nº de série" gives "NoDeSerie"), so the report tree says
// what each object shows and the name stays a plain identifier.
QString ParteNome(const QString &texto)
{
    QString nome;
    bool inicioPalavra = true;
    // NFKD splits "é" into "e" plus a combining mark and turns "º" into "o". Marks are skipped
    // without breaking the word. Any other character that is not an ASCII letter or digit is
    // dropped and starts a new word.
    for (const QChar c : texto.normalized(QString::NormalizationForm_KD)) {
        if (c.unicode() < 128 && c.isLetterOrNumber()) {
            nome += inicioPalavra ? c.toUpper() : c;
            inicioPalavra = false;
        } else if (!c.isMark()) {
            inicioPalavra = true;
        }
    }
    return nome;
}

// Places blocks top to bottom, starting a new page when one does not fit.
class TDisposicao
{
public:
    explicit TDisposicao(TModeloRelatorio &modelo) : FModelo(modelo)
    {
        // CreateFields has already put the data page in Paginas, so the first printed page goes
        // after it and FPagina points at it.
        FModelo.Paginas.append(NovaPagina());
        FPagina = int(FModelo.Paginas.size()) - 1;
        const TPaginaModelo &p = FModelo.Paginas[FPagina];
        // Printable height in report units: (297 − 10 − 10) mm / 25.4 × 96 ≈ 1046.9 for the
        // default page.
        FAlturaUtil = (p.AlturaMm - p.MargemSuperior - p.MargemInferior) / kMmPorPolegada *
                      kUnidadesPorPolegada;
    }

    double Y() const { return FY; }
    // Only moves down. A block placed at a fixed position, such as a picture, pushes the next
    // Reserva below it.
    void DesceAte(double y) { FY = std::max(FY, y); }

    // Makes room for a block of `altura` units and gives its top.
    double Reserva(double altura)
    {
        // A block at the top of a page is always placed there, even if taller than the page, so an
        // oversized block makes one page rather than endless new ones. For example, FY 1030 plus a
        // 20-unit row starts a new page, while FY 0 plus 1200 stays put.
        if (FY > 0 && FY + altura > FAlturaUtil) {
            FModelo.Paginas.append(NovaPagina());
            FPagina = int(FModelo.Paginas.size()) - 1;
            FY = 0;
        }
        const double topo = FY;
        FY += altura;
        return topo;
    }

    // Adds `objeto` to the current page; a name already taken gets "_2",
    // "_3", ... so every name in the template is unique.
    TObjetoRelatorio &Adiciona(TObjetoRelatorio objeto)
    {
        const QString base = objeto.Nome;
        // A second "ValorCliente" becomes "ValorCliente_2" and a third "ValorCliente_3". FNomes
        // spans all pages of the template.
        for (int n = 2; FNomes.contains(objeto.Nome); ++n)
            objeto.Nome = base + QStringLiteral("_%1").arg(n);
        FNomes.insert(objeto.Nome);
        QList<TObjetoRelatorio> &objetos = FModelo.Paginas[FPagina].Objetos;
        objetos.append(std::move(objeto));
        // As with any QList append, the returned reference holds only until the next object is
        // added to this page.
        return objetos.back();
    }

    void Texto(const QString &nome, double x, double y, double largura, const QString &texto,
               bool negrito = false, const QColor &fundo = QColor(), bool moldura = false,
               double tamanho = 9)
    {
        TObjetoRelatorio o;
        o.Nome = nome;
        o.X = x;
        o.Y = y;
        o.Largura = largura;
        // Height follows the font size: above 12 pt gives 34 units (16 pt title), above 10 pt
        // gives 20 (11 pt section titles), and anything else gives 18, one less than a row.
        o.Altura = tamanho > 12 ? 34 : tamanho > 10 ? 20 : kAlturaLinha - 1;
        o.Texto = texto;
        o.TamanhoFonte = tamanho;
        o.Negrito = negrito;
        o.Fundo = fundo;
        o.Moldura = moldura;
        o.CorMoldura = QColor(0x80, 0x80, 0x80);
        o.EspessuraMoldura = 0.75;
        o.Alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
        o.Quebra = false;
        // Text larger than 10 pt, meaning titles, is drawn in dark blue.
        if (tamanho > 10)
            o.Cor = QColor(0x1f, 0x3a, 0x5f);
        Adiciona(std::move(o));
    }

    void Secao(const QString &titulo)
    {
        // Section titles take 24 units and are named from their text: "Dados adicionais" gives
        // "TituloDadosAdicionais".
        Texto(QStringLiteral("Titulo") + ParteNome(titulo), 0, Reserva(24), kLarguraUtil, titulo,
              true, QColor(), false, 11);
    }

private:
    TModeloRelatorio &FModelo;
    int FPagina = 0;
    double FY = 0;
    double FAlturaUtil = 0;
    QSet<QString> FNomes;
};

// The names of a label and of the value beside it: "RotuloCliente" and
// "ValorCliente" for the field or variable "Cliente".
QString NomeRotulo(const QString &variavel)
{
    const QString parte = ParteNome(variavel);
    // A name with no ASCII letter or digit, such as "—", falls back to "Campo". Adiciona then
    // tells repeats apart with suffixes.
    return QStringLiteral("Rotulo") + (parte.isEmpty() ? QStringLiteral("Campo") : parte);
}
QString NomeValor(const QString &variavel)
{
    const QString parte = ParteNome(variavel);
    return QStringLiteral("Valor") + (parte.isEmpty() ? QStringLiteral("Campo") : parte);
}

void AdicionaVariavel(TModeloRelatorio &modelo, const QString &nome)
{
    // Appended, not defined: two fields of the same name stay two entries, as typed.
    modelo.Variaveis.append(TVariavelModelo{nome, kVazio});
}

QString Rotulo(const QString &nome)
{
    return nome + u':';
}

// The picture of `caminho` at (10, topo), its own size but kept inside
// `largura` x `altura`; false (and nothing added) when the file cannot be read.
bool AdicionaFigura(TDisposicao &disposicao, const QString &nome, const QString &caminho,
                    double topo, double largura, double altura)
{
    // An empty or missing path (no logo chosen) returns before anything is read, leaving the
    // layout position unchanged.
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile())
        return false;
    const TArquivoFigura arquivo = LeArquivoFigura(caminho);
    if (!arquivo.Erro.isEmpty())
        return false;
    TObjetoRelatorio o;
    o.Tipo = TTipoObjeto::Figura;
    o.Nome = nome;
    o.X = 10;
    o.Y = topo;
    o.TamanhoAutomatico = true;
    o.Ajuste = TAjusteFigura::ManterProporcao;
    CarregaFigura(o, arquivo.Bytes);
    // When CarregaFigura leaves no positive size, the frame takes the whole box.
    if (o.Largura <= 0 || o.Altura <= 0) {
        o.Largura = largura;
        o.Altura = altura;
    }
    // Pictures are only ever shrunk. A 1000 × 200 picture in a 708 × 88 box becomes 440 × 88
    // (bound by height), while a smaller picture keeps its own size.
    if (o.Largura > largura || o.Altura > altura) {
        const QSizeF cabe =
            QSizeF(o.Largura, o.Altura).scaled(largura, altura, Qt::KeepAspectRatio);
        o.Largura = cabe.width();
        o.Altura = cabe.height();
    }
    const double fundo = o.Y + o.Altura;
    disposicao.Adiciona(std::move(o));
    // The layout continues below the picture plus kEspaco. Reserva is not called here, so a
    // picture never starts a new page.
    disposicao.DesceAte(fundo + kEspaco);
    return true;
}

QList<TLinhaPlano> LinhasPlano(const TRespostasWizard &r)
{
    const QString massa = QStringLiteral(" (") + kUnidadeMassa + u')';
    const QString desbalanceamento = QStringLiteral(" (") + kUnidadeMassa + QStringLiteral("·mm)");
    QList<TLinhaPlano> linhas;
    // Rows follow the order in which AdicionaVariaveisBalanceamento adds the variables. Each
    // Variavel, followed by a plane number, must equal those names exactly for the table's
    // expressions to find them.
    if (r.MostrarRaio)
        linhas.append({QStringLiteral("Raio de correção (mm)"), QStringLiteral("Raio")});
    if (r.MostrarGramas) {
        linhas.append({QStringLiteral("Ângulo inicial (°)"), QStringLiteral("Ângulo Inicial")});
        linhas.append({QStringLiteral("Ângulo final (°)"), QStringLiteral("Ângulo Final")});
        linhas.append({QStringLiteral("Massa inicial") + massa, QStringLiteral("Peso Inicial")});
        linhas.append({QStringLiteral("Massa final") + massa, QStringLiteral("Peso Final")});
        linhas.append(
            {QStringLiteral("Massa residual permissível") + massa, QStringLiteral("Ideal Gramas")});
        linhas.append(
            {QStringLiteral("Massa residual atual") + massa, QStringLiteral("Atual Gramas")});
    }
    if (r.MostrarGMM) {
        linhas.append({QStringLiteral("Desbalanceamento inicial") + desbalanceamento,
                       QStringLiteral("gmm Inicial")});
        linhas.append({QStringLiteral("Desbalanceamento permissível") + desbalanceamento,
                       QStringLiteral("Ideal gmm")});
        linhas.append({QStringLiteral("Desbalanceamento atual") + desbalanceamento,
                       QStringLiteral("Atual gmm")});
    }
    if (r.MostrarISOG) {
        linhas.append(
            {QStringLiteral("Grau ISO G inicial (mm/s)"), QStringLiteral("ISOG Inicial")});
        linhas.append(
            {QStringLiteral("Grau ISO G permissível (mm/s)"), QStringLiteral("Ideal ISOG")});
        linhas.append({QStringLiteral("Grau ISO G atual (mm/s)"), QStringLiteral("Atual ISOG")});
    }
    return linhas;
}

void AdicionaVariaveisBalanceamento(TModeloRelatorio &modelo, const TRespostasWizard &r)
{
    // porPlano adds every name for one plane before the next plane. With planes 1 and 2 and the
    // mass group, this gives "Ângulo Inicial 1" … "Atual Gramas 1", then "Ângulo Inicial 2" ….
    const QList<int> planos = r.Planos();
    const auto porPlano = [&](const QStringList &nomes) {
        for (int p : planos)
            for (const QString &nome : nomes)
                AdicionaVariavel(modelo, nome + u' ' + QString::number(p));
    };
    if (r.MostrarRaio)
        porPlano({QStringLiteral("Raio")});
    if (r.ResidualRotor)
        AdicionaVariavel(modelo, QStringLiteral("Residual Rotor Kg"));
    if (r.ResidualPorPlano)
        AdicionaVariavel(modelo, QStringLiteral("Residual por Plano"));
    if (r.MostrarGramas)
        porPlano({QStringLiteral("Ângulo Inicial"), QStringLiteral("Ângulo Final"),
                  QStringLiteral("Peso Inicial"), QStringLiteral("Peso Final"),
                  QStringLiteral("Ideal Gramas"), QStringLiteral("Atual Gramas")});
    if (r.MostrarGMM)
        porPlano({QStringLiteral("gmm Inicial"), QStringLiteral("Ideal gmm"),
                  QStringLiteral("Atual gmm")});
    if (r.MostrarISOG)
        porPlano({QStringLiteral("ISOG Inicial"), QStringLiteral("Ideal ISOG"),
                  QStringLiteral("Atual ISOG")});
    if (r.MostrarRPMTrabalho)
        AdicionaVariavel(modelo, QStringLiteral("RPM Trabalho"));
    if (r.MostrarRPMBalanceamento)
        AdicionaVariavel(modelo, QStringLiteral("RPM Balanceamento"));
    // The identification, verdict and signature every wizard report has.
    for (const char *nome : {"Número Relatório", "Data Inicial", "Data Final", "Data Emissão"})
        AdicionaVariavel(modelo, QString::fromUtf8(nome));
    // Situação for each plane and Situação Rotor are added whatever was chosen, matching the
    // table's last row and the verdict box.
    porPlano({QStringLiteral("Situação")});
    AdicionaVariavel(modelo, QStringLiteral("Situação Rotor"));
}

void DispoeCamposAdicionais(TDisposicao &d, const QStringList &campos)
{
    // Blank field names are left out of the layout, although CreateFields still adds them as
    // variables.
    QStringList nomes;
    for (const QString &c : campos)
        if (!c.isEmpty())
            nomes.append(c);
    if (nomes.isEmpty())
        return;
    d.Secao(QStringLiteral("Dados adicionais"));
    for (const QString &nome : nomes) {
        const double y = d.Reserva(kAlturaLinha + 1);
        // The label column is 200 wide and the value takes the rest. A field "Cliente" shows
        // "[Cliente]" in "ValorCliente".
        d.Texto(NomeRotulo(nome), 0, y, 200, Rotulo(nome), true);
        d.Texto(NomeValor(nome), 200, y, kLarguraUtil - 200, u'[' + nome + u']');
    }
}

void DispoeDadosRotor(TDisposicao &d, const TRespostasWizard &r)
{
    struct TLinhaRotor
    {
        QString Variavel, Rotulo, Valor;
    };
    QList<TLinhaRotor> linhas;
    if (r.PesoRotor)
        linhas.append({QStringLiteral("Peso Rotor"), QStringLiteral("Peso do rotor:"),
                       QStringLiteral("[Peso Rotor] kg")});
    if (r.MostrarRPMTrabalho)
        linhas.append({QStringLiteral("RPM Trabalho"), QStringLiteral("RPM de trabalho:"),
                       QStringLiteral("[RPM Trabalho] rpm")});
    if (r.MostrarRPMBalanceamento)
        linhas.append({QStringLiteral("RPM Balanceamento"), QStringLiteral("RPM de balanceamento:"),
                       QStringLiteral("[RPM Balanceamento] rpm")});
    if (r.ResidualRotor)
        linhas.append(
            {QStringLiteral("Residual Rotor Kg"), QStringLiteral("Residual permissível por kg:"),
             QStringLiteral("[Residual Rotor Kg] ") + kUnidadeMassa + QStringLiteral("·mm/kg")});
    if (r.ResidualPorPlano)
        linhas.append(
            {QStringLiteral("Residual por Plano"),
             QStringLiteral("Residual permissível por plano:"),
             QStringLiteral("[Residual por Plano] ") + kUnidadeMassa + QStringLiteral("·mm")});
    // With no rotor item chosen, there is no section at all, not even its title.
    if (linhas.isEmpty())
        return;
    d.Secao(QStringLiteral("Rotor"));
    for (const TLinhaRotor &linha : linhas) {
        const double y = d.Reserva(kAlturaLinha + 1);
        d.Texto(NomeRotulo(linha.Variavel), 0, y, 220, linha.Rotulo, true);
        d.Texto(NomeValor(linha.Variavel), 220, y, kLarguraUtil - 220, linha.Valor);
    }
    d.Reserva(kEspaco);
}

void DispoeTabelaPlanos(TDisposicao &d, const TRespostasWizard &r)
{
    QList<TLinhaPlano> linhas = LinhasPlano(r);
    // Every report the wizard makes says whether each plane passed.
    linhas.append({QStringLiteral("Situação do plano"), QStringLiteral("Situação")});
    const QList<int> planos = r.Planos();
    // Plane columns share what the label column leaves: two planes get (718 − 300) / 2 = 209 units
    // each.
    const double largura = (kLarguraUtil - kLarguraRotulo) / planos.size();
    const QColor cabecalho(0xdf, 0xe6, 0xee);
    // The title, header and all rows are reserved as one block, so the table is never split across
    // pages. With three rows (including Situação): 24 + 19 × 4 = 100 units.
    const double topo = d.Reserva(24 + kAlturaLinha * (linhas.size() + 1));
    d.Texto(QStringLiteral("TituloResultadosPorPlano"), 0, topo, kLarguraUtil,
            QStringLiteral("Resultados por plano"), true, QColor(), false, 11);
    double y = topo + 24;
    d.Texto(QStringLiteral("CabecalhoGrandeza"), 0, y, kLarguraRotulo, QStringLiteral("Grandeza"),
            true, cabecalho, true);
    for (int i = 0; i < planos.size(); ++i)
        d.Texto(QStringLiteral("CabecalhoPlano%1").arg(planos[i]), kLarguraRotulo + i * largura, y,
                largura, QStringLiteral("Plano %1").arg(planos[i]), true, cabecalho, true);
    for (const TLinhaPlano &linha : linhas) {
        y += kAlturaLinha;
        d.Texto(NomeRotulo(linha.Variavel), 0, y, kLarguraRotulo, linha.Rotulo, false, QColor(),
                true);
        for (int i = 0; i < planos.size(); ++i) {
            // Each cell shows its plane's own variable. "Peso Inicial" in plane 2 gives "[Peso
            // Inicial 2]" in an object named "ValorPesoInicial2".
            const QString variavel = QStringLiteral("%1 %2").arg(linha.Variavel).arg(planos[i]);
            d.Texto(NomeValor(variavel), kLarguraRotulo + i * largura, y, largura,
                    u'[' + variavel + u']', false, QColor(), true);
        }
    }
    d.Reserva(kEspaco);
    // The verdict is its own 24-unit block after a gap, so it may move to a new page apart from
    // the table.
    const double veredito = d.Reserva(24);
    d.Texto(QStringLiteral("ValorSituacaoRotor"), 0, veredito, kLarguraUtil,
            QStringLiteral("Resultado do rotor: [Situação Rotor]"), true, QColor(0xee, 0xf3, 0xe8),
            true, 11);
    d.Reserva(kEspaco);
}

// Which report and which job's values (the record's number and dates), who
// signs (the technician and the customer who receives the work), and when
// the report was issued. At the end: the additional fields
// above keep their fixed place over the logo.
void DispoeAssinatura(TDisposicao &d)
{
    d.Texto(QStringLiteral("ValorNumeroRelatorio"), 0, d.Reserva(kAlturaLinha + 1), kLarguraUtil,
            QStringLiteral("Relatório nº [Número Relatório] — valor inicial em [Data Inicial], "
                           "valor final em [Data Final]"));
    // The lines sit 32 units into the 52 reserved. Each caption starts 2 below its line and is 18
    // high, ending exactly at the block's bottom (32 + 2 + 18 = 52).
    const double topo = d.Reserva(kEspaco + 40) + kEspaco + 20;
    for (const auto &[nome, x, texto] :
         {std::tuple{QStringLiteral("Responsavel"), 0.0, QStringLiteral("Responsável técnico")},
          std::tuple{QStringLiteral("AssinaturaCliente"), 249.0, QStringLiteral("Cliente")},
          std::tuple{QStringLiteral("Data"), 498.0, QStringLiteral("Data: [Data Emissão]")}}) {
        TObjetoRelatorio linha;
        linha.Tipo = TTipoObjeto::Linha;
        linha.Nome = QStringLiteral("Linha") + nome;
        linha.X = x;
        linha.Y = topo;
        linha.Largura = 220;
        linha.EspessuraMoldura = 1;
        d.Adiciona(std::move(linha));
        // The caption takes the bare name ("Responsavel"), and its line takes the "Linha" prefix,
        // so the two never collide.
        d.Texto(nome, x, topo + 2, 220, texto);
    }
}

void DispoeDiagramas(TDisposicao &d, const TRespostasWizard &r)
{
    // Diagrams are added only when the mass and angle rows are chosen.
    if (!r.MostrarGramas)
        return;
    constexpr double kLargura = 350, kAltura = 270;
    // Title and diagrams are reserved together, so they stay on one page.
    const double topo = d.Reserva(24 + kAltura);
    d.Texto(QStringLiteral("TituloDiagramas"), 0, topo, kLarguraUtil,
            QStringLiteral("Correções no plano polar"), true, QColor(), false, 11);
    const QList<int> planos = r.Planos();
    for (int i = 0; i < planos.size(); ++i) {
        TObjetoRelatorio o;
        o.Tipo = TTipoObjeto::DiagramaPolar;
        o.Nome = QStringLiteral("DiagramaPlano%1").arg(planos[i]);
        // The first plane sits at the left edge and the second flush right at 718 − 350 = 368.
        o.X = i * (kLarguraUtil - kLargura);
        o.Y = topo + 24;
        o.Largura = kLargura;
        o.Altura = kAltura;
        o.Plano = planos[i];
        o.TamanhoFonte = 8;
        o.Moldura = true;
        o.CorMoldura = QColor(0x80, 0x80, 0x80);
        o.EspessuraMoldura = 0.75;
        d.Adiciona(std::move(o));
    }
}

} // namespace

TModeloRelatorio CreateFields(const TRespostasWizard &r, const QStringList &conteudos)
{
    TModeloRelatorio modelo;
    modelo.Titulo = QStringLiteral("Relatório de Balanceamento");
    // The data page stays first in Paginas and is never printed. TDisposicao appends the printed
    // pages after it.
    TPaginaModelo dados = NovaPagina();
    dados.Tipo = TTipoPagina::Dados;
    modelo.Paginas.append(dados);

    // The headers split the variable list into the operator's fields, then the balancing values.
    modelo.AdicionaCategoria(QStringLiteral("Dados Adicionais"));
    for (qsizetype i = 0; i < r.Campos.size(); ++i) {
        AdicionaVariavel(modelo, r.Campos[i]);
        // Field i takes content i, quoted by TextoCitado, when that content exists and is not only
        // blanks. Otherwise it keeps the one-blank value.
        if (i < conteudos.size() && !conteudos[i].trimmed().isEmpty())
            modelo.Variaveis.last().Valor = TextoCitado(conteudos[i]);
    }
    modelo.AdicionaCategoria(QStringLiteral("Balanceamento"));
    if (r.PesoRotor)
        AdicionaVariavel(modelo, QStringLiteral("Peso Rotor"));
    AdicionaVariaveisBalanceamento(modelo, r);

    TDisposicao d(modelo);
    d.Texto(QStringLiteral("TituloRelatorio"), 0, d.Reserva(34), kLarguraUtil, modelo.Titulo, true,
            QColor(), false, 16);
    {
        TObjetoRelatorio linha;
        linha.Tipo = TTipoObjeto::Linha;
        linha.Nome = QStringLiteral("LinhaTitulo");
        // The rule sits at 40, just under the 34-unit title, and DesceAte(50) leaves a gap before
        // the next block.
        linha.Y = 40;
        linha.Largura = kLarguraUtil;
        linha.CorMoldura = QColor(0x1f, 0x3a, 0x5f);
        linha.EspessuraMoldura = 2;
        d.Adiciona(std::move(linha));
        d.DesceAte(50);
    }

    // The additional fields (at most eight rows) fit above the logo's place.
    DispoeCamposAdicionais(d, r.Campos);
    // DesceAte never moves up, so this always adds exactly kEspaco after the fields.
    d.DesceAte(kEspaco + d.Y());
    // The logo box runs from 250 to 338 (350 − 250 − 12 = 88 high). Eight field rows end at 50 +
    // 24 + 8 × 20 = 234, plus the 12-unit gap gives 246, still above the logo's top.
    AdicionaFigura(d, QStringLiteral("Logotipo"), r.Logotipo, 250, kLarguraUtil - 10,
                   350 - 250 - kEspaco);
    // The drawing box starts at 350 and is up to 300 high. With neither file, the rotor section
    // follows the fields directly.
    AdicionaFigura(d, QStringLiteral("Desenho"), r.Desenho, 350, kLarguraUtil - 10, 300);
    DispoeDadosRotor(d, r);
    // This order fixes the reading order, since each block is reserved below the one before it.
    DispoeTabelaPlanos(d, r);
    DispoeDiagramas(d, r);
    DispoeAssinatura(d);
    return modelo;
}
