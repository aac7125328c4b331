// The string table.
#include "res/Resources.h"
#include "res/resource.h"

namespace {

struct StringEntry {
    unsigned int id;
    const char* context;
    const char* text;
};

const StringEntry kStrings[] = {
    // The system menu's items.
    {IDS_ABOUTBOX, "SystemMenu", VL_TEXT("SystemMenu", "&About Velmora...")},
    {IDP_SOCKETS_INIT_FAILED, "CDiaryApp", VL_TEXT("CDiaryApp", "Windows sockets initialization failed.")},
    {IDS_FIND, "SystemMenu", VL_TEXT("SystemMenu", "&Find...\tCtrl+F")},
    {IDS_ENCRYPT_DIARY, "SystemMenu", VL_TEXT("SystemMenu", "&Encrypt Diary...")},
    {IDS_CHANGE_PASSPHRASE, "SystemMenu", VL_TEXT("SystemMenu", "Change &Passphrase...")},
    {IDS_REMOVE_ENCRYPTION, "SystemMenu", VL_TEXT("SystemMenu", "&Remove Encryption...")},
    {IDS_TAGS, "SystemMenu", VL_TEXT("SystemMenu", "&Tags...")},
    {IDS_STATISTICS, "SystemMenu", VL_TEXT("SystemMenu", "&Statistics...")},
    {IDS_ON_THIS_DAY, "SystemMenu", VL_TEXT("SystemMenu", "&On this day...")},
};

}  // namespace

const char* AfxFindStringResource(unsigned int id)
{
    for (const StringEntry& s : kStrings)
        if (s.id == id)
            return s.text;
    return nullptr;
}

const char* AfxFindStringContext(unsigned int id)
{
    for (const StringEntry& s : kStrings)
        if (s.id == id)
            return s.context;
    return "";
}
