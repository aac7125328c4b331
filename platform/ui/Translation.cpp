#include "platform/ui/Translation.h"

#include <cstdlib>
#include <memory>

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace {

std::unique_ptr<QTranslator>& Catalogue()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::string& Loaded()
{
    static std::string language;
    return language;
}

const char* Env(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// "de_DE.UTF-8@euro" -> "de_DE"
std::string WithoutCodeset(std::string name)
{
    name = name.substr(0, name.find('@'));
    return name.substr(0, name.find('.'));
}

bool IsCLocale(const std::string& name)
{
    const std::string base = WithoutCodeset(name);
    return base == "C" || base == "POSIX";
}

// The shipped language a locale name stands for: "pt_BR" and "zh_CN" as
// such, others by their language ("de_AT" -> "de"); "en" for English, ""
// for one not shipped.
std::string ShippedFor(const std::string& name)
{
    const std::string full = WithoutCodeset(name);
    const std::string language = full.substr(0, full.find('_'));
    if (language == "en")
        return "en";
    for (const std::string& shipped : AfxShippedLanguages()) {
        if (shipped == full || shipped == language)
            return shipped;
    }
    // A Portuguese or Chinese locale without the shipped region reads the
    // shipped variant rather than English.
    for (const std::string& shipped : AfxShippedLanguages()) {
        if (shipped.substr(0, shipped.find('_')) == language)
            return shipped;
    }
    return "";
}

}  // namespace

const std::vector<std::string>& AfxShippedLanguages()
{
    // The catalogues built into the program's resources.
    static const std::vector<std::string> languages = [] {
        std::vector<std::string> found;
        const QStringList names = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("velmora_*.qm")});
        for (const QString& name : names)
            found.push_back(name.mid(8, name.size() - 11).toStdString());
        return found;
    }();
    return languages;
}

std::string AfxChooseLanguage()
{
    if (const char* chosen = Env("VELMORA_LANGUAGE")) {
        const std::string shipped = ShippedFor(chosen);
        return shipped == "en" ? std::string() : shipped;
    }
    const char* locale = Env("LC_ALL");
    if (!locale)
        locale = Env("LC_MESSAGES");
    if (!locale)
        locale = Env("LANG");
    if (!locale || IsCLocale(locale))
        return "";
    std::vector<std::string> wanted;
    if (const char* list = Env("LANGUAGE")) {
        std::string rest = list;
        for (std::size_t at = 0; at <= rest.size();) {
            const std::size_t colon = std::min(rest.find(':', at), rest.size());
            if (colon > at)
                wanted.push_back(rest.substr(at, colon - at));
            at = colon + 1;
        }
    }
    wanted.push_back(locale);
    for (const std::string& name : wanted) {
        const std::string shipped = ShippedFor(name);
        if (shipped == "en")
            return "";
        if (!shipped.empty())
            return shipped;
    }
    return "";
}

bool AfxLoadCatalogueFile(const std::string& path, const std::string& language)
{
    Catalogue().reset();
    Loaded().clear();
    AfxSetStringTranslator(nullptr);
    if (language.empty())
        return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QString::fromStdString(path)))
        return false;
    Catalogue() = std::move(translator);
    Loaded() = language;
    AfxSetStringTranslator([](const char* context, const char* text) { return AfxTr(context, text); });
    return true;
}

bool AfxLoadLanguage(const std::string& language)
{
    return AfxLoadCatalogueFile(":/i18n/velmora_" + language, language);
}

void AfxStartTranslation()
{
    static const bool started = [] {
        AfxLoadLanguage(AfxChooseLanguage());
        return true;
    }();
    (void)started;
}

const std::string& AfxLanguage()
{
    return Loaded();
}

bool AfxTranslating()
{
    return Catalogue() != nullptr;
}

bool AfxRightToLeftLanguage(const std::string& language)
{
    return language == "ar" || language == "he" || language == "fa";
}

CString AfxTr(const char* context, const char* source, const char* one, int n)
{
    CString text = n >= 0 && n == 1 && one ? one : source;
    if (const auto& translator = Catalogue()) {
        const QString translated = translator->translate(context, source, one, n);
        if (!translated.isEmpty())
            text = CString(translated.toUtf8().toStdString());
    }
    if (n >= 0)
        text.Replace("%n", std::to_string(n));
    return text;
}

QString AfxQTr(const char* context, const char* source)
{
    return QString::fromUtf8(AfxTr(context, source).GetString());
}

CString AfxArgs(const CString& text, std::initializer_list<CString> args)
{
    const std::string& in = text.str();
    std::string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '%' && i + 1 < in.size() && in[i + 1] >= '1' && in[i + 1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(in[i + 1] - '1');
            if (k < args.size()) {
                out += (args.begin() + k)->str();
                ++i;
                continue;
            }
        }
        out += in[i];
    }
    return CString(out);
}
