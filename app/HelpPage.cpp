#include "app/HelpPage.h"

#include "app/WebAddresses.h"
#include "platform/io/FileSystem.h"
#include "platform/ui/DataFiles.h"
#include "platform/ui/Translation.h"

namespace {

CString& SourceHelpPage()
{
    static CString strPath = VELMORA_SOURCE_HELP;
    return strPath;
}

}  // namespace

CString HelpPageToOpen()
{
    // The page in the user's language where there is one (help.de.htm),
    // else the English page.
    std::vector<std::string> names;
    if (AfxTranslating())
        names.push_back("help." + AfxLanguage() + ".htm");
    names.push_back("help.htm");
    const CString& strSource = SourceHelpPage();
    const std::string sourceFolder = strSource.str().substr(0, strSource.str().rfind('/') + 1);
    for (const std::string& name : names) {
        const CString strInstalled = AfxFindDataFile(CString("velmora/" + name));
        if (!strInstalled.IsEmpty())
            return strInstalled;
        if (strSource.IsEmpty())
            continue;
        const std::string path = name == "help.htm" ? strSource.str() : sourceFolder + name;
        if (IsRegularFile(ResolveLinks(path)))
            return CString(path);
    }
    return VELMORA_HELP_PAGE;
}

void SetSourceHelpPage(const CString& strPath)
{
    SourceHelpPage() = strPath;
}
