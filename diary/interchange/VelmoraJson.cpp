#include "diary/interchange/VelmoraJson.h"

#include <algorithm>
#include <string_view>

#include <QByteArray>
#include <QJsonArray>

#include "diary/interchange/ImportSupport.h"
#include "diary/interchange/JsonInput.h"
#include "diary/interchange/Utf8.h"

namespace {

// A text goes in as a JSON string when "\n" can stand for each of its CR LF
// pairs: it is UTF-8 and has no LF without a CR before it.
bool TextFitsString(std::string_view text)
{
    for (std::size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1)) {
        if (i == 0 || text[i - 1] != '\r')
            return false;
    }
    return IsValidUtf8(text);
}

void AppendEscaped(std::string& out, std::string_view bytes, bool crLfAsNewline)
{
    static const char kHex[] = "0123456789abcdef";
    std::size_t run = 0;  // start of the bytes not yet copied
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(bytes.substr(run, i - run));
        run = i + 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\r':
            if (crLfAsNewline && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                out += "\\n";
                ++i;
                run = i + 1;
            } else {
                out += "\\r";
            }
            break;
        default:
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    out.append(bytes.substr(run));
}

// One of an entry's fields, from "name" or "name_base64".
bool ReadMember(const QJsonObject& object, const char* name, bool isText, std::string& bytes,
                const std::string& what, std::string& error)
{
    const std::string base64Name = std::string(name) + "_base64";
    const bool hasPlain = object.contains(QLatin1String(name));
    const bool hasBase64 = object.contains(QLatin1String(base64Name.c_str()));
    if (hasPlain && hasBase64) {
        error = what + " has both \"" + name + "\" and \"" + base64Name + "\"";
        return false;
    }
    if (hasBase64) {
        std::string encoded;
        if (!StringMember(object, base64Name.c_str(), encoded, what, error))
            return false;
        const auto decoded = QByteArray::fromBase64Encoding(
            QByteArray::fromRawData(encoded.data(), static_cast<qsizetype>(encoded.size())),
            QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            error = what + ": \"" + base64Name + "\" is not base64";
            return false;
        }
        bytes.assign(decoded.decoded.constData(), static_cast<std::size_t>(decoded.decoded.size()));
        return true;
    }
    if (!StringMember(object, name, bytes, what, error))
        return false;
    if (isText && bytes.find('\n') != std::string::npos) {
        std::string withCrLf;
        withCrLf.reserve(bytes.size() + bytes.size() / 16);
        for (const char c : bytes) {
            if (c == '\n')
                withCrLf += '\r';
            withCrLf += c;
        }
        bytes = std::move(withCrLf);
    }
    return true;
}

}  // namespace

void AppendJsonMember(std::string& out, const char* name, std::string_view bytes, bool isText)
{
    if (isText ? TextFitsString(bytes) : IsValidUtf8(bytes)) {
        out += '"';
        out += name;
        out += "\": \"";
        AppendEscaped(out, bytes, isText);
        out += '"';
        return;
    }
    const QByteArray base64 = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64();
    out += '"';
    out += name;
    out += "_base64\": \"";
    out.append(base64.constData(), static_cast<std::size_t>(base64.size()));
    out += '"';
}

std::string WriteVelmoraJson(const std::vector<DiaryEntryText>& rowsTopFirst)
{
    std::string out;
    std::size_t size = 64;
    for (const DiaryEntryText& row : rowsTopFirst)
        size += 64 + row.strDate.view().size() + row.strTitle.view().size() + row.strText.view().size() * 11 / 10;
    out.reserve(size);
    out += "{\n  \"entries\": [";
    bool first = true;
    for (const DiaryEntryText& row : rowsTopFirst) {
        out += first ? "\n    {" : ",\n    {";
        first = false;
        AppendJsonMember(out, "date", row.strDate.view(), false);
        out += ", ";
        AppendJsonMember(out, "title", row.strTitle.view(), false);
        out += ", ";
        AppendJsonMember(out, "text", row.strText.view(), true);
        out += '}';
    }
    out += first ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

ImportResult ReadVelmoraJson(const std::string& path)
{
    std::string bytes;
    std::string error;
    QJsonDocument document;
    if (!ReadSourceFile(path, bytes, error) || !ParseJson(bytes, path, document, error))
        return ImportFailure(error);
    bytes = std::string();
    const QJsonValue entries = document.object().value(QLatin1String("entries"));
    if (!document.isObject() || !entries.isArray())
        return ImportFailure(path + " is not a Velmora JSON export (no \"entries\" list)");
    const QJsonArray array = entries.toArray();
    ImportResult result;
    result.entries.reserve(static_cast<std::size_t>(array.size()));
    for (qsizetype i = 0; i < array.size(); ++i) {
        const std::string what = path + ": entry " + std::to_string(i + 1);
        if (!array.at(i).isObject())
            return ImportFailure(what + " is not an object");
        const QJsonObject object = array.at(i).toObject();
        std::string date, title, text;
        if (!ReadMember(object, "date", false, date, what, error) ||
            !ReadMember(object, "title", false, title, what, error) ||
            !ReadMember(object, "text", true, text, what, error))
            return ImportFailure(error);
        result.entries.push_back({CString(std::move(date)), CString(std::move(title)), CString(std::move(text))});
    }
    std::reverse(result.entries.begin(), result.entries.end());
    result.ok = true;
    return result;
}
