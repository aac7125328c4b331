#include "platform/ui/TextPrompt.h"

#include <QInputDialog>

#include "platform/ui/ByteCodec.h"
#include "platform/ui/CWnd.h"

namespace {

TextPromptHook& Hook()
{
    static TextPromptHook hook;
    return hook;
}

}  // namespace

std::optional<CString> AfxAskText(CWnd* pOwner, const CString& strCaption, const CString& strPrompt,
                                  const CString& strInitial)
{
    if (Hook())
        return Hook()(strCaption, strPrompt, strInitial);
    bool ok = false;
    const QString text = QInputDialog::getText(pOwner ? pOwner->GetSafeWidget() : nullptr, BytesToQString(strCaption.view()),
                                               BytesToQString(strPrompt.view()), QLineEdit::Normal,
                                               BytesToQString(strInitial.view()), &ok);
    if (!ok)
        return std::nullopt;
    return QStringToBytes(text);
}

TextPromptHook AfxSetTextPromptHook(TextPromptHook hook)
{
    TextPromptHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}
