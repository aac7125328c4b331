// The string table.
#include "res/Resources.h"
#include "res/resource.h"

namespace {

struct StringEntry {
    unsigned int id;
    const char* text;
};

const StringEntry kStrings[] = {
    {IDS_ABOUTBOX, "&About Velmora..."},
    {IDP_SOCKETS_INIT_FAILED, "Windows sockets initialization failed."},
    {IDS_FIND, "&Find...\tCtrl+F"},
    {IDS_ENCRYPT_DIARY, "&Encrypt Diary..."},
    {IDS_CHANGE_PASSPHRASE, "Change &Passphrase..."},
    {IDS_REMOVE_ENCRYPTION, "&Remove Encryption..."},
    {IDS_STATISTICS, "&Statistics..."},
    {IDS_ON_THIS_DAY, "On &this day..."},
};

}  // namespace

const char* AfxFindStringResource(unsigned int id)
{
    for (const StringEntry& s : kStrings)
        if (s.id == id)
            return s.text;
    return nullptr;
}
