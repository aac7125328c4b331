// The program's texts in the user's language. English is the source: with
// no catalogue loaded (LANG=C, an English locale) every text is the source's
// bytes, untouched. A catalogue is one Qt Linguist file per language, built
// from translations/velmora_<lang>.ts into the program's resources.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/io/CString.h"

class QString;

// The languages a catalogue is shipped for ("de", "pt_BR", ...), as built
// into the program.
const std::vector<std::string>& AfxShippedLanguages();

// The language the environment asks for, as Linux programs read it:
// VELMORA_LANGUAGE first (any value, "en" for the English source), then,
// unless the locale is C or POSIX, the list in LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG. The first shipped language named wins; "" is
// English (also when an English one comes first).
std::string AfxChooseLanguage();

// Loads the catalogue of `language` ("" for English: nothing is loaded).
// False when there is none; the texts stay English then.
bool AfxLoadLanguage(const std::string& language);
// Loads a catalogue file as the program's language (a catalogue being
// made, a pseudo-language); false when it cannot be read.
bool AfxLoadCatalogueFile(const std::string& path, const std::string& language);
// Chooses and loads, once: what the command line and the window call first.
void AfxStartTranslation();
// The language loaded, "" while English.
const std::string& AfxLanguage();
bool AfxTranslating();
// Arabic, Hebrew and Persian are written right to left.
bool AfxRightToLeftLanguage(const std::string& language);

// The text of `source` in `context`. With `n` >= 0 the text is a plural:
// `source` is the English plural, `one` the English singular (the
// catalogue's comment), and "%n" stands for `n`.
CString AfxTr(const char* context, const char* source, const char* one = nullptr, int n = -1);

// The same for a widget.
QString AfxQTr(const char* context, const char* source);

// `text` with %1 .. %9 replaced by the arguments in one pass (a "%2" in an
// argument is not replaced again).
CString AfxArgs(const CString& text, std::initializer_list<CString> args);
