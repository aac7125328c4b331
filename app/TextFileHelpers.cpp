// Reading and writing a whole text file in text mode.
#include "app/DiaryDlg.h"
#include "platform/ui/Translation.h"
#include "platform/io/TextFile.h"

CString CDiaryDlg::LoadTextFile(CString strFileName)
{
    CString strText;
    CTextInStream file(strFileName);
    if (file.fail()) {
        MessageBox(AfxTr("CDiaryDlg", "Error loading file"), AfxTr("CDiaryDlg", "Error"), MB_OK);
        return strText;
    }
    char ch;
    while (file.get(ch))
        strText += ch;
    file.close();
    return strText;
}

int CDiaryDlg::SaveTextFile(CString strFileName, CString strText)
{
    return SaveTextParts(strFileName, {strText.view()});
}

int CDiaryDlg::SaveTextParts(const CString& strFileName, const std::vector<std::string_view>& parts)
{
    CTextOutStream file(strFileName);
    if (!file.fail()) {
        for (const std::string_view part : parts)
            file.write(part);
        // Success only when every byte reached the disk and the file is in place.
        if (file.close())
            return 1;
    }
    MessageBox(AfxTr("CDiaryDlg", "Save to File"), AfxTr("CDiaryDlg", "Error Saving File."), MB_OK);
    return -1;
}
